// Receives any bytes as the stream from the server, in pieces, and decodes every frame in it. Whatever arrives,
// each frame is consumed whole or not at all, and nothing reads outside the input.
#include "protocol/InputStream.h"
#include "protocol/PacketDecoder.h"
#include "protocol/PacketFactory.h"
#include "protocol/PacketHandlers.h"
#include "protocol/PacketHeader.h"
#include "protocol/Socket.h"
#include "protocol/SocketInterface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using namespace zelt;

/// Hands out the fuzzer's bytes a few at a time, as a socket that is read while they still arrive.
class Replay : public Socket {
public:
    Replay(const uint8_t* data, size_t size, size_t piece) : m_data(data), m_size(size), m_piece(piece) {}

    int Receive(void* buf, int len, int) override
    {
        const size_t n = std::min({static_cast<size_t>(len), m_size - m_offset, m_piece});
        if (n == 0)
            return SocketInterface::WOULD_BLOCK;
        std::memcpy(buf, m_data + m_offset, n);
        m_offset += n;
        return static_cast<int>(n);
    }

    int Available() const override { return static_cast<int>(m_size - m_offset); }
    bool exhausted() const { return m_offset == m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_piece;
    size_t m_offset = 0;
};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

/// Decodes until the decoder stops; false once the stream cannot go on.
bool decodeAll(InputStream& input, PacketDecoder& decoder, PacketFactoryManager& factories)
{
    static const PacketHandlers handlers;
    for (;;) {
        const int before = input.Length();
        uint8_t bytes[PacketHeader::SIZE];
        const bool framed = input.Peek(bytes, PacketHeader::SIZE);
        auto [step, packet] = decoder.Next(input);
        if (step == PacketDecoder::Step::Broken)
            return false;
        if (step == PacketDecoder::Step::Waiting) {
            require(input.Length() == before);
            return true;
        }
        require(framed);
        const PacketHeader header = PacketHeader::decode(bytes);
        require(static_cast<uint64_t>(before - input.Length()) == header.frameSize());
        if (packet) {
            require(packet->GetSize() == static_cast<int>(header.length));
            packet->Execute(handlers);
            factories.RemovePacket(std::move(packet));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PacketFactoryManager factories = [] {
        PacketFactoryManager made;
        made.Init();
        return made;
    }();
    if (size == 0)
        return 0;
    // A small ring, so that frames wrap around its end and make it grow; the client's own maximum.
    InputStream input;
    input.Init(256, 0x80000);
    PacketDecoder decoder(factories);
    Replay socket(data + 1, size - 1, data[0] % 64 + 1);
    for (;;) {
        const int received = input.Reveive(socket);
        if (received < 0 || !decodeAll(input, decoder, factories))
            return 0;
        if (received == 0 && socket.exhausted())
            return 0;
    }
}
