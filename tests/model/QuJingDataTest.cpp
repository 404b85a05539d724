/*
 * Checks the record of travellers on a journey and the choice of heroes for the player's own one.
 * Full lists and single broadcasts feed the same array of slots, in which a traveller is found by
 * guid and keeps its index until it arrives or leaves. Tick counts the remaining time down in
 * milliseconds and empties the slots of those who arrive, so a slot can be null and readers have
 * to check. For the hero choice, ids sent by the server decide which roster heroes qualify, and a
 * line-up is sent only when none is held. The level needed to set out is read from the
 * configuration table.
 */
#include "model/QuJingData.h"

#include "FakeRequests.h"
#include "ModelRig.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

// Takes seconds, as the packet does, while the getters answer in milliseconds: 30 here reads back
// as 30000. The name is built from the guid, so player 8 is "P8".
QuJingPackData traveller(uint64_t player, int seconds, int journey = 1)
{
    QuJingPackData record;
    record.m_player = X_GUID(player);
    record.m_playerName.set("P" + std::to_string(player));
    record.m_journeyId = journey;
    record.m_remainingSeconds = seconds;
    return record;
}

GCOpenQuJingUIPacket map(std::initializer_list<QuJingPackData> records)
{
    GCOpenQuJingUIPacket packet;
    for (const QuJingPackData& record : records)
        packet.m_convoys.add(record);
    return packet;
}

class QuJingDataTest : public ::testing::Test {
protected:
    // Runs once rig and journey both exist, so the tables are already in place when Initial is
    // called.
    QuJingDataTest() { journey.Initial(); }

    // Journey 1 lasts 100 seconds, from column 5. Row 8 of the configuration holds the level
    // needed, kept as text in column 2.
    testing::ModelRig rig{{TableText{"QuJing.tab", 6, {}, {{{0, "1"}, {5, "100"}}}},
                           TableText{"config.tab", 3, {{1, "STRING"}}, {{{0, "8"}, {2, "20"}}}}}};
    QuJingData journey;
};

TEST_F(QuJingDataTest, ATravellerListedAgainKeepsItsSlot)
{
    const GCOpenQuJingUIPacket first = map({traveller(7, 30), traveller(8, 40)});
    // This list leaves out 8 and names 7 last. It still drops nobody and reorders nothing: 7 stays
    // in slot 0 with its new time, 8 stays in slot 1, and 9 is appended.
    const GCOpenQuJingUIPacket second = map({traveller(9, 10), traveller(7, 50)});
    journey.SetQujingData(&first);
    journey.SetQujingData(&second);
    ASSERT_EQ(journey.getPlayers().size(), 3u);
    EXPECT_EQ(journey.getPlayers()[0]->getGuid().GetValue(), 7u);
    EXPECT_EQ(journey.getPlayers()[0]->getRemaining(), 50000);
    EXPECT_EQ(journey.getPlayers()[1]->getName(), "P8");
    EXPECT_EQ(journey.getPlayers()[2]->getGuid().GetValue(), 9u);
}

TEST_F(QuJingDataTest, ArrivedTravellersLeaveTheirSlotToTheNext)
{
    // A negative time is held at 0, yet the traveller stays listed until the next Tick removes it.
    const GCOpenQuJingUIPacket listed = map({traveller(7, 1), traveller(8, -5), traveller(9, 5)});
    journey.SetQujingData(&listed);
    EXPECT_EQ(journey.getPlayers()[1]->getRemaining(), 0);
    journey.Tick(1000);
    // The slot is emptied and not erased, otherwise traveller 9 would move from index 2 to index
    // 0.
    EXPECT_EQ(journey.getPlayers()[0], nullptr);
    EXPECT_EQ(journey.getPlayers()[1], nullptr);
    EXPECT_EQ(journey.getPlayers()[2]->getRemaining(), 4000);
    // The share is time left over total time: 4000 of 100000 milliseconds is 0.04.
    EXPECT_FLOAT_EQ(journey.getPlayers()[2]->getPerCent(), 0.04F);

    GCQuJingHuSongBroadPacket added;
    added.m_type = GCQuJingHuSongBroadPacket::Added;
    // Slots 0 and 1 are both free, and the newcomer takes the lowest.
    added.m_convoy = traveller(10, 20);
    journey.upDataQujingData(&added);
    int slot = -1;
    EXPECT_TRUE(journey.getPlayerSprite(journey.findPlayerDataByData(10), slot));
    EXPECT_EQ(slot, 0);

    journey.Tick(5000); // past the end: stops at 0 and leaves
    EXPECT_EQ(journey.getPlayers()[2], nullptr);
    // A null traveller is answered with false, and the slot is reset to -1 instead of keeping the
    // 0 found before.
    EXPECT_FALSE(journey.getPlayerSprite(nullptr, slot));
    EXPECT_EQ(slot, -1);
}

