/*
 * Tests the two ring buffers between sockets and packets: InputStream, filled by Reveive, and
 * OutputStream, filled by Write or WritePacket and emptied by Flush. The tests first move the read
 * and write positions by passing some bytes through, so that later content straddles the end of
 * the buffer, then compare capacity, length and byte order. Counting bytes make a lost or swapped
 * piece visible. Since the client socket does not block, helpers poll it between partial
 * transfers.
 */
#include "Loopback.h"

#include "protocol/InputStream.h"
#include "protocol/OutputStream.h"
#include "protocol/Packet.h"
#include "protocol/PacketHeader.h"
#include "protocol/SocketInterface.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace zelt {
namespace {

// Values run on from `first` and wrap after 255, so long runs repeat every 256 bytes.
std::vector<uint8_t> counting(size_t n, uint8_t first = 0)
{
    std::vector<uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

std::vector<uint8_t> readAll(InputStream& input)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(input.Length()));
    // An empty input has nothing to read, and the result is simply empty.
    if (!bytes.empty())
        EXPECT_EQ(input.Read(bytes.data(), input.Length()), static_cast<int>(bytes.size()));
    return bytes;
}

/// Receives until `n` bytes are held, waiting for the socket in between.
void receiveUntil(test::Loopback& loop, InputStream& input, int n)
{
    while (input.Length() < n) {
        loop.waitReadable();
        ASSERT_GE(input.Reveive(loop.client), 0);
    }
}

