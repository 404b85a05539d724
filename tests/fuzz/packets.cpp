// Reads any bytes as the body of a packet the client receives: the first byte picks the packet. A packet that reads
// is then applied by its handler to a fresh model over the game's tables, once before login and once after it, to a
// role with heroes and items.
#include "HandlerGame.h"

#include "protocol/PacketFactory.h"

#include <cstdlib>
#include <vector>

namespace {

using namespace zelt;
using namespace zelt::fuzzing;

std::vector<uint8_t> written(Packet& packet)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    if (!packet.Fill(wire))
        std::abort(); // what was read must be writable
    return body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int16_t> ids = receivedIds();
    PacketFactoryManager& factories = sharedFactories();
    static Game game;
    if (size == 0)
        return 0;
    const int16_t id = ids[data[0] % ids.size()];
    const std::span<const uint8_t> body(data + 1, size - 1);

    std::unique_ptr<Packet> packet = factories.CreatePacket(id);
    Wire wire = Wire::reading(body);
    const bool read = packet->Fill(wire);
    if (static_cast<size_t>(packet->GetSize()) != wire.offset() || wire.offset() > body.size())
        std::abort(); // the size counts what was read, and reading stays inside the body
    if (!read) {
        factories.RemovePacket(std::move(packet));
        return 0;
    }
    const std::vector<uint8_t> first = written(*packet);
    factories.RemovePacket(std::move(packet));

    // What was written reads back whole into the same pooled packet, and writes the same again: reading and writing
    // follow the same fields, and nothing of the last packet survives the hand-out.
    packet = factories.CreatePacket(id);
    Wire again = Wire::reading(first);
    if (!packet->Fill(again) || again.offset() != first.size() || written(*packet) != first)
        std::abort();
    factories.RemovePacket(std::move(packet));

    game.apply(factories, id, body, false);
    game.apply(factories, id, body, true);
    return 0;
}
