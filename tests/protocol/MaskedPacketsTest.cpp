/*
 * Checks packets whose body depends on a bit mask: a set bit brings a field along and a clear one
 * leaves the field at its default. Small head helpers spell the fixed part, mask included, and
 * each test appends the fields its bits call for. The cases concentrate on the exceptions: bits
 * sent out of order, bits that carry no bytes, and fields sent whatever the mask says. For items
 * the mask alone is not enough, because the class found from the table id decides what a bit
 * means.
 */
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Journey.h"

#include "protocol/Body.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using test::Body;
using test::read;
using test::written;

// The fixed 17 bytes: a byte, a guid, the 16-bit mask, the table id and the position. The table id
// comes ahead of the optional fields, so the item's class is known before any of them is read.
Body itemInfoHead(int32_t tableId, uint16_t mask)
{
    return std::move(Body().u8(1).i64(50).i16(static_cast<int16_t>(mask)).i32(tableId).i16(7));
}

TEST(GCItemInfoPacket, CarriesOnlyTheFieldsItsMaskNames)
{
    // A gem with its bind flag (bit 1) and count (bit 2).
    GCItemInfoPacket gem;
    ASSERT_TRUE(read(gem, itemInfoHead(11000001, 0b110).u8(1).u8(9).bytes()));
    EXPECT_EQ(gem.GetSize(), 19);
    EXPECT_EQ(gem.m_item.m_bind, 1);
    EXPECT_EQ(gem.m_item.m_count, 9);
    EXPECT_EQ(gem.m_pos, 7);

    // Equipment with bit 4 alone: the spare byte and the strengthen level.
    GCItemInfoPacket sword;
    // One bit brings two fields here, a byte and an int32, hence the 5 bytes on top of the head.
    ASSERT_TRUE(read(sword, itemInfoHead(10000001, 1 << 4).u8(0xAA).i32(12).bytes()));
    EXPECT_EQ(sword.GetSize(), 17 + 5);
    EXPECT_EQ(sword.m_item.m_equip.m_spare, 0xAA);
    EXPECT_EQ(sword.m_item.m_equip.m_strengthenLevel, 12);
    EXPECT_EQ(sword.m_item.m_equip.m_owner, X_GUID()) << "a field whose bit is clear keeps its default";

    // Equipment with every bit: owner, in use, spare and level, compound level and exp.
    GCItemInfoPacket full;
    // 0x7E sets bits 1 to 6. The leading 1 is the bind flag, which is kept outside EquipData and
    // so is missing from the comparison below.
    ASSERT_TRUE(read(full, itemInfoHead(10000001, 0x7E).u8(1).i64(3).u8(1).u8(0).i32s({4, 5, 6}).bytes()));
    EXPECT_EQ(full.m_item.m_equip, (EquipData{X_GUID(3), 1, 0, 4, 5, 6}));
}

TEST(GCItemInfoPacket, AnswersFallbacksForTheOtherClasses)
{
    GCItemInfoPacket gem;
    gem.m_tableId = 11000001;
    gem.m_item.m_count = 9;
    // Set although the item is a gem, to show that the getters go by class and answer the fallback
    // even when a level is stored.
    gem.m_item.m_equip.m_strengthenLevel = 3;
    EXPECT_EQ(gem.GetGemItemCount(), 9);
    EXPECT_EQ(gem.GetCommonItemCount(), 255);
    EXPECT_EQ(gem.GetEquipStrenLevel(), 255);
    EXPECT_EQ(gem.GetEquipCompoundLevel(), -1);

    GCItemInfoPacket sword;
    // The last id ahead of the gems' range still counts as equipment.
    sword.m_tableId = 10999999;
    // 0x105 is 261; the getter cuts it to one byte and answers 5.
    sword.m_item.m_equip.m_strengthenLevel = 0x105;
    sword.m_item.m_equip.m_compoundExp = 40;
    EXPECT_EQ(sword.GetEquipStrenLevel(), 5) << "the level's low byte";
    EXPECT_EQ(sword.GetEquipCompoundExp(), 40);
    EXPECT_EQ(sword.GetGemItemCount(), 255);
}

TEST(GCItemInfoPacket, RefusesAnItemOfNoClass)
{
    GCItemInfoPacket packet;
    // The mask is 0 and the head is whole, so the table id is all there is to refuse.
    EXPECT_FALSE(read(packet, itemInfoHead(14000000, 0).bytes()));
}

TEST(GCRetHumanDetailAttrPacket, SendsBit15BeforeBits13And14)
{
    GCRetHumanDetailAttrPacket packet;
    const uint64_t mask = 1 << 13 | 1 << 14 | 1 << 15;
    // The mask goes out as two int32, the upper half first, so these low bits belong in the
    // second. Each value equals its bit number, which makes a swapped pair visible.
    ASSERT_TRUE(read(packet, Body().emptyGuid().i32(0).i32(mask).i32s({15, 13, 14}).bytes()));
    EXPECT_EQ(packet.m_recruitRefreshLeftTimeSeconds, 15);
    EXPECT_EQ(packet.m_recruitRefreshLeftTime, 13);
    EXPECT_EQ(packet.m_recruitLeftFreeTimes, 14);
    EXPECT_EQ(packet.m_gold, 0);
}

