/*
 * Pins the byte layout of packet bodies. A test fills a packet, lets written() turn it into bytes
 * and compares them with a Body laid out by hand, or compares just the length where the question
 * is whether a field travels. Replies also go through read(), after which GetSize gives the bytes
 * taken. Fields that a test leaves unset are written with their defaults, so the expected bytes
 * pin those defaults too.
 */
#include "protocol/PacketCatalogue.h"

#include "protocol/Body.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using test::Body;
using test::read;
using test::written;

TEST(CGAskRolelistPacket, CarriesTheUserTheServerAndTheVersion)
{
    CGAskRolelistPacket packet;
    // 45 characters meet a field of 40 bytes: set keeps 39 and leaves the last byte for the
    // terminator.
    packet.m_userId.set(std::string(45, 'u'));
    packet.m_playerId = 0;
    packet.m_groupId = 3;
    packet.m_gameVersion.set("1.1.3");
    EXPECT_EQ(written(packet),
              Body().text(std::string(39, 'u'), 40).i32(0).i32(3).repeat(0, 56).text("1.1.3", 64).bytes());
}

TEST(CGCreateRolePacket, AThirtyTwoByteNameFillsItsFieldWithoutTerminator)
{
    CGCreateRolePacket packet;
    // Unlike set, setWhole gives up the terminator: 40 characters are cut to 32, which fill bytes
    // 44 to 75. A terminator would show as a zero in byte 75.
    packet.m_roleName.setWhole(std::string(40, 'r'));
    const std::vector<uint8_t> body = written(packet);
    ASSERT_EQ(body.size(), 80u);
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 44, body.begin() + 76), std::vector<uint8_t>(32, 'r'));
}

TEST(CGChatPacket, SendsOnlyTheWordsItHasCutTo127)
{
    CGChatPacket empty;
    empty.m_line.m_content.set("");
    // The words have a length byte in front and no padding, so an empty text costs that one byte:
    // 4 + 1 + 1 + 8 = 14 bytes in all.
    EXPECT_EQ(written(empty), Body().i32(-1).u8(0).u8(0).emptyGuid().bytes());

    CGChatPacket hello;
    hello.m_line.m_chatType = 2;
    hello.m_line.m_content.set("hello");
    hello.m_line.m_content.set("");
    EXPECT_EQ(written(hello), Body().i32(2).u8(5).text("hello", 5).u8(0).emptyGuid().bytes())
        << "an empty text leaves the words as they were";

    CGChatPacket longLine;
    longLine.m_line.m_content.set(std::string(200, 'w'));
    const std::vector<uint8_t> body = written(longLine);
    EXPECT_EQ(body.size(), 4u + 1 + 127 + 1 + 8);
    // The length byte must tell the length after the cut, 127, and not the 200 characters given,
    // or the fields behind the words would be read from the wrong place.
    EXPECT_EQ(body[4], 127);
}

TEST(CGMoveItemPacket, WithoutADestinationItemSendsEmptyFields)
{
    CGMoveItemPacket packet;
    packet.m_sourceContainerType = 0;
    packet.m_sourcePos = 3;
    packet.m_sourceGuid = X_GUID(9);
    // Nothing chosen is sent as all ones, not as zeros: 0xFF for the container, -1 for the
    // position and 16 bytes of 0xFF, the length of two empty identifiers. A zero would name a real
    // container and position, as the source's container 0 shows.
    EXPECT_EQ(written(packet), Body().u8(0).i16(3).i64(9).u8(0xFF).i16(-1).repeat(0xFF, 16).bytes());
}

TEST(Requests, WithConditionalFieldsSendThemOnlyWhenAsked)
{
    CGBoxItemOpenPacket box;
    box.m_boxType = 2;
    EXPECT_EQ(written(box), (std::vector<uint8_t>{0, 0, 0, 0, 2, 0, 0, 0}));

    CGRecruitHeroPacket recruit;
    recruit.m_recruitType = 1;
    recruit.m_heroPos = 4;
    // The position is set but stays behind for type 1, so the body is the four bytes of the type.
    // BY_HERO adds the position and an identifier, 4 + 4 + 8 = 16 bytes.
    EXPECT_EQ(written(recruit).size(), 4u);
    recruit.m_recruitType = CGRecruitHeroPacket::BY_HERO;
    EXPECT_EQ(written(recruit), Body().i32(2).i32(4).emptyGuid().bytes());

    CGWoodAskPacket revenge;
    revenge.m_optType = CGWoodAskPacket::Revenge;
    revenge.m_mailIndex = 3;
    revenge.m_robNum = 1;
    EXPECT_EQ(written(revenge), Body().i32s({5, 3, 1}).bytes());
    revenge.m_optType = CGWoodAskPacket::Enter;
    // m_mailIndex still holds 3 from above; the type alone decides that it is not sent.
    EXPECT_EQ(written(revenge), Body().i32s({0, 1}).bytes());

    SSAskFightCellCalcPacket calc;
    calc.m_kind = 1;
    EXPECT_EQ(written(calc).size(), 20u);
    calc.m_kind = FIGHT_CALC_WITH_VALUES;
    EXPECT_EQ(written(calc).size(), 24u);

    MGAskDataPacket ask;
    ask.m_queryType = 13;
    EXPECT_EQ(written(ask).size(), 12u);
    ask.m_queryType = 19;
    EXPECT_EQ(written(ask).size(), 12u + 4 + 156 + 4) << "the identifier does not travel";
}

