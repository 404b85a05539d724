#pragma once

#include "protocol/Guid.h"
#include "protocol/Packet.h"

namespace zelt {

// Packets that differ from others of their shape only by id: one template each, named by aliases in the groups.

/// A request or notice without a body.
template <int16_t Id, int Unhandled = -1, int Thrown = -1>
struct EmptyPacket : PacketOf<EmptyPacket<Id, Unhandled, Thrown>, Id> {
    static constexpr int UNHANDLED = Unhandled;
    static constexpr int THROWN = Thrown;
};

/// A packet that carries one int32.
template <int16_t Id, int32_t Default, int Unhandled = -1>
struct ValuePacket : PacketOf<ValuePacket<Id, Default, Unhandled>, Id> {
    static constexpr int UNHANDLED = Unhandled;

    int32_t m_value = Default;

    void fields(Wire& wire) { wire(m_value); }
};

/// A packet that carries one identifier.
template <int16_t Id, int Unhandled = -1>
struct GuidPacket : PacketOf<GuidPacket<Id, Unhandled>, Id> {
    static constexpr int UNHANDLED = Unhandled;

    X_GUID m_guid;

    void fields(Wire& wire) { wire(m_guid); }
};

/// A packet that carries two identifiers (servers asking each other about two players).
template <int16_t Id>
struct GuidPairPacket : PacketOf<GuidPairPacket<Id>, Id> {
    X_GUID m_first;
    X_GUID m_second;

    void fields(Wire& wire) { wire(m_first, m_second); }
};

/// A packet that carries a pair of int32.
template <int16_t Id, int32_t FirstDefault, int32_t SecondDefault>
struct PairPacket : PacketOf<PairPacket<Id, FirstDefault, SecondDefault>, Id> {
    int32_t m_first = FirstDefault;
    int32_t m_second = SecondDefault;

    void fields(Wire& wire) { wire(m_first, m_second); }
};

/// Six hero identifiers: a line-up.
template <int16_t Id>
struct LineUpPacket : PacketOf<LineUpPacket<Id>, Id> {
    std::array<X_GUID, 6> m_heroes{};

    void fields(Wire& wire) { wire(m_heroes); }
};

} // namespace zelt
