/*
 * Runs the same checks over every class the catalogue lists, so a packet added there is covered
 * without a test of its own. forEachPacket calls a templated lambda once per entry, and the entry
 * supplies the packet type, whether the client has a factory for it and its size limit. The first
 * test compares ids and default sizes with the table, the second damages default bodies byte by
 * byte, and the third compares the catalogue with the factory manager. A new packet therefore
 * needs a row in the table and new totals.
 */
#include "protocol/PacketCatalogue.h"
#include "protocol/PacketFactory.h"

#include "protocol/Body.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zelt {
namespace {

using test::read;
using test::written;

// A default packet's body length, from the protocol's tables: lists empty, masks clear. -1: a default packet
// cannot be written (an item without a class).
const std::map<int16_t, int> DEFAULT_SIZES = {
    {1, 0},    {2, 4},     {3, 8},    {4, 12},   {5, 48},   {6, 98},   {7, 143},   {8, 3574}, {9, 20},     {20, 4},
    {21, 17},  {22, 30},   {23, 14},  {24, 22},  {25, -1},  {26, 11},  {27, 5},    {28, 13},  {29, 4},     {30, 8},
    {31, 4},   {40, 168},  {41, 8},   {42, 80},  {43, 12},  {44, 0},   {45, 4},    {46, 12},  {47, 0},     {60, 8},
    {61, 16},  {62, 4},    {63, 14},  {64, 46},  {65, 12},  {66, 8},   {67, 4},    {68, 4},   {69, 16},    {70, 8},
    {71, 5},   {72, 4},    {73, 40},  {80, 1},   {81, 14},  {82, 28},  {83, 2},    {84, 6},   {85, 4},     {86, 4},
    {87, 12},  {88, 4},    {89, 12},  {90, 28},  {91, 16},  {92, 4},   {93, 8},    {94, 20},  {100, 21},   {101, 13},
    {102, 4},  {103, 8},   {104, 35}, {105, 16}, {106, 16}, {107, 20}, {108, 45},  {120, 0},  {121, 0},    {122, 12},
    {123, 4},  {124, 328}, {125, 4},  {126, 4},  {127, 4},  {128, 0},  {129, 140}, {130, 4},  {131, 12},   {132, 8},
    {133, 0},  {134, 15},  {150, 0},  {151, 36}, {152, 8},  {153, 8},  {154, 8},   {155, 16}, {156, 16},   {180, 0},
    {181, 4},  {210, 8},   {211, 16}, {212, 12}, {230, 4},  {231, 4},  {232, 4},   {233, 0},  {234, 4},    {235, 8},
    {236, 4},  {250, 0},   {251, 4},  {252, 28}, {253, 28}, {254, 4},  {300, 12},  {301, 36}, {302, 1492}, {303, 8},
    {304, 8},  {305, 8},   {306, 8},  {307, 8},  {308, 8},  {309, 8},  {310, 8},   {311, 8},  {312, 8},    {313, 148},
    {314, 12}, {315, 8},   {316, 12}, {317, 12}, {318, 8},  {320, 4},  {321, 52},  {322, 44}, {323, 20},   {350, 8},
    {351, 68}, {352, 765}, {353, 4},  {354, 48}, {360, 12}, {361, 20}, {362, 204}, {363, 12}, {364, 40},   {400, 0},
    {401, 4},  {402, 0},   {403, 4},  {404, 0},  {405, 48}, {406, 0},  {407, 84},  {408, 20}, {409, 8},    {410, 1},
    {411, 0},  {440, 10},  {441, 1},  {442, 0},  {443, 8},  {444, 8},  {445, 8},   {448, 8},  {449, 56},   {450, 8},
    {451, 16}, {452, 0},   {453, 16}, {454, 84}, {455, 16}, {456, 8},  {457, 0},   {458, 48}, {459, 0},    {460, 0},
    {461, 8},  {462, 4},
};

TEST(PacketCatalogue, EveryPacketHasItsIdAndDefaultSizeAndReadsBackWhatItWrote)
{
    // Filled across all calls of the lambda, to catch shared ids and to compare the totals at the
    // end.
    std::set<int16_t> seen;
    forEachPacket([&]<class Entry>() {
        using P = typename Entry::Type;
        P packet;
        const int16_t id = packet.GetPacketID();
        SCOPED_TRACE(testing::Message() << "packet " << id);
        EXPECT_TRUE(seen.insert(id).second) << "two classes share an id";
        // Has to stop here, because at() below would throw for an id without a row. Inside the
        // lambda an ASSERT leaves only this call, so the remaining packets are still checked.
        ASSERT_TRUE(DEFAULT_SIZES.contains(id)) << "a packet without a size in the table";

        const std::vector<uint8_t> body = written(packet);
        // written() gives an empty body when the packet refuses, and there is nothing to read back
        // then.
        if (DEFAULT_SIZES.at(id) < 0) {
            EXPECT_TRUE(body.empty());
            return;
        }
        EXPECT_EQ(static_cast<int>(body.size()), DEFAULT_SIZES.at(id));
        EXPECT_EQ(packet.GetSize(), DEFAULT_SIZES.at(id));

        P again;
        ASSERT_TRUE(read(again, body));
        EXPECT_EQ(written(again), body);
        // A packet without fields has no byte to cut off, and end() - 1 would be invalid on an
        // empty vector.
        if (!body.empty()) {
            std::vector<uint8_t> cut(body.begin(), body.end() - 1);
            EXPECT_FALSE(read(again, cut)) << "a body one byte short is read";
        }
    });
    // Each id seen has a row, so equal totals also mean that no row is left without a class.
    EXPECT_EQ(seen.size(), DEFAULT_SIZES.size());
    EXPECT_EQ(seen.size(), 172u);
}

// Whatever a packet accepts, it writes back byte for byte: reading and writing follow the same fields.
TEST(PacketCatalogue, AnyBodyAPacketAcceptsItWritesBackTheSame)
{
    forEachPacket([&]<class Entry>() {
        using P = typename Entry::Type;
        P packet;
        // The default body is the starting point. It is empty for a packet that cannot be written,
        // and then the loop over its bytes does nothing.
        std::vector<uint8_t> body = written(packet);
        SCOPED_TRACE(testing::Message() << "packet " << packet.GetPacketID());
        for (uint8_t pattern : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x02}, uint8_t{0x5A}}) {
            // One byte is changed at a time, always from the default body: the longest one, 3574
            // bytes, gives 4 * 3574 = 14296 attempts.
            for (size_t at = 0; at < body.size(); ++at) {
                std::vector<uint8_t> changed = body;
                changed[at] = pattern;
                P reader;
                Wire wire = Wire::reading(changed);
                // A refusal is a fair answer. In the activity list, for example, a count turned
                // from 0 to 1 asks for a 12-byte entry that the body does not have.
                if (!reader.Fill(wire))
                    continue;
                // A changed byte may make the packet stop before the end of the body, so just the
                // part it took is compared; read() would insist on the whole.
                std::vector<uint8_t> consumed(changed.begin(), changed.begin() + reader.GetSize());
                // The pattern is printed as an int, since a uint8_t would come out as a character.
                ASSERT_EQ(written(reader), consumed) << "byte " << at << " set to " << int(pattern);
            }
        }
    });
}

