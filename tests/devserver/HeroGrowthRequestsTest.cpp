#include "GameWorldFixture.h"

#include "protocol/packets/Hero.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"

#include <algorithm>
#include <numeric>

namespace zelt::devserver {
namespace {

constexpr int32_t RESIN = 12030000; // a new role holds two, one stack
constexpr int32_t TONIC = 12021003; // a new role holds one

/// The first evolution of the starter takes the new role's two resin and nothing else.
class HeroGrowthRequests : public GameWorldFixture {
protected:
    HeroGrowthRequests()
    {
        stopServer();
        writeTable("CommonItem.tab", 23, {1, 2, 3, 4, 5},
                   {{{0, std::to_string(RESIN)}, {14, "99"}}, {{0, std::to_string(TONIC)}, {14, "99"}}});
        std::vector<int> lists(20);
        std::iota(lists.begin(), lists.end(), 1);
        writeTable("HeroColorItem.tab", 21, lists,
                   {{{0, std::to_string(STARTER)}, {1, std::to_string(RESIN)}, {2, "2"}}});
        // grow rate, level to evolve, -, gold, level cap
        writeTable("HeroColorToCost.tab", 8, {2, 7},
                   {{{0, "0"}, {1, "1"}, {3, "100"}, {4, "30"}}, {{0, "1"}, {1, "18"}, {3, "200"}, {4, "38"}}});
        startServer();
    }
};

std::vector<PlacedItem> commonItemsOf(GameClient& client)
{
    CGAskItemListPacket ask;
    ask.m_value = 0;
    client.send(ask);
    const auto list = client.take<GCNewItemListPacket>();
    return list ? std::vector<PlacedItem>(list->m_items.begin(), list->m_items.end()) : std::vector<PlacedItem>{};
}

// The client's list of a container only adds and replaces, so a stack spent to its last piece must be deleted
// on its own, or the client goes on showing what it held.
TEST_F(HeroGrowthRequests, AnEvolutionThatSpendsAWholeStackDeletesItBeforeTheList)
{
    auto client = loggedIn("10001");
    const std::vector<PlacedItem> bag = commonItemsOf(*client);
    const auto resin = std::ranges::find(bag, RESIN, [](const PlacedItem& item) { return item.m_item.m_tableId; });
    ASSERT_NE(resin, bag.end());
    ASSERT_EQ(resin->m_item.m_count, 2);
    CGAskHeroListPacket roster;
    roster.m_containerType = 0;
    client->send(roster);
    const auto heroes = client->take<GCNewHeroListPacket>();
    ASSERT_TRUE(heroes && !heroes->m_heroes.empty());

    CGUpgrateHeroPacket evolve;
    evolve.m_heroGuid = heroes->m_heroes[0].m_hero.m_guid;
    client->send(evolve);
    const auto gone = client->take<GCItemDeletePacket>();
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->m_containerType, 0);
    EXPECT_EQ(std::vector(gone->m_items.begin(), gone->m_items.end()),
              (std::vector<ItemPosition>{{resin->m_pos, resin->m_item.m_guid}}))
        << "only the resin is spent; the tonic stays";
    const auto list = client->take<GCNewItemListPacket>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_items.size(), 1u);
    EXPECT_EQ(list->m_items[0].m_item.m_tableId, TONIC);
}

TEST_F(HeroGrowthRequests, KeepingARollEqualToTheKeptValuesIsAnsweredAndRefusesNothing)
{
    auto player = loggedIn("trainer");
    CGAskHeroListPacket ask;
    ask.m_containerType = 0;
    player->send(ask);
    const auto roster = player->take<GCNewHeroListPacket>();
    ASSERT_TRUE(roster && !roster->m_heroes.empty());
    CGTrainHeroPacket keep;
    keep.m_heroPos = roster->m_heroes[0].m_pos;
    keep.m_heroGuid = roster->m_heroes[0].m_hero.m_guid;
    keep.m_trainType = 4;
    player->send(keep);
    EXPECT_TRUE(player->take<GCTimePacket>()) << "the answer to a keep that changes nothing";
}

} // namespace
} // namespace zelt::devserver
