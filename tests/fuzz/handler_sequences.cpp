// Reads any bytes as a run of packets the client receives, applied in turn to one model over the game's tables, so
// that what one handler leaves behind meets the next. The first byte says whether the run starts logged in (its
// lowest bit). Each packet is a byte that picks it, a 16-bit little-endian length, then its body; the byte 0xFF
// instead logs off and in again, as a lost connection and a second login do.
#include "HandlerGame.h"

#include <algorithm>

namespace {

using namespace zelt;
using namespace zelt::fuzzing;

/// A run longer than this is cut: the model's lists are what grows, not the run.
constexpr int MOST_PACKETS = 64;
constexpr uint8_t LOG_OFF = 0xFF;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int16_t> ids = receivedIds();
    PacketFactoryManager& factories = sharedFactories();
    static Game game;
    if (size == 0)
        return 0;
    game.begin((data[0] & 1) != 0);
    size_t offset = 1;
    for (int count = 0; count < MOST_PACKETS && offset < size; ++count) {
        const uint8_t selector = data[offset++];
        if (selector == LOG_OFF) {
            game.pool.Release();
            game.begin(true);
            continue;
        }
        if (size - offset < 2)
            break;
        const size_t length = std::min<size_t>(data[offset] | (data[offset + 1] << 8), size - offset - 2);
        offset += 2;
        game.receive(factories, ids[selector % ids.size()], std::span<const uint8_t>(data + offset, length));
        offset += length;
    }
    game.pool.Release();
    return 0;
}