TEST(PacketCatalogue, TheClientHasAFactoryForEachPacketItReceivesAndNoOther)
{
    PacketFactoryManager factories;
    // Everything below asks the manager for its factories, so there is no point in going on if
    // this fails.
    ASSERT_TRUE(factories.Init());
    int filed = 0;
    forEachPacket([&]<class Entry>() {
        const int16_t id = Entry::Type::ID;
        // Compared both ways: a missing factory fails here, and so does one for a packet the
        // client does not receive.
        EXPECT_EQ(factories.CheckPacketID(id), Entry::HAS_FACTORY) << id;
        // An ordinary if, so the lines below are compiled for every entry, and entries without a
        // factory need a MAX_SIZE too.
        if (!Entry::HAS_FACTORY)
            return;
        ++filed;
        auto packet = factories.CreatePacket(id);
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(packet->GetPacketID(), id);
        EXPECT_EQ(factories.GetPacketMaxSize(id), Entry::MAX_SIZE);
        // Tests the default body only; one that cannot be written is empty and passes.
        EXPECT_LE(written(*packet).size(), Entry::MAX_SIZE) << id;
    });
    // Of the 172 packets, 48 have a factory. The fixed number notices a flag changed in the
    // catalogue and the manager alike, which the comparison above would let through.
    EXPECT_EQ(filed, 48);
    EXPECT_FALSE(factories.CheckPacketID(441)) << "the strengthen reply is never read";
    EXPECT_EQ(factories.GetPacketMaxSize(44), 0u);
}

} // namespace
} // namespace zelt
