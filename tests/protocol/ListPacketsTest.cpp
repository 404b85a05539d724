/*
 * Checks packets that carry lists: which counts they refuse, where the count sits and how each
 * entry is laid out. A table of cases drives the refusal test, with make() supplying a new packet
 * and count() building a body whose count is out of range. The other tests fill a packet, write it
 * and look at fixed offsets, or read a hand-made body and look at the fields. Offsets are written
 * as the bytes ahead of the entries plus the place inside an entry, so a changed header or record
 * shows up as a shifted value.
 */
#include "protocol/PacketCatalogue.h"

#include "protocol/Body.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelt {
namespace {

using test::Body;
using test::read;
using test::written;

// A received list whose count is negative or above its capacity is refused at the count, before any entry moves.
struct CountCase {
    // Printed when a check fails, since the cases share one loop.
    const char* name;
    std::function<std::unique_ptr<Packet>()> make;
    Body before; // the fields ahead of the count
    // Width of the count on the wire, 1 or 4; it also tells how far the reader gets before it
    // refuses.
    int countBytes;
    // The largest count the list accepts; the test tries one more than this.
    int64_t capacity;
};

// Gives a maker rather than a packet, so each bad count meets a new object and not one left half
// filled by an earlier refusal.
template <class P>
std::function<std::unique_ptr<Packet>()> make()
{
    return [] { return std::make_unique<P>(); };
}

// Puts the count after the leading fields and 64 zero bytes behind it. With bytes still to read, a
// list that wrongly went on to its entries would move the offset past the count.
Body count(Body before, int bytes, int64_t value)
{
    if (bytes == 1)
        before.u8(static_cast<uint8_t>(value));
    else
        before.i32(static_cast<int32_t>(value));
    return before.repeat(0, 64);
}

TEST(ReceivedLists, RefuseCountsTheyCannotHold)
{
    // An empty `before` means the count is the packet's first field. Body's methods return an
    // lvalue reference, so std::move is what lets the finished body be moved out of the temporary
    // instead of copied.
    const std::vector<CountCase> cases = {
        {"item list", make<GCNewItemListPacket>(), std::move(Body().emptyGuid().u8(0).i32(0)), 4, 512},
        {"item delete", make<GCItemDeletePacket>(), std::move(Body().u8(0)), 4, 512},
        {"item notify", make<GCItemListNotifyPacket>(), {}, 4, 512},
        {"box open", make<GCBoxItemOpenPacket>(), {}, 4, 512},
        {"manufacture list", make<GCEquipManufactureListPacket>(), {}, 4, 512},
        {"hero list", make<GCNewHeroListPacket>(), std::move(Body().emptyGuid().u8(0).i32(0)), 1, 128},
        {"hero delete", make<GCHeroDeletePacket>(), std::move(Body().u8(0)), 1, 128},
        {"hero move", make<GCHeroPosChangePacket>(), std::move(Body().u8(0).u8(0)), 4, 3},
        {"decompose", make<GCDecomposeHeroPacket>(), std::move(Body().i32(0)), 4, 512},
        {"stage list", make<GCRetCopySceneListPacket>(), std::move(Body().i32(0)), 4, 50},
        {"stage update", make<GCUpdateCopyScenePacket>(), std::move(Body().i32s({0, 0}).repeat(0, 3).i32s({0, 0, 0})),
         4, 512},
        {"mail box", make<GCMailOpenPacket>(), std::move(Body().emptyGuid()), 4, 100},
        {"arena", make<GCArenaAskEnterRetPacket>(), std::move(Body().repeat(0, 7 * 4)), 4, 10},
        {"activities", make<GCHuoDongListPacket>(), std::move(Body().i32s({0, 0})), 4, 128},
        {"achievements", make<GCRetAchievementPacket>(), {}, 4, 512},
        {"missions", make<GCMissionListPacket>(), {}, 4, 256},
        {"journeys", make<GCOpenQuJingUIPacket>(), {}, 4, 512},
        {"escort list", make<GCRequestEscortListPacket>(), std::move(Body().i32(0)), 4, 10},
        {"fight attackers", make<GCFightInfoPacket>(), {}, 4, 6},
        {"rob targets", make<GCWoodRetRobObjPacket>(), std::move(Body().repeat(0, 760).u8(0)), 4, 5},
    };
    for (const CountCase& c : cases) {
        // For the item list these are 513 and -1, for the hero list just 129.
        for (int64_t bad : {c.capacity + 1, int64_t{-1}}) {
            if (c.countBytes == 1 && bad < 0)
                continue; // an unsigned byte cannot be negative
            auto packet = c.make();
            // A copy, not a reference: bytes() refers into the Body that count() returns, which is
            // gone after this statement.
            const std::vector<uint8_t> body = count(c.before, c.countBytes, bad).bytes();
            Wire wire = Wire::reading(body);
            EXPECT_FALSE(packet->Fill(wire)) << c.name << " with count " << bad;
            // For the hero list, 13 bytes ahead and a one-byte count put the stop at 14.
            EXPECT_EQ(wire.offset(), c.before.size() + c.countBytes) << c.name << ": refused at its count";
        }
    }
}

TEST(ReceivedLists, AChatLineRefusesALengthOrFaceCountBeyondItsFields)
{
    // The text and the faces are as long as their counts say, even when those are too large, so a
    // refused line is never short of bytes. Each face takes two bytes.
    const auto line = [](uint8_t length, uint8_t faces) {
        Body body;
        body.i32(1).u8(length).repeat('x', length).u8(faces).repeat(0, 2 * faces).emptyGuid().text("", 32);
        return body.bytes();
    };
    GCChatPacket packet;
    // Both limits at once, 127 characters and 10 faces, are still accepted; the two lines below
    // each go one past a single limit.
    ASSERT_TRUE(read(packet, line(127, 10)));
    EXPECT_EQ(packet.m_line.m_content.view(), std::string(127, 'x'));
    EXPECT_FALSE(read(packet, line(128, 0)));
    EXPECT_FALSE(read(packet, line(3, 11)));
}

TEST(GCNewHeroListPacket, EachHeroCarriesItsRecordThenItsPosition)
{
    GCNewHeroListPacket list;
    for (int16_t pos : {4, 9}) {
        PlacedHero hero;
        hero.m_hero.m_tableId = pos * 10;
        hero.m_pos = pos;
        ASSERT_TRUE(list.m_heroes.add(hero));
    }
    const std::vector<uint8_t> body = written(list);
    // 14 bytes up to and including the count, then two entries of 204 bytes of record and 2 of
    // position: 14 + 2 * 206.
    ASSERT_EQ(body.size(), 426u);
    EXPECT_EQ(body[13], 2) << "the count is one byte";
    // The id sits 16 bytes into the record; 4 * 10 fits its low byte, so one byte is enough to
    // compare.
    EXPECT_EQ(body[14 + 16], 40) << "the first record's table id";
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 14 + 204, body.begin() + 14 + 206), Body().i16(4).bytes());

    GCNewHeroListPacket back;
    ASSERT_TRUE(read(back, body));
    EXPECT_EQ(back.m_heroes[1].m_pos, 9);
    EXPECT_EQ(back.m_heroes[1].m_hero.m_tableId, 90);
}

