/*
 * Feeds hand-built frames through a loopback socket into an InputStream and checks what
 * PacketDecoder makes of them. The fixture registers two packet types with body limits; arrive()
 * puts bytes into the input, then decode() calls Next until a step other than Decoded and notes
 * the pairs read. The input and `pairs` carry over between calls within a test, so a frame
 * consumed only in part would spoil what follows. Together the tests tell apart waiting for more
 * bytes, dropping one frame, and a stream that cannot go on.
 */
#include "Loopback.h"

#include "protocol/InputStream.h"
#include "protocol/PacketDecoder.h"
#include "protocol/PacketFactory.h"
#include "protocol/PacketHeader.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

/// Two 16-bit numbers, as a received packet with a fixed body.
struct Pair : PacketOf<Pair, 9> {
    int16_t m_first = -1;
    int16_t m_second = -1;
    void fields(Wire& wire) { wire(m_first, m_second); }
};

/// A body without fields, accepted only when empty.
struct Empty : PacketOf<Empty, 10> {};

// Takes the length apart from the body, so that a header can claim bytes that are never sent.
std::vector<uint8_t> frame(int16_t id, std::vector<uint8_t> body, uint32_t length)
{
    uint8_t header[PacketHeader::SIZE];
    PacketHeader{id, 0, length}.encode(header);
    body.insert(body.begin(), header, header + PacketHeader::SIZE);
    return body;
}

std::vector<uint8_t> frame(int16_t id, std::vector<uint8_t> body)
{
    // Read before the move below: arguments are evaluated in no fixed order, so body.size() inside
    // the call could see an emptied vector.
    const auto length = static_cast<uint32_t>(body.size());
    return frame(id, std::move(body), length);
}

// Numbers travel low byte first: pair(5, 6) has the body 5 0 6 0 and is 7 + 4 = 11 bytes long.
std::vector<uint8_t> pair(uint8_t first, uint8_t second)
{
    return frame(Pair::ID, {first, 0, second, 0});
}

class Decoder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(factories.Init());
        // The limit of 6 lies above the 4 bytes a Pair reads, which leaves room for a body that is
        // let in and then rejected.
        ASSERT_TRUE(factories.RegisterFactory(std::make_unique<PacketFactoryOf<Pair, 6>>()));
        ASSERT_TRUE(factories.RegisterFactory(std::make_unique<PacketFactoryOf<Empty, 0>>()));
        ASSERT_TRUE(input.Init(64, 256));
    }

    /// Sends `bytes` and receives until the input holds them all.
    void arrive(const std::vector<uint8_t>& bytes)
    {
        loop.serve(bytes);
        // Counted from what the input already holds, since the socket may hand the bytes over in
        // several pieces.
        const int expected = input.Length() + static_cast<int>(bytes.size());
        while (input.Length() < expected) {
            loop.waitReadable();
            ASSERT_GE(input.Reveive(loop.client), 0);
        }
    }

    /// Decodes until the decoder stops, noting each step and the pairs read.
    std::vector<PacketDecoder::Step> decode()
    {
        std::vector<PacketDecoder::Step> steps;
        for (;;) {
            auto [step, packet] = decoder.Next(input);
            steps.push_back(step);
            if (step != PacketDecoder::Step::Decoded)
                return steps;
            // Null for an Empty, which therefore counts as a step but adds no pair.
            if (const auto* read = dynamic_cast<const Pair*>(packet.get()))
                pairs.emplace_back(read->m_first, read->m_second);
            factories.RemovePacket(std::move(packet));
        }
    }

    test::Loopback loop;
    InputStream input;
    PacketFactoryManager factories;
    PacketDecoder decoder{factories};
    std::vector<std::pair<int, int>> pairs;
};

using Step = PacketDecoder::Step;

