#pragma once

#include "protocol/Packet.h"

#include <memory>
#include <mutex>
#include <vector>

namespace zelt {

/// Makes the packets of one id and keeps those handed back, so that receiving an id again allocates nothing.
class PacketFactory {
public:
    virtual ~PacketFactory() = default;

    virtual int16_t GetPacketID() const = 0;

    /// The longest body accepted for this id.
    virtual uint32_t GetPacketMaxSize() const = 0;

    /// A cleaned packet: the one handed back last, or else a new one.
    std::unique_ptr<Packet> CreatePacket();

    /// Keeps the packet as it is: it is cleaned only when handed out again, so that whoever looked into it last may
    /// go on looking until the next packet of this id arrives. False for null.
    bool RemovePacket(std::unique_ptr<Packet> packet);

protected:
    virtual std::unique_ptr<Packet> create() const = 0;

private:
    std::mutex m_lock;
    std::vector<std::unique_ptr<Packet>> m_free; // the last handed back at the end
};

template <class Received, uint32_t MaxSize>
class PacketFactoryOf final : public PacketFactory {
public:
    int16_t GetPacketID() const override { return Received::ID; }
    uint32_t GetPacketMaxSize() const override { return MaxSize; }

private:
    std::unique_ptr<Packet> create() const override { return std::make_unique<Received>(); }
};

/// The factories of every packet the client receives, by id. Any other id is not ours to read.
class PacketFactoryManager {
public:
    /// Files the factory of every received packet.
    bool Init();

    /// Destroys the factories with the packets they keep. Packets handed out stay their holders'.
    void Release();

    /// False for null or for an id that already has one.
    bool RegisterFactory(std::unique_ptr<PacketFactory> factory);

    bool CheckPacketID(int16_t id) const;

    /// 0 for an id without a factory.
    uint32_t GetPacketMaxSize(int16_t id) const;

    /// Null for an id without a factory.
    std::unique_ptr<Packet> CreatePacket(int16_t id);

    /// False for null or for a packet whose id has no factory (the packet is then destroyed).
    bool RemovePacket(std::unique_ptr<Packet> packet);

private:
    PacketFactory* factory(int16_t id) const;

    std::vector<std::unique_ptr<PacketFactory>> m_factories; // PACKET_ID_COUNT slots between Init and Release
};

} // namespace zelt
