/*
 * Checks the arena state filled from the server's reply: ranks, opponents, top list, counts,
 * cool-downs and the wording of the rank gift. The reply counts ranks from 0 and times in seconds,
 * while the getters give ranks from 1 and milliseconds. Tick then runs the cool-downs down to
 * zero. The lists are copies that survive the packet, and a later reply replaces them.
 */
#include "model/SportsData.h"

#include "Tables.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelt {
namespace {

using testing::Tables;

// Without ids each of the six places holds -1, which means no hero.
ArenaMember member(int rank, std::string_view name, std::array<int32_t, 6> heroes = {-1, -1, -1, -1, -1, -1})
{
    ArenaMember m;
    m.m_rank = rank;
    m.m_name.set(name);
    m.m_heroIds = heroes;
    return m;
}

TEST(SportsDataTest, BuildsBothListsFromItsOwnCopyOfTheReply)
{
    SportsData arena;
    arena.Initial();
    // Before any reply the rank is -1, which differs from the 1 shown for a server rank of 0.
    EXPECT_EQ(arena.GetRank(), -1);

    auto reply = std::make_unique<GCArenaAskEnterRetPacket>();
    reply->m_rank = 0;
    reply->m_members.add(member(4, "Cato", {-1, 1001, -1, 1002, -1, -1}));
    reply->m_rankMembers.add(member(0, "Dara"));
    reply->m_rankMembers.add(member(1, "Eno"));
    reply->m_challengesRemaining = 5;
    arena.OnServerData(reply.get());
    // A null reply is ignored; what the reply before it set must still be there below.
    arena.OnServerData(nullptr);
    reply->CleanUp(); // the pooled packet is reused for the next reply
    reply.reset();

    EXPECT_EQ(arena.GetRank(), 1);
    EXPECT_EQ(arena.GetChallengeCountRemain(), 5);
    ASSERT_EQ(arena.getCompetitor().size(), 1u);
    const Competitor& cato = *arena.getCompetitor()[0];
    EXPECT_EQ(cato.getName(), "Cato");
    EXPECT_EQ(cato.getRank(), 5);
    ASSERT_EQ(cato.getHeros().size(), 2u);
    // The two used places, 1 and 3, are packed to indexes 0 and 1 in their order.
    EXPECT_EQ(cato.getHeros()[0].tableId, 1001);
    EXPECT_EQ(cato.getHeros()[1].tableId, 1002);
    ASSERT_EQ(arena.getTop10().size(), 2u);
    EXPECT_EQ(arena.getTop10()[1]->getName(), "Eno");

    GCArenaAskEnterRetPacket empty;
    arena.OnServerData(&empty);
    EXPECT_TRUE(arena.getCompetitor().empty());
    EXPECT_TRUE(arena.getTop10().empty());
}

TEST(SportsDataTest, CountsBothCoolDownsDownToZero)
{
    SportsData arena;
    arena.Initial();
    GCArenaAskEnterRetPacket reply;
    reply.m_welfareCd = 3;
    // A negative time is held at 0 and does not start below zero.
    reply.m_fightCd = -2;
    arena.OnServerData(&reply);
    EXPECT_EQ(arena.GetWelfareCD(), 3000);
    EXPECT_EQ(arena.GetFightCD(), 0);
    arena.Tick(1000);
    EXPECT_EQ(arena.GetWelfareCD(), 2000);
    // 2000 are left and 2500 pass, so the cool-down ends at 0.
    arena.Tick(2500);
    EXPECT_EQ(arena.GetWelfareCD(), 0);
    EXPECT_EQ(arena.GetFightCD(), 0);
}

TEST(SportsDataTest, ExtremeRanksAndTimesAreHeldToTheRange)
{
    // Adding 1 to MAX or multiplying it by 1000 would overflow an int. The rank therefore stays at
    // MAX, and the time is held to the largest whole second in milliseconds, 2147483000. Negative
    // times and counts become 0, while a negative rank is still only raised by 1.
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    struct Case {
        int rank, seconds, count;
        int shownRank, milliseconds, shownCount;
    };
    const Case cases[] = {
        {MAX, MAX, MAX, MAX, MAX / 1000 * 1000, MAX},
        {MIN, MIN, MIN, MIN + 1, 0, 0},
        {-1, -1, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SportsData arena;
        arena.Initial();
        GCArenaAskEnterRetPacket reply;
        reply.m_rank = c.rank;
        reply.m_welfareCd = c.seconds;
        reply.m_fightCd = c.seconds;
        reply.m_challengesRemaining = c.count;
        reply.m_winCount = c.count;
        reply.m_members.add(member(c.rank, "Cato"));
        arena.OnServerData(&reply);
        EXPECT_EQ(arena.GetRank(), c.shownRank) << c.rank;
        EXPECT_EQ(arena.getCompetitor()[0]->getRank(), c.shownRank) << c.rank;
        EXPECT_EQ(arena.GetWelfareCD(), c.milliseconds) << c.seconds;
        EXPECT_EQ(arena.GetChallengeCountRemain(), c.shownCount) << c.count;
        EXPECT_EQ(arena.GetWinCount(), c.shownCount) << c.count;
        // The largest unsigned step exceeds every cool-down an int can hold. Narrowed to int it
        // would be -1 and would add time.
        arena.Tick(4294967295u);
        EXPECT_EQ(arena.GetFightCD(), 0) << c.seconds;
    }
}

TEST(SportsDataTest, HoldsTheLastPrize)
{
    SportsData arena;
    arena.Initial();
    arena.SetPrizeExp(40);
    arena.SetPrizeGold(900);
    EXPECT_EQ(arena.GetPrizeExp(), 40);
    EXPECT_EQ(arena.GetPrizeGold(), 900);
}

TEST(SportsDataTest, WordsTheRankGift)
{
    Tables tables;
    // The gift's amounts are 500 and 20. The spaces inside the texts have to survive loading,
    // since they separate the words from the amounts in the finished line.
    tables.write("GiftPack.tab", "isiii", {"3\tGift\t0\t500\t20"});
    tables.write("Lang.tab", "isi", {"516\tGold \t1", "517\t jewels\t1", "518\t!\t1"});
    tables.load();
    SportsData arena;
    arena.Initial();
    GCArenaAskEnterRetPacket reply;
    reply.m_giftId = 3;
    arena.OnServerData(&reply);
    EXPECT_EQ(arena.GetAwards(), "Gold 500 jewels,20!");
    // Gift 4 has no row, so the wording becomes empty and does not keep that of gift 3.
    reply.m_giftId = 4;
    arena.OnServerData(&reply);
    EXPECT_EQ(arena.GetAwards(), "");
}

} // namespace
} // namespace zelt