TEST_F(QuJingDataTest, BroadcastsChangeOrRemoveOnlyKnownTravellers)
{
    GCQuJingHuSongBroadPacket changed;
    changed.m_type = GCQuJingHuSongBroadPacket::Changed;
    changed.m_convoy = traveller(7, 30);
    // A change for a traveller who is not listed is ignored and does not add one.
    journey.upDataQujingData(&changed);
    EXPECT_TRUE(journey.getPlayers().empty());

    const GCOpenQuJingUIPacket listed = map({traveller(7, 30)});
    journey.SetQujingData(&listed);
    changed.m_convoy = traveller(7, 90, 2);
    journey.upDataQujingData(&changed);
    EXPECT_EQ(journey.findPlayerDataByData(7)->getRemaining(), 90000);
    // Without a total there is nothing to divide by, so the share is given as full.
    EXPECT_FLOAT_EQ(journey.findPlayerDataByData(7)->getPerCent(), 1.0F); // journey 2 has no row

    GCQuJingHuSongBroadPacket left;
    left.m_type = GCQuJingHuSongBroadPacket::Left;
    // A departure is identified by m_player; the convoy record is left at its defaults.
    left.m_player = X_GUID(7);
    journey.upDataQujingData(&left);
    EXPECT_EQ(journey.findPlayerDataByData(7), nullptr);
    EXPECT_EQ(journey.findPlayerDataByData(X_GUID::EMPTY), nullptr);
    EXPECT_EQ(journey.RemovePlayerDataByData(X_GUID::EMPTY), -1);
}

TEST_F(QuJingDataTest, OnlyTheFirstFiveIdsQualify)
{
    // Six ids arrive but the sixth, 44, is not taken. The 0 and -1 are among the first five and
    // still must not match, since they mark blanks.
    const int ids[] = {5, 16, 0, -1, 21, 44};
    journey.SetHeroTableID(ids);
    EXPECT_TRUE(journey.isInQuJingHeroTable(21));
    EXPECT_FALSE(journey.isInQuJingHeroTable(44));
    EXPECT_FALSE(journey.isInQuJingHeroTable(0));
    EXPECT_FALSE(journey.isInQuJingHeroTable(-1));
}

TEST_F(QuJingDataTest, SendsTheFirstSixQualifyingHeroesWhenTheServerHoldsNoLineUp)
{
    testing::FakeRequests requests;
    ObjectManager& objects = *rig.pool->getObjectManager();
    auto* self = dynamic_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
    ASSERT_NE(self, nullptr);
    self->SetHeroVectorSize(10, EM_HERO_CONTAINER_ROSTER);
    for (int position = 0; position < 9; ++position) {
        auto* hero = dynamic_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, 100 + position));
        // Guids run from 100 to 108, so position 4 is hero 104, and eight of the nine qualify.
        hero->SetTableID(position == 4 ? 99 : 5); // one hero does not qualify
        self->Add_Hero(position, EM_HERO_CONTAINER_ROSTER, hero, 0);
    }
    const int ids[] = {5, 0, 0, 0, 0, 0};
    journey.SetHeroTableID(ids);

    // One valid guid is enough to count as a held line-up, so the next call must send nothing.
    const X_GUID set[6] = {X_GUID(100), X_GUID(), X_GUID(), X_GUID(), X_GUID(), X_GUID()};
    journey.SetHeroGuid(set);
    journey.autoHeroMatrix();
    EXPECT_TRUE(requests.sent.empty());

    auto* gained = dynamic_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, 300));
    gained->SetTableID(5);
    // Once a qualifying hero is reported, the same call does send. It walks the roster in order
    // and skips 104, which gives 100 to 103, then 105 and 106. Hero 300 was never put in a
    // container and is not among the eight counted.
    journey.HandlerNewHero(gained);
    journey.autoHeroMatrix();
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"line-up 100 101 102 103 105 106"}));
    EXPECT_EQ(journey.getQuJingHeros().size(), 8u);
    EXPECT_TRUE(journey.IsCanQujing());
}

TEST(QuJingLevelTest, TheLevelNeededComesFromTheConfiguration)
{
    // The limit is inclusive: with 20 configured, level 19 is refused and 20 allowed. A value of 0
    // or less and a missing row all mean that no level is needed.
    const struct {
        const char* configured; // nullptr: no row
        int level;
        bool allowed;
        int need;
    } cases[] = {
        {"20", 19, false, 20}, {"20", 20, true, 20}, {"0", 1, true, 0}, {"-1", 1, true, 0}, {nullptr, 1, true, 0}};
    for (const auto& c : cases) {
        TableText config{"config.tab", 3, {{1, "STRING"}}, {}};
        if (c.configured)
            config.rows.push_back({{0, "8"}, {2, c.configured}});
        // The tables are handed over when the rig is built, so each case needs a rig of its own.
        testing::ModelRig rig{{config}};
        QuJingData journey;
        journey.Initial();
        // Starts at -1 to show that even the refused call writes its output.
        int need = -1;
        EXPECT_FALSE(journey.IsCanQujingForLevel(need)); // no player yet
        EXPECT_EQ(need, 0);
        auto* self = dynamic_cast<ObjectSelf*>(rig.pool->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1));
        self->playerData()->SetLevel(static_cast<int16_t>(c.level));
        EXPECT_EQ(journey.IsCanQujingForLevel(need), c.allowed) << (c.configured ? c.configured : "none");
        EXPECT_EQ(need, c.need);
    }
}

} // namespace
} // namespace zelt
