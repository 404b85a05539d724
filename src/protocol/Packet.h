#pragma once

#include "protocol/Wire.h"

namespace zelt {

/// One message between client and server.
class Packet {
public:
    virtual ~Packet() = default;

    virtual int16_t GetPacketID() const = 0;

    /// Reads or writes the body; false when a field could not be moved.
    virtual bool Fill(Wire& wire) = 0;

    /// Puts every field back to its default.
    virtual void CleanUp() = 0;
};

/// Derives everything a packet does from its `fields` list and its members' initial values.
template <class Self, int16_t Id>
class PacketOf : public Packet {
public:
    static constexpr int16_t ID = Id;

    int16_t GetPacketID() const final { return Id; }

    bool Fill(Wire& wire) final
    {
        self().fields(wire);
        return wire.ok();
    }

    // Copied, not moved, so that a pooled packet's lists keep their storage.
    void CleanUp() final
    {
        static const Self defaults;
        self() = defaults;
    }

    /// The list of a packet without a body.
    void fields(Wire&) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace zelt
