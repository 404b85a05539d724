#pragma once

#include "protocol/Wire.h"

namespace zelt {

class PacketHandlers;

/// One message between client and server.
class Packet {
public:
    virtual ~Packet() = default;

    virtual int16_t GetPacketID() const = 0;

    /// Body bytes moved by the last `Fill`.
    int GetSize() const { return m_size; }
    void SetSize(int size) { m_size = size; }

    /// Reads or writes the body and counts the bytes moved; false when a field could not be moved.
    bool Fill(Wire& wire)
    {
        const size_t start = wire.offset();
        fillFields(wire);
        m_size = static_cast<int>(wire.offset() - start);
        return wire.ok();
    }

    /// Runs the handler filed for this packet's id and answers its result.
    virtual int Execute(const PacketHandlers& handlers) = 0;

    /// Puts every field back to its default, and the size to 0.
    virtual void CleanUp() = 0;

protected:
    Packet() = default;
    Packet(const Packet&) = default;
    Packet& operator=(const Packet&) = default;

    virtual void fillFields(Wire& wire) = 0;

private:
    int m_size = 0;
};

/// Derives everything a packet does from its `fields` list and its members' initial values.
template <class Self, int16_t Id>
class PacketOf : public Packet {
public:
    static constexpr int16_t ID = Id;

    /// What `Execute` answers while no handler is filed, and when the handler throws. A packet may hide either.
    static constexpr int UNHANDLED = -1;
    static constexpr int THROWN = -1;

    int16_t GetPacketID() const final { return Id; }

    int Execute(const PacketHandlers& handlers) final;

    // Copied, not moved, so that a pooled packet's lists keep their storage.
    void CleanUp() final
    {
        static const Self defaults;
        self() = defaults;
    }

    /// The list of a packet without a body.
    void fields(Wire&) {}

protected:
    void fillFields(Wire& wire) final { self().fields(wire); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace zelt

#include "protocol/PacketHandlers.h"

template <class Self, int16_t Id>
int zelt::PacketOf<Self, Id>::Execute(const PacketHandlers& handlers)
{
    return handlers.run(*this, Self::UNHANDLED, Self::THROWN);
}
