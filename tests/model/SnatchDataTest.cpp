/*
 * Checks the list of convoys that can be plundered, built from the server's reply. A reply
 * replaces both the full list and the top list, and the entries copy what they need, so they
 * outlive the packet. The member count and the plunder count follow rules of their own when the
 * list comes back empty.
 */
#include "model/SnatchData.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// A hero id of -1 marks an empty place among the six.
EscortMember convoy(std::string_view name, std::array<int32_t, 6> heroes)
{
    EscortMember m;
    m.m_name.set(name);
    m.m_heroIds = heroes;
    m.m_plunderMoney = 300;
    return m;
}

TEST(SnatchDataTest, ListsTheConvoysFromItsOwnCopyOfTheReply)
{
    SnatchData plunder;
    plunder.Initial();
    auto reply = std::make_unique<GCRequestEscortListPacket>();
    reply->m_plunderCount = 3;
    reply->m_members.add(convoy("Fen", {5, -1, 44, -1, -1, -1}));
    reply->m_members.add(convoy("Gil", {-1, -1, -1, -1, -1, -1}));
    plunder.OnServerData(reply.get());
    // Cleaning and freeing the packet before the checks exposes any entry that still points into
    // it.
    reply->CleanUp();
    reply.reset();

    ASSERT_EQ(plunder.getCompetitor().size(), 2u);
    ASSERT_EQ(plunder.getTop10().size(), 2u);
    const SnatchCompetitor& fen = *plunder.getCompetitor()[0];
    EXPECT_EQ(fen.getName(), "Fen");
    EXPECT_EQ(fen.getSuccMoney(), 300);
    ASSERT_EQ(fen.getHeros().size(), 2u);
    // Empty places are dropped, so hero 44 moves from place 2 to index 1.
    EXPECT_EQ(fen.getHeros()[1].tableId, 44);
    EXPECT_TRUE(plunder.getCompetitor()[1]->getHeros().empty());
    EXPECT_EQ(plunder.GetMemberNum(), 2);
    EXPECT_EQ(plunder.GetPlunderCount(), 3);
}

TEST(SnatchDataTest, AnEmptyListKeepsTheMemberCountAndTakesThePlunderCount)
{
    SnatchData plunder;
    plunder.Initial();
    GCRequestEscortListPacket reply;
    reply.m_plunderCount = 2;
    reply.m_members.add(convoy("Fen", {5, -1, -1, -1, -1, -1}));
    plunder.OnServerData(&reply);

    GCRequestEscortListPacket empty;
    // A negative count is held at 0. The null reply after it changes nothing.
    empty.m_plunderCount = -1;
    plunder.OnServerData(&empty);
    plunder.OnServerData(nullptr);
    EXPECT_TRUE(plunder.getCompetitor().empty());
    EXPECT_TRUE(plunder.getTop10().empty());
    // Still the 1 from the first reply, although both lists are empty by now.
    EXPECT_EQ(plunder.GetMemberNum(), 1);
    EXPECT_EQ(plunder.GetPlunderCount(), 0);
}

} // namespace
} // namespace zelt
