#pragma once

#include "protocol/packets/Mission.h"

#include <tuple>

namespace zelt {

/// A packet the client receives: it has a factory, which accepts bodies up to MaxSize bytes.
template <class Packet, uint32_t MaxSize>
struct Received {
    using Type = Packet;
    static constexpr bool HAS_FACTORY = true;
    static constexpr uint32_t MAX_SIZE = MaxSize;
};

/// A packet the client sends, or one that only travels between servers, or one it never reads.
template <class Packet>
struct Unfiled {
    using Type = Packet;
    static constexpr bool HAS_FACTORY = false;
    static constexpr uint32_t MAX_SIZE = 0;
};

/// Every packet class of the protocol.
using PacketCatalogue = std::tuple<
    // Missions
    Received<GCMissionListPacket, 7172>>;

/// Calls `visit.template operator()<Entry>()` for every entry of the catalogue, in order.
template <class Visit>
void forEachPacket(Visit&& visit)
{
    [&]<class... Entries>(std::tuple<Entries...>*) {
        (visit.template operator()<Entries>(), ...);
    }(static_cast<PacketCatalogue*>(nullptr));
}

} // namespace zelt