TEST(InputStream, ReadsOnlyWhatIsHeldWhole)
{
    test::Loopback loop;
    InputStream input;
    ASSERT_TRUE(input.Init(16, 64));
    loop.serve({1, 2, 3});
    receiveUntil(loop, input, 3);

    uint8_t four[4] = {};
    // Read, Peek and Skip are all or nothing: with 3 bytes held, asking for 4 fails and consumes
    // none of them.
    EXPECT_EQ(input.Read(four, 4), 0);
    EXPECT_FALSE(input.Peek(four, 4));
    EXPECT_FALSE(input.Skip(4));
    EXPECT_EQ(input.Length(), 3);
    EXPECT_TRUE(input.Peek(four, 3));
    EXPECT_EQ(input.Length(), 3);
    EXPECT_EQ(readAll(input), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(InputStream, WrapsAroundItsEndAndKeepsTheOrder)
{
    test::Loopback loop;
    InputStream input;
    ASSERT_TRUE(input.Init(16, 64));
    std::vector<uint8_t> scratch;
    uint8_t next = 0;
    // Ten bytes in, ten out, so that the content soon straddles the end of the 16 bytes.
    for (int round = 0; round < 6; ++round) {
        loop.serve(counting(10, next));
        receiveUntil(loop, input, 10);
        // No growth, so from the second round on the content really wraps: it starts at 10, with 6
        // bytes before the end and 4 after it.
        EXPECT_EQ(input.Capacity(), 16);
        // Taken before readAll, since viewing must leave the bytes in place.
        const auto view = input.View(0, 10, scratch);
        EXPECT_EQ(std::vector<uint8_t>(view.begin(), view.end()), counting(10, next));
        EXPECT_EQ(readAll(input), counting(10, next));
        next += 10;
    }
}

TEST(InputStream, GrowsByHalfItsSizeWhenFullAndMoreWaits)
{
    test::Loopback loop;
    InputStream input;
    ASSERT_TRUE(input.Init(16, 64));
    loop.serve(counting(15 + 3));
    // The first receive may see only part of it; once the buffer is full and three more wait, it grows by 8, not 4.
    receiveUntil(loop, input, 18);
    // 15 bytes fill a buffer of 16; growth by half adds 8, giving 24, which holds all 18.
    EXPECT_EQ(input.Capacity(), 24);
    EXPECT_EQ(readAll(input), counting(18));
}

TEST(InputStream, DropsEverythingWhenWhatWaitsWouldPassTheMaximum)
{
    test::Loopback loop;
    InputStream input;
    ASSERT_TRUE(input.Init(16, 24));
    // 15 bytes fill the buffer and 9 more wait, which together do not fit in the maximum of 24.
    loop.serve(counting(15 + 9));
    int result = 0;
    // Early receives may take just a part and succeed, so the loop runs until one reports a
    // negative result.
    while (result >= 0) {
        loop.waitReadable();
        result = input.Reveive(loop.client);
    }
    EXPECT_EQ(result, InputStream::RECEIVE_OVERFLOW);
    EXPECT_EQ(input.Length(), 0);
    EXPECT_EQ(input.Capacity(), InputStream::RESET_LENGTH);
}

TEST(InputStream, APeerThatClosesEndsTheStream)
{
    test::Loopback loop;
    InputStream input;
    ASSERT_TRUE(input.Init(16, 64));
    loop.serve({7, 7});
    // The two bytes sent before may still be received first. A closed connection also polls as
    // readable, so the loop below does not hang.
    loop.server.SocketClose();
    int result = 0;
    while (result >= 0) {
        loop.waitReadable();
        result = input.Reveive(loop.client);
    }
    EXPECT_EQ(result, InputStream::RECEIVE_CLOSED);
}

/// Requests with a one-byte body, with any body, and with none.
struct Note : PacketOf<Note, 9> {
    uint8_t m_value = 0;
    void fields(Wire& wire) { wire(m_value); }
};

struct Blob : PacketOf<Blob, 300> {
    std::vector<uint8_t> m_bytes;
    bool m_refuse = false;
    void fields(Wire& wire)
    {
        for (uint8_t& byte : m_bytes)
            wire(byte);
        // Refuses after its bytes are written, so a failure comes when the body is already filled.
        if (m_refuse)
            wire.fail("refused");
    }
};

struct Heartbeat : PacketOf<Heartbeat, 1> {};

std::vector<uint8_t> frame(int16_t id, const std::vector<uint8_t>& body)
{
    uint8_t header[PacketHeader::SIZE];
    PacketHeader{id, 0, static_cast<uint32_t>(body.size())}.encode(header);
    std::vector<uint8_t> bytes(header, header + PacketHeader::SIZE);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

/// Sends everything the stream holds, waiting while the socket is full.
void flushAll(test::Loopback& loop, OutputStream& output)
{
    while (output.Length() > 0) {
        // Waits for room to send; without this the loop would spin while the peer is slow.
        pollfd entry{loop.client.GetSocket(), POLLOUT, 0};
        ASSERT_EQ(SocketInterface::socket_poll(&entry, 1, -1), 1);
        ASSERT_GE(output.Flush(loop.client), 0);
    }
}

TEST(OutputStream, FramesABodilessPacketAsSevenBytes)
{
    test::Loopback loop;
    OutputStream output;
    ASSERT_TRUE(output.Init(64, 128));
    std::vector<uint8_t> body;
    Heartbeat heartbeat;
    EXPECT_EQ(output.WritePacket(heartbeat, body), 7);
    flushAll(loop, output);
    EXPECT_EQ(loop.take(7), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0}));
}

/// Takes only as many bytes as it is allowed, as a socket with a full send buffer does.
struct MeteredSocket : Socket {
    int allowance = 0;
    std::vector<uint8_t> sent;

    int Send(const void* buf, int len, int) override
    {
        const int n = std::min(len, allowance);
        // No allowance left answers as a full non-blocking socket would, which Flush must take as
        // a pause and not as an error.
        if (n == 0)
            return SocketInterface::WOULD_BLOCK;
        allowance -= n;
        sent.insert(sent.end(), static_cast<const uint8_t*>(buf), static_cast<const uint8_t*>(buf) + n);
        return n;
    }
};

TEST(OutputStream, AFrameSplitOverTheEndGoesOutWhole)
{
    MeteredSocket socket;
    OutputStream output;
    ASSERT_TRUE(output.Init(32, 128));
    std::vector<uint8_t> body;
    // Read position at 22, write position 5 bytes before the end: the next header's length bytes straddle it.
    ASSERT_EQ(output.Write(counting(27).data(), 27), 27);
    // 27 bytes in and 22 out leave 5. The frame of 7 + 12 = 19 bytes makes 24, which fits in 32,
    // but its first 5 bytes end the buffer and the other 14 start at the front.
    socket.allowance = 22;
    EXPECT_EQ(output.Flush(socket), 22);

    Blob blob;
    blob.m_bytes = counting(12, 100);
    EXPECT_EQ(output.WritePacket(blob, body), 19);
    EXPECT_EQ(output.Capacity(), 32); // It fitted, so it wrapped.
    socket.allowance = 100;
    EXPECT_EQ(output.Flush(socket), 5 + 19);
    auto expected = counting(27);
    const auto bytes = frame(300, counting(12, 100));
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(socket.sent, expected);
    EXPECT_EQ(output.Length(), 0);
}

TEST(OutputStream, GrowsWhenFullAndKeepsTheOrder)
{
    test::Loopback loop;
    OutputStream output;
    ASSERT_TRUE(output.Init(16, 1024));
    std::vector<uint8_t> body;
    // Moves both positions to 10, so the first frame of 7 bytes already crosses the end of the 16.
    output.Write(counting(10).data(), 10);
    flushAll(loop, output);
    loop.take(10);
    Blob blob;
    std::vector<uint8_t> expected;
    for (uint8_t i = 0; i < 8; ++i) {
        // Bodies of 0, 3, 6 up to 21 bytes: 84 in all, plus 8 headers of 7, makes 140 bytes, far
        // more than the first capacity.
        blob.m_bytes = counting(i * 3, i);
        ASSERT_GT(output.WritePacket(blob, body), 0);
        const auto bytes = frame(300, blob.m_bytes);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    EXPECT_GT(output.Capacity(), 16);
    flushAll(loop, output);
    EXPECT_EQ(loop.take(expected.size()), expected);
}

TEST(OutputStream, APacketThatFailsLeavesNothingBehind)
{
    OutputStream output;
    ASSERT_TRUE(output.Init(16, 1024));
    std::vector<uint8_t> body;
    Note note;
    ASSERT_EQ(output.WritePacket(note, body), 8);
    Blob blob;
    // With its header this would need 47 bytes. A capacity still at 16 shows that the stream was
    // not even enlarged for the failed packet.
    blob.m_bytes = counting(40);
    blob.m_refuse = true;
    EXPECT_EQ(output.WritePacket(blob, body), 0);
    EXPECT_EQ(output.Length(), 8);
    EXPECT_EQ(output.Capacity(), 16);
}

TEST(OutputStream, APeerThatStopsReadingKeepsTheRestQueued)
{
    test::Loopback loop;
    OutputStream output;
    ASSERT_TRUE(output.Init(1 << 16, 1 << 30));
    // 8 MiB, meant to be more than the socket buffers take in one go while nobody reads.
    const auto bytes = counting(1 << 23);
    ASSERT_EQ(output.Write(bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
    const int sent = output.Flush(loop.client);
    ASSERT_GT(sent, 0);
    ASSERT_LT(sent, static_cast<int>(bytes.size())); // The socket is full; the rest waits.
    EXPECT_EQ(output.Length(), static_cast<int>(bytes.size()) - sent);
    // A full socket gives 0, not a negative result, so the caller can try again later.
    EXPECT_EQ(output.Flush(loop.client), 0);

    std::vector<uint8_t> received;
    // The reader needs its own thread: flushAll waits for room that only reading at the other end
    // can make. `received` may be looked at only after the join.
    std::thread reader([&] { received = loop.take(bytes.size()); });
    flushAll(loop, output);
    reader.join();
    EXPECT_EQ(received, bytes);
}

TEST(OutputStream, GrowingPastTheMaximumFailsTheNextFlush)
{
    test::Loopback loop;
    OutputStream output;
    ASSERT_TRUE(output.Init(16, 20));
    // Write itself may grow past the maximum of 20; the overflow shows at the next Flush, which
    // drops the content and returns to the reset size.
    output.Write(counting(20).data(), 20);
    ASSERT_GT(output.Capacity(), 20);
    EXPECT_EQ(output.Flush(loop.client), OutputStream::FLUSH_OVERFLOW);
    EXPECT_EQ(output.Length(), 0);
    EXPECT_EQ(output.Capacity(), OutputStream::RESET_LENGTH);
}

} // namespace
} // namespace zelt