TEST(GCRetHumanDetailAttrPacket, HasNothingForBit41AndAllOtherBitsMake274Bytes)
{
    GCRetHumanDetailAttrPacket only41;
    // Bit 9 of the upper half is bit 41 of the mask; the 16 bytes are just the guid and the mask.
    ASSERT_TRUE(read(only41, Body().emptyGuid().i32(1 << 9).i32(0).bytes()));
    EXPECT_EQ(only41.GetSize(), 16);

    GCRetHumanDetailAttrPacket all;
    // Bits 0 to 45. The shift needs a 64-bit one, as 46 is beyond the width of an int.
    all.m_mask = BitFlag64((uint64_t{1} << 46) - 1);
    all.m_name.set("Aurelia");
    all.m_level = 30;
    all.m_costStone = 77;
    const std::vector<uint8_t> body = written(all);
    ASSERT_EQ(body.size(), 274u);
    // The upper half holds 14 set bits, 0x3FFF, which little-endian turns into FF 3F 00 00.
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 8, body.begin() + 16),
              (std::vector<uint8_t>{0xFF, 0x3F, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 16, body.begin() + 48), Body().text("Aurelia", 32).bytes());
    EXPECT_EQ(body[48], 30);
    EXPECT_EQ(std::vector<uint8_t>(body.end() - 4, body.end()), Body().i32(77).bytes());
}

// Two guids and the mask, 20 bytes.
Body heroDetailHead(uint32_t mask)
{
    return std::move(Body().i64(1).i64(2).i32(static_cast<int32_t>(mask)));
}

TEST(GCHeroDetailAttrPacket, SendsTheColourAfterTheEquipmentAndTwoValuesAlways)
{
    GCHeroDetailAttrPacket empty;
    // No bit is set, yet two int32 follow the head: 20 + 8 = 28.
    ASSERT_TRUE(read(empty, heroDetailHead(0).i32s({8, 9}).bytes()));
    EXPECT_EQ(empty.GetSize(), 28);
    EXPECT_EQ(empty.m_trailing, (std::array<int32_t, 2>{8, 9}));

    GCHeroDetailAttrPacket packet;
    ASSERT_TRUE(read(packet, heroDetailHead(1 << 7 | 1 << 21).i32s({4, 5, 0, 0}).bytes()));
    EXPECT_EQ(packet.m_quality, 4);
    EXPECT_EQ(packet.m_color, 5);

    GCHeroDetailAttrPacket skills;
    // Container type, skills and equipment. The skills bring their own count, while the equipment
    // is a fixed row of six guids.
    Body body = heroDetailHead(1 << 1 | 1 << 19 | 1 << 20);
    body.u8(1).i32s({2, 301, 302});
    for (int slot = 1; slot <= 6; ++slot)
        body.i64(slot);
    ASSERT_TRUE(read(skills, body.i32s({0, 0}).bytes()));
    EXPECT_EQ(skills.m_containerType, 1);
    EXPECT_EQ(skills.m_skills[1], 302);
    EXPECT_EQ(skills.m_equipment[5], X_GUID(6));
}

TEST(GCHeroDetailAttrPacket, WithEveryBitAndTwoSkillsIs205Bytes)
{
    GCHeroDetailAttrPacket packet;
    packet.m_mask = BitFlag32(0xFFFFFFFF);
    packet.m_skills.add(1);
    packet.m_skills.add(2);
    EXPECT_EQ(written(packet).size(), 205u);

    GCHeroDetailAttrPacket tooMany;
    // Three ids really follow the count of 3, so the body is complete and the refusal is due to
    // the count.
    EXPECT_FALSE(read(tooMany, heroDetailHead(1 << 19).i32s({3, 1, 2, 3, 0, 0}).bytes()));
}

TEST(GCRetQuJingDataPacket, TheLeftTimeHasABitButNoBytes)
{
    GCRetQuJingDataPacket all;
    all.m_mask = BitFlag32(0x7F);
    // Bit 6 is among the seven set here but adds nothing to the 92 bytes.
    EXPECT_EQ(written(all).size(), 92u);

    GCRetQuJingDataPacket leftTime;
    ASSERT_TRUE(read(leftTime, Body().i32(1 << 6).bytes()));
    EXPECT_EQ(leftTime.GetSize(), 4);
    EXPECT_EQ(leftTime.m_leftTime, 0);

    GCRetQuJingDataPacket tableIds;
    // Bits 1 and 5 bring one int32 and six table ids; the id checked last has its bit clear and
    // stays at -1.
    ASSERT_TRUE(read(tableIds, Body().i32(1 << 1 | 1 << 5).i32(3).i32s({10, 11, 12, 13, 14, 15}).bytes()));
    EXPECT_EQ(tableIds.m_huSongTimes, 3);
    EXPECT_EQ(tableIds.m_heroTableIds[5], 15);
    EXPECT_EQ(tableIds.m_currentHuSongId, -1);
}

} // namespace
} // namespace zelt
