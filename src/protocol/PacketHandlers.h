#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace zelt {

class Packet;

/// Ids run from 0 to one below this.
inline constexpr int16_t PACKET_ID_COUNT = 463;

/// What each received packet does to the game, by packet id. The game's logic files a handler for every packet it
/// receives; an id without one does nothing, which is all a packet that only the other end receives ever needs.
class PacketHandlers {
public:
    /// Files `handler` for `Received::ID`, replacing the one filed before.
    template <class Received, class Handler>
    void set(Handler handler)
    {
        static_assert(Received::ID >= 0 && Received::ID < PACKET_ID_COUNT);
        m_handlers[Received::ID] = [handler = std::move(handler)](Packet& packet) {
            return handler(static_cast<Received&>(packet));
        };
    }

    /// Back to doing nothing for `id`.
    void reset(int16_t id);

    bool has(int16_t id) const;

    /// The result of the handler filed for the packet's id: `unhandled` without one, `thrown` when it throws.
    int run(Packet& packet, int unhandled, int thrown) const;

private:
    std::array<std::function<int(Packet&)>, PACKET_ID_COUNT> m_handlers;
};

} // namespace zelt