TEST(GCNewHeroListPacket, AFullListFitsItsFactoryLimit)
{
    GCNewHeroListPacket list;
    PlacedHero hero;
    // Two skills per hero, since a hero without them would make the list shorter than it can get.
    hero.m_hero.m_skills.add(1);
    hero.m_hero.m_skills.add(2);
    while (list.m_heroes.add(hero)) {
    }
    EXPECT_EQ(list.m_heroes.size(), 128u);
    // Less the 14 bytes ahead of the entries, the limit leaves 27398 for 128 heroes, or 214 each:
    // 8 more than the 206 of a hero without skills.
    EXPECT_LE(written(list).size(), 27412u);
}

TEST(ListsWithFieldsBetweenCountAndEntries, KeepTheirOrder)
{
    GCHuoDongListPacket activities;
    // The count is the third value, 1, and 77 stands between it and the only entry.
    ASSERT_TRUE(read(activities, Body().i32s({3, 1230, 1, 77, 5, 1, -1}).bytes()));
    EXPECT_EQ(activities.m_huoDongData, 77);
    EXPECT_EQ(activities.m_huoDongs[0], (HuoDongState{5, 1, -1}));
    // With a count of 0 the value after it is still sent, so it must be read whether or not
    // entries follow.
    GCHuoDongListPacket none;
    ASSERT_TRUE(read(none, Body().i32s({3, 1230, 0, 77}).bytes()));
    EXPECT_EQ(none.m_huoDongData, 77);

    GCUpdateCopyScenePacket stage;
    Body body;
    body.i32s({11, 2}).u8(1).u8(3).u8(0).i32s({100, 5, 40}).i32(1).i32(8).i32s({12000001, 2}).i32(0);
    ASSERT_TRUE(read(stage, body.bytes()));
    // 35 bytes are there even without awards; the one item adds an id and a number, 8 bytes.
    EXPECT_EQ(stage.GetSize(), 35 + 8);
    EXPECT_EQ(stage.m_awardHumanExp, 40);
    EXPECT_EQ(stage.m_point, 8);
    EXPECT_EQ(stage.m_awardItems[0].m_itemId, 12000001);

    CGUpGrowRateHeroPacket rankUp;
    rankUp.m_targetPos = 1;
    rankUp.m_targetGuid = X_GUID(5);
    rankUp.m_materialType = CGUpGrowRateHeroPacket::Heroes;
    rankUp.AddMaterial(2, X_GUID(6));
    rankUp.AddMaterial(3, X_GUID(7));
    // Each AddMaterial() call ends up as 16 bytes: its first argument, the guid and a -1 that the
    // call did not set.
    EXPECT_EQ(written(rankUp), Body().i32(1).i64(5).i32(2).i32(0).i32(2).i64(6).i32(-1).i32(3).i64(7).i32(-1).bytes());
}

