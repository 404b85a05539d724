/*
 * Runs the handler filed under a packet's id and turns a missing handler or an exception into the
 * result the caller chose for it, so nothing a handler throws leaves run.
 */
#include "protocol/PacketHandlers.h"

#include "base/Log.h"
#include "protocol/Packet.h"

#include <exception>

namespace zelt {

namespace {

bool inRange(int16_t id)
{
    return id >= 0 && id < PACKET_ID_COUNT;
}

} // namespace

void PacketHandlers::reset(int16_t id)
{
    if (inRange(id))
        m_handlers[id] = nullptr;
}

bool PacketHandlers::has(int16_t id) const
{
    // The range test must come first, as the id indexes the array.
    return inRange(id) && m_handlers[id];
}

int PacketHandlers::run(Packet& packet, int unhandled, int thrown) const
{
    const int16_t id = packet.GetPacketID();
    if (!has(id))
        return unhandled;
    try {
        return m_handlers[id](packet);
    } catch (const std::exception& error) {
        log::debug("the handler of packet {} failed: {}", id, error.what());
    } catch (...) {
        log::debug("the handler of packet {} failed", id);
    }
    return thrown;
}

} // namespace zelt