TEST(Requests, WithListsRefuseEntriesBeyondCapacity)
{
    CGSellItemPacket sell;
    for (int index = 0; index < 512; ++index)
        ASSERT_TRUE(sell.AddItem(index, X_GUID(index), 1));
    // The refusal comes from the capacity: slots 0 to 511 are taken, and the entry at 512 must not
    // change the list.
    EXPECT_FALSE(sell.AddItem(512, X_GUID(1), 1));
    EXPECT_EQ(sell.m_items.size(), 512u);

    CGSetMatrixObjectPacket lineUp;
    for (int slot = 0; slot < 6; ++slot)
        ASSERT_TRUE(lineUp.AddHero(slot, X_GUID(slot)));
    EXPECT_FALSE(lineUp.AddHero(6, X_GUID(6)));

    CGAskSkillLevelUpPacket skill;
    // Seven are offered and five kept. The count at offset 12 and the length, 16 + 5 * 8 = 56,
    // must both speak of the five.
    for (int item = 0; item < 7; ++item)
        skill.AddItem(X_GUID(item));
    const std::vector<uint8_t> body = written(skill);
    EXPECT_EQ(body.size(), 16u + 5 * 8);
    EXPECT_EQ(body[12], 5);
}

TEST(CGEquipCompoundPacket, SendsEachMaterialsCountBeforeItsIdentifier)
{
    CGEquipCompoundPacket packet;
    packet.m_targetPos = 2;
    packet.m_targetGuid = X_GUID(8);
    packet.AddMaterial(4, X_GUID(9), 3);
    EXPECT_EQ(written(packet), Body().i32(2).i64(8).i32(1).i32(4).i32(3).i64(9).bytes());

    CGUseItemPacket use;
    // The same three arguments as for AddMaterial, yet here the identifier goes before the count.
    // The two layouts must not be merged.
    use.AddItem(4, X_GUID(9), 3);
    EXPECT_EQ(written(use), Body().u8(0xFF).i32(1).i32(4).i64(9).i32(3).emptyGuid().bytes());
}

TEST(CGVIPMopUpPacket, WithoutSettersSendsAZeroTargetAndOne)
{
    CGVIPMopUpPacket packet;
    EXPECT_EQ(written(packet), Body().i32(0).i64(0).i32(1).bytes());
}

TEST(Replies, WithConditionalFieldsReadThemOnlyWhenSent)
{
    GCQuJingHuSongBroadPacket left;
    // The body ends after the identifier and the type, 8 + 4 = 12 bytes, and reading must succeed
    // without a convoy behind them. With Changed the convoy adds 72 bytes and makes it 84.
    ASSERT_TRUE(read(left, Body().i64(4).i32(GCQuJingHuSongBroadPacket::Left).bytes()));
    EXPECT_EQ(left.GetSize(), 12);
    GCQuJingHuSongBroadPacket changed;
    changed.m_type = GCQuJingHuSongBroadPacket::Changed;
    changed.m_convoy.m_journeyId = 6;
    GCQuJingHuSongBroadPacket back;
    ASSERT_TRUE(read(back, written(changed)));
    EXPECT_EQ(back.GetSize(), 84);
    EXPECT_EQ(back.m_convoy.m_journeyId, 6);

    GCWoodRetRobObjPacket rob;
    rob.m_robCount = 2;
    EXPECT_EQ(written(rob).size(), 765u);

    GMGMLogInfoPacket log;
    log.m_records.add({.m_valueCount = 1});
    EXPECT_EQ(written(log).size(), 8u + 3598);
}

} // namespace
} // namespace zelt
