/*
 * Checks the value types that packets are made of, by writing them to bytes and reading them back.
 * bytesOf and readInto run a record through a Wire in one direction each, and the same
 * wire(record) call serves both, so a round trip tests a single description of the layout. Body
 * builds the expected bytes by hand. Refused records show as an empty result from bytesOf or as
 * false from readInto.
 */
#include "protocol/BitFlag.h"
#include "protocol/FixedText.h"
#include "protocol/Guid.h"
#include "protocol/HeroAttrData.h"
#include "protocol/ItemData.h"

#include "protocol/Body.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using test::Body;

// The record comes by value, so that constants and temporaries can be passed although the wire
// works on a variable. A failed write gives an empty vector, whatever had been written before the
// failure.
template <class Record>
std::vector<uint8_t> bytesOf(Record record)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    wire(record);
    return wire.ok() ? body : std::vector<uint8_t>{};
}

// True only when the record used up the whole body: bytes left over count as a failure, just as
// missing ones do. After false the record may be partly filled.
template <class Record>
bool readInto(Record& record, const std::vector<uint8_t>& body)
{
    Wire wire = Wire::reading(body);
    wire(record);
    return wire.ok() && wire.offset() == body.size();
}

TEST(X_GUID, TravelsLowByteFirstAndIsEmptyAsAllOnes)
{
    const X_GUID guid(1, 2);
    // The first argument is the high half and the second the low half. The low byte goes first, so
    // the 2 lands in byte 0 and the 1 in byte 4.
    EXPECT_EQ(guid.GetValue(), (uint64_t{1} << 32) + 2);
    EXPECT_EQ(bytesOf(guid), (std::vector<uint8_t>{2, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(bytesOf(X_GUID()), std::vector<uint8_t>(8, 0xFF));
    EXPECT_FALSE(X_GUID().IsValid());
    EXPECT_FALSE(X_GUID(0).IsValid());
    EXPECT_TRUE(guid.IsValid());
}

TEST(BitFlag, The64BitMaskSendsItsHighWordFirst)
{
    BitFlag64 low, high;
    low.setBit(0);
    high.setBit(32);
    // The high word goes first, but inside each word the low byte does. Bit 32 is bit 0 of the
    // high word and so sets byte 0, while bit 0 sets byte 4.
    EXPECT_EQ(bytesOf(low), (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(bytesOf(high), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));

    BitFlag64 received;
    // 0x80 in byte 3 is bit 31 of the word sent first, which is the high one: 32 + 31 = 63.
    ASSERT_TRUE(readInto(received, {0, 0, 0, 0x80, 0, 0, 0, 0}));
    EXPECT_TRUE(received.isSetBit(63));
    EXPECT_FALSE(received.isSetBit(31));
}

TEST(BitFlag, AnswersNoForBitsBeyondItsWord)
{
    // With every bit set, an index that wrapped round, such as 16 to 0, would answer yes.
    EXPECT_FALSE(BitFlag16(0xFFFF).isSetBit(16));
    EXPECT_FALSE(BitFlag32(0xFFFFFFFF).isSetBit(32));
    EXPECT_FALSE(BitFlag64(~uint64_t{0}).isSetBit(64));
    EXPECT_FALSE(BitFlag32(0xFFFFFFFF).isSetBit(-1));
    EXPECT_TRUE(BitFlag16(0x8000).isSetBit(15));
}

TEST(FixedText, IsCutToLeaveATerminatorAndSentWhole)
{
    FixedText<8> text("a long name");
    EXPECT_EQ(text.view(), "a long ");
    EXPECT_EQ(bytesOf(text), Body().text("a long ", 8).bytes());

    FixedText<4> whole;
    whole.setWhole("abcdef");
    EXPECT_EQ(whole.view(), "abcd");
}

TEST(FixedText, AReceivedTextWithoutTerminatorEndsWithItsField)
{
    FixedText<4> text;
    ASSERT_TRUE(readInto(text, {'a', 'b', 'c', 'd'}));
    EXPECT_EQ(text.view(), "abcd");
    // The same text is read again: the bytes behind the zero, y and z, and the longer text from
    // before must not show.
    ASSERT_TRUE(readInto(text, {'x', 0, 'y', 'z'}));
    EXPECT_EQ(text.view(), "x");
}

ItemData item(int32_t tableId)
{
    ItemData data;
    data.m_tableId = tableId;
    data.m_bind = 1;
    data.m_guid = X_GUID(7);
    return data;
}

TEST(ItemData, EquipmentCarriesItsEquipDataAndOthersACountByte)
{
    ItemData sword = item(10000001);
    // The equip data takes 8 + 1 + 1 + 3 * 4 = 22 bytes after the 13 of id, bind flag and
    // identifier, 35 together. A counted item has one byte in its place, 14 together.
    sword.m_equip = {X_GUID(0, 9), 1, 2, 3, 4, 5};
    EXPECT_EQ(bytesOf(sword), Body().i32(10000001).u8(1).i64(7).i64(9).u8(1).u8(2).i32s({3, 4, 5}).bytes());
    EXPECT_EQ(bytesOf(sword).size(), 35u);

    ItemData gem = item(11000002);
    gem.m_count = 200;
    EXPECT_EQ(bytesOf(gem), Body().i32(11000002).u8(1).i64(7).u8(200).bytes());

    ItemData back;
    ASSERT_TRUE(readInto(back, bytesOf(sword)));
    EXPECT_EQ(back, sword);
}

TEST(ItemData, AnItemOfNoClassIsNeitherSentNorRead)
{
    for (int32_t tableId : {-1, 14000000, 9999999}) {
        EXPECT_TRUE(bytesOf(item(tableId)).empty()) << tableId;
        ItemData back;
        // The body has the full length of a counted item, so the refusal comes from the table id
        // and not from missing bytes.
        EXPECT_FALSE(readInto(back, Body().i32(tableId).u8(0).emptyGuid().u8(1).bytes())) << tableId;
        EXPECT_THROW(item(tableId).GetCount(), std::logic_error);
        EXPECT_FALSE(item(tableId).IsValid());
    }
}

TEST(ItemData, CountsWrapInTheirByteAndEquipmentCountsOne)
{
    ItemData gem = item(12000000);
    gem.SetItemCount(255);
    gem.IncCount(1);
    // 255 + 1 does not fit the byte and becomes 0, and 0 - 1 becomes 255 again. SetItemCount
    // refuses 0, but IncCount and DecCount do not guard against it.
    EXPECT_EQ(gem.GetCount(), 0);
    gem.DecCount(1);
    EXPECT_EQ(gem.GetCount(), 255);
    EXPECT_THROW(gem.SetItemCount(0), std::invalid_argument);

    ItemData sword = item(10000000);
    sword.m_count = 9;
    sword.SetItemCount(5);
    EXPECT_EQ(sword.GetCount(), 1);
}

TEST(ItemData, AttributesAreTheBindFlagAndTheClassData)
{
    std::vector<uint8_t> attributes;
    Wire wire = Wire::writing(attributes);
    ItemData sword = item(10000000);
    sword.attributes(wire);
    // One byte for the bind flag and 22 of equip data; the table id and the identifier are left
    // out.
    EXPECT_EQ(attributes.size(), 23u);

    attributes.clear();
    ItemData gem = item(13000000);
    gem.m_count = 4;
    gem.attributes(wire);
    EXPECT_EQ(attributes, (std::vector<uint8_t>{1, 4}));
}

TEST(HeroAttrData, SendsItsSkillsAfterTheTrainingValues)
{
    HeroAttrData hero;
    hero.m_guid = X_GUID(1);
    hero.m_tableId = 5;
    hero.m_skills.add(301);
    hero.m_skills.add(302);
    hero.m_advancedExp = 99;
    // Slot 5 is the last of six, so a slot that is lost or moved shows in the expected bytes.
    hero.m_equipment[5] = {X_GUID(6), 3};

    Body expected;
    // The skill count stands 40 bytes ahead of the skills it counts: nine numbers and
    // m_advancedExp lie between. A reader must keep the count until it reaches the list.
    expected.i64(1).emptyGuid().i32s({5, 0, 0, 0, 0, 1, 1}).repeat(0, 11 * 4).i32(2); // ... skill count
    expected.repeat(0, 9 * 4).i32(99).i32s({301, 302});
    for (int slot = 0; slot < 5; ++slot)
        expected.emptyGuid().i32(0);
    expected.i64(6).i32(3);
    EXPECT_EQ(bytesOf(hero), expected.bytes());
    EXPECT_EQ(expected.size(), 212u);

    HeroAttrData back;
    ASSERT_TRUE(readInto(back, expected.bytes()));
    EXPECT_EQ(back, hero);
}

TEST(HeroAttrData, RefusesASkillCountItCannotHold)
{
    for (int32_t count : {-1, 3}) {
        Body body;
        // The body has room for three skills, 3 * 4 bytes, so a count of 3 is refused for itself
        // and not for a short body.
        body.emptyGuid().emptyGuid().repeat(0, 18 * 4).i32(count).repeat(0, 10 * 4 + 3 * 4 + 72);
        HeroAttrData hero;
        EXPECT_FALSE(readInto(hero, body.bytes())) << count;
    }
}

} // namespace
} // namespace zelt