TEST(GCMailOpenPacket, CarriesTheBoxAndEachMailWhole)
{
    GCMailOpenPacket packet;
    Mail mail;
    mail.m_index = 12;
    // Longer than the field on purpose: set() keeps 63 characters, so the 64th byte stays zero.
    mail.m_title.set(std::string(100, 't'));
    mail.m_attackerLow = 3;
    packet.m_mailBox.m_mails.add(mail);
    const std::vector<uint8_t> body = written(packet);
    // 8 bytes of guid and a 4-byte count lead to the first mail at 12, which leaves 404 for the
    // mail.
    ASSERT_EQ(body.size(), 416u);
    EXPECT_EQ(body[12], 12);
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 12 + 60, body.begin() + 12 + 124),
              Body().text(std::string(63, 't'), 64).bytes());
    EXPECT_EQ(body[12 + 388], 3) << "the attacker's low word";
}

TEST(ArenaMember, SendsTheRankAfterTheLevelAndTheVipLevelLast)
{
    GCArenaAskEnterRetPacket arena;
    ArenaMember member;
    member.m_rank = 3;
    member.m_vipLevel = 5;
    // Unlike a text stored with set(), this one may fill all 32 bytes and leave no zero at the
    // end.
    member.m_name.setWhole(std::string(32, 'n'));
    arena.m_members.add(member);
    const std::vector<uint8_t> body = written(arena);
    ASSERT_EQ(body.size(), 36u + 140u);
    // Seven int32 and the count come first, 32 bytes; the last 4 of the 36 follow the members.
    const auto record = body.begin() + 32;
    EXPECT_EQ(std::vector<uint8_t>(record + 8, record + 40), std::vector<uint8_t>(32, 'n')) << "no terminator";
    EXPECT_EQ(std::vector<uint8_t>(record + 44, record + 48), Body().i32(3).bytes());
    EXPECT_EQ(std::vector<uint8_t>(record + 136, record + 140), Body().i32(5).bytes());

    GCArenaAskEnterRetPacket back;
    ASSERT_TRUE(read(back, body));
    EXPECT_EQ(back.m_members[0], member);
}

TEST(GCRequestEscortListPacket, TenMembersAre1288Bytes)
{
    GCRequestEscortListPacket list;
    EscortMember member;
    member.m_vipLevel = 2;
    while (list.m_members.add(member)) {
    }
    const std::vector<uint8_t> body = written(list);
    // 8 bytes ahead and ten members of 128, with the VIP level in the last four bytes of each.
    ASSERT_EQ(body.size(), 1288u);
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 8 + 124, body.begin() + 8 + 128), Body().i32(2).bytes());
}

TEST(GCStairMonsterGroupPacket, FollowsItsFieldsTo204Bytes)
{
    GCStairMonsterGroupPacket packet;
    Body expected;
    // An int32 of -1 and an empty guid both consist of 0xFF bytes, so runs of them stand for the
    // defaults here.
    expected.repeat(0xFF, 7 * 4);
    for (int group = 0; group < 3; ++group)
        expected.repeat(0xFF, 24).repeat(0, 24).repeat(0xFF, 8);
    // 28 bytes ahead, three groups of 56 and these 8 make 204.
    expected.repeat(0xFF, 8);
    EXPECT_EQ(written(packet), expected.bytes());
}

} // namespace
} // namespace zelt