TEST_F(Decoder, AFrameDeliveredAByteAtATimeIsReadOnceWhole)
{
    const auto bytes = pair(5, 6);
    // Ten rounds: the first six leave the header short, the last four the body.
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        arrive({bytes[i]});
        EXPECT_EQ(decode(), std::vector{Step::Waiting});
    }
    EXPECT_EQ(input.Length(), static_cast<int>(bytes.size()) - 1); // Nothing consumed while waiting.
    arrive({bytes.back()});
    EXPECT_EQ(decode(), (std::vector{Step::Decoded, Step::Waiting}));
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{5, 6}}));
}

TEST_F(Decoder, ManyFramesInOneReadAreReadInOrderAcrossTheWrap)
{
    std::vector<uint8_t> bytes;
    for (uint8_t i = 0; i < 5; ++i) {
        const auto one = pair(i, static_cast<uint8_t>(i + 100));
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    // Five frames of 11 bytes, twice, in a 64-byte ring: the second batch straddles its end.
    arrive(bytes);
    // Five times Decoded, then the Waiting that ends the call.
    EXPECT_EQ(decode().size(), 6u);
    arrive(bytes);
    EXPECT_EQ(decode().size(), 6u);
    // Still the first size, so the second batch wrapped instead of making the buffer grow.
    EXPECT_EQ(input.Capacity(), 64);
    ASSERT_EQ(pairs.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pairs[i], std::make_pair(i % 5, i % 5 + 100));
}

TEST_F(Decoder, EachFrameIsConsumedWholeWhateverItsBody)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Step step;
    };
    // A Pair reads 4 bytes and may have 6: bodies of 2 and 5 bytes are tried and rejected, one of
    // 7 is skipped. An Empty may have 0, so a single byte is already too many.
    const Case cases[] = {
        // The second field is not taken from the next frame.
        {"short body", frame(Pair::ID, {1, 0}), Step::Rejected},
        {"bytes to spare", frame(Pair::ID, {1, 0, 2, 0, 3}), Step::Rejected},
        {"longer than its id allows", frame(Pair::ID, {1, 0, 2, 0, 3, 0, 4}), Step::Skipped},
        {"unknown id", frame(77, {1, 2, 3}), Step::Skipped},
        {"negative id", frame(-2, {1}), Step::Skipped},
        {"id out of range", frame(463, {}), Step::Skipped},
        {"as long as its id allows", frame(Empty::ID, {}), Step::Decoded},
        {"one byte more", frame(Empty::ID, {0}), Step::Skipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pairs.clear();
        std::vector<uint8_t> bytes = c.bytes;
        // A good frame right behind the tested one: it decodes to 8, 9 only if exactly the tested
        // frame's bytes were consumed.
        const auto next = pair(8, 9);
        bytes.insert(bytes.end(), next.begin(), next.end());
        arrive(bytes);
        auto steps = decode();
        EXPECT_EQ(steps.front(), c.step);
        if (c.step != Step::Decoded)
            steps = decode(); // A dropped frame ends decoding until the next tick.
        EXPECT_EQ(steps.back(), Step::Waiting);
        EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{8, 9}}));
        EXPECT_EQ(input.Length(), 0);
    }
}

TEST_F(Decoder, AFrameThatCanNeverFitTheInputBreaksTheStream)
{
    // 0xFFFFFFF9 + 7 wraps to 0 in 32 bits; in 64 it is far beyond the input's 256 bytes.
    for (const uint32_t length : {0xFFFFFFF9u, 0xFFFFFFFFu, 249u}) {
        SCOPED_TRACE(length);
        // Each round needs an empty input, or the header of the round before would be decoded
        // first.
        input.CleanUp();
        // Only the 7 header bytes are sent, so the verdict rests on the claimed length. 249 + 7 =
        // 256 is the smallest total refused here.
        arrive(frame(77, {}, length));
        EXPECT_EQ(decode(), std::vector{Step::Broken});
    }
    input.CleanUp();
    arrive(frame(77, {}, 248)); // 255 bytes fit.
    EXPECT_EQ(decode(), std::vector{Step::Waiting});
}

} // namespace
} // namespace zelt
