/*
 * Plays the other game features against a running server: a test sends a request, checks the
 * reply, and often logs in again or restarts the server to see that the change was stored. Where
 * the protocol is not enough, a test works on the game world directly, edits a stored role while
 * the server is stopped, or locks the store from outside. The last test needs no game world and
 * sets up two servers of its own.
 */
#include "GameWorldFixture.h"

#include "devserver/RoleItems.h"
#include "devserver/RoleStore.h"
#include "devserver/StageRules.h"

#include "protocol/packets/Activity.h"
#include "protocol/packets/Announcement.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace zelt::devserver {
namespace {

using Features = GameWorldFixture;

/// The bits of an attribute message, in order.
std::vector<int> bitsOf(const GCRetHumanDetailAttrPacket& attributes)
{
    // Tests compare the whole list of bits, so a field that is sent without need fails just like a
    // missing one.
    std::vector<int> bits;
    for (int bit = 0; bit < 64; ++bit)
        if (attributes.m_mask.isSetBit(bit))
            bits.push_back(bit);
    return bits;
}

GCRetHumanDetailAttrPacket attributesOf(GameClient& client)
{
    CGAskHumanDetailAttrPacket ask;
    client.send(ask);
    // Without an answer the caller gets a default-made packet, so the failure shows in its own
    // comparisons.
    return client.take<GCRetHumanDetailAttrPacket>().value_or(GCRetHumanDetailAttrPacket{});
}

std::vector<PlacedHero> rosterOf(GameClient& client)
{
    CGAskHeroListPacket ask;
    ask.m_containerType = 0;
    client.send(ask);
    const auto roster = client.take<GCNewHeroListPacket>();
    return roster ? std::vector<PlacedHero>(roster->m_heroes.begin(), roster->m_heroes.end())
                  : std::vector<PlacedHero>{};
}

int32_t resultOf(GameClient& client)
{
    const auto result = client.take<GCGameResultPacket>();
    return result ? result->m_resultId : -1;
}

TEST_F(Features, ActionPointsAreBoughtAtTheNextPurchasesPriceAndLevel)
{
    CGBuyActionPointPacket buy;
    auto newcomer = loggedIn("10001");
    newcomer->send(buy);
    EXPECT_EQ(resultOf(*newcomer), 2) << "a new role's stone is short of the price";

    auto veteran = loggedIn("veteran");
    const auto before = attributesOf(*veteran);
    veteran->send(buy);
    const auto bought = veteran->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(bought);
    // The exact list matters: the purchase tells what it changed and leaves the other attributes
    // out.
    EXPECT_EQ(bitsOf(*bought), (std::vector<int>{5, 8, 24, 44, 45})) << "the level is not sent again";
    EXPECT_EQ(bought->m_stone, before.m_stone - FIRST_PURCHASE_PRICE);
    EXPECT_EQ(bought->m_actionPoint, before.m_actionPoint + PURCHASE_POINTS);
    EXPECT_EQ(bought->m_buyActionPointCount, 1);
    veteran->send(buy);
    EXPECT_EQ(resultOf(*veteran), 588) << "the second purchase needs a higher level";

    // The first connection is closed before the next login, so the values read afterwards have
    // outlived it.
    veteran.reset();
    veteran = loggedIn("veteran");
    EXPECT_EQ(attributesOf(*veteran).m_stone, bought->m_stone) << "kept before it was told";
}

TEST_F(Features, AChangeThatCannotBeKeptIsNeitherToldNorKept)
{
    auto veteran = loggedIn("veteran");
    const auto before = attributesOf(*veteran);
    // Another writer holds the store, so the purchase cannot be written.
    sqlite3* store = nullptr;
    ASSERT_EQ(sqlite3_open((root + "/data/roles.sqlite").c_str(), &store), SQLITE_OK);
    // An exclusive transaction keeps other connections to the same database from writing until it
    // ends, so the server's save fails while the purchase is handled.
    ASSERT_EQ(sqlite3_exec(store, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    CGBuyActionPointPacket buy;
    veteran->send(buy);
    EXPECT_EQ(resultOf(*veteran), 55);
    // The lock is released before the attributes are asked for again. They are asked for on the
    // same connection, so the server must have dropped the purchase from the role it works with,
    // too.
    sqlite3_exec(store, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(store);
    const auto after = attributesOf(*veteran);
    EXPECT_EQ(after.m_stone, before.m_stone);
    EXPECT_EQ(after.m_buyActionPointCount, before.m_buyActionPointCount);
}

TEST_F(Features, ALineUpNamesOnlyOwnHeroesOnceEach)
{
    auto client = loggedIn("veteran");
    const auto heroes = rosterOf(*client);
    ASSERT_GE(heroes.size(), 2U);
    const X_GUID first = heroes[0].m_hero.m_guid;
    const X_GUID second = heroes[1].m_hero.m_guid;
    // A second player supplies a hero that does exist but belongs to another role.
    const auto stranger = loggedIn("10001");
    const X_GUID foreign = rosterOf(*stranger)[0].m_hero.m_guid;

    // Each row breaks one rule. Slots count from 0, so 6 is the first one past the end.
    const struct {
        const char* what;
        std::vector<LineUpEntry> entries;
    } refused[] = {
        {"no hero", {}},
        {"another player's hero", {{0, first}, {1, foreign}}},
        {"one hero twice", {{0, first}, {1, first}}},
        {"one slot twice", {{0, first}, {0, second}}},
        {"a slot past the sixth", {{6, first}}},
    };
    for (const auto& [what, entries] : refused) {
        CGSetMatrixObjectPacket set;
        for (const LineUpEntry& entry : entries)
            set.AddHero(entry.m_slot, entry.m_guid);
        client->send(set);
        EXPECT_EQ(resultOf(*client), 2006) << what;
    }

    CGSetMatrixObjectPacket set;
    set.AddHero(2, first);
    set.AddHero(0, second);
    client->send(set);
    const auto changed = client->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(changed);
    EXPECT_EQ(bitsOf(*changed), std::vector<int>{12});
    // The slot number decides the place, not the order of the entries: the hero added first stands
    // in place 2 and the one added second in place 0.
    const std::array<X_GUID, 6> expected{second, X_GUID(), first, X_GUID(), X_GUID(), X_GUID()};
    EXPECT_EQ(changed->m_fightHeroes, expected);
    client.reset();
    client = loggedIn("veteran");
    EXPECT_EQ(attributesOf(*client).m_fightHeroes, expected);

    // The sixth place is taken too, as the request carries it: the client puts its goddess hero into a place that
    // the player's five picks left empty.
    CGSetMatrixObjectPacket last;
    last.AddHero(0, first);
    last.AddHero(5, second);
    client->send(last);
    const auto taken = client->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(taken);
    // A request replaces the whole line-up: the hero that stood in place 2 is now in place 0, and
    // place 2 is empty.
    EXPECT_EQ(taken->m_fightHeroes, (std::array<X_GUID, 6>{first, X_GUID(), X_GUID(), X_GUID(), X_GUID(), second}));
}

TEST_F(Features, AGiftCodeGivesItsPackOncePerRole)
{
    // The same request serves for the first use, for the repeat after the restart and for the
    // other role.
    CGGetGiftpackCardPacket redeem;
    redeem.m_type = 1;
    redeem.m_cardSerial.set(GIFT_CODE);
    {
        auto client = loggedIn("10001");
        const auto before = attributesOf(*client);
        client->send(redeem);
        // The items come before what names them; an id the tables do not know is left out.
        const auto common = client->take<GCNewItemListPacket>();
        const auto equipment = client->take<GCNewItemListPacket>();
        ASSERT_TRUE(common && equipment);
        ASSERT_EQ(common->m_items.size(), 1U);
        EXPECT_EQ(common->m_items[0].m_item.m_tableId, 12000001);
        EXPECT_EQ(common->m_items[0].m_item.m_count, 3);
        ASSERT_EQ(equipment->m_items.size(), 2U);
        // The two pieces must not share a place in the bag.
        EXPECT_NE(equipment->m_items[0].m_pos, equipment->m_items[1].m_pos);
        const auto given = client->take<GCRetHumanDetailAttrPacket>();
        ASSERT_TRUE(given);
        EXPECT_EQ(given->m_gold, before.m_gold + GIFT_VALUE);
        EXPECT_EQ(given->m_stone, before.m_stone + GIFT_VALUE);
        const auto result = client->take<GCGameResultPacket>();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->m_resultId, 204);
        EXPECT_EQ(result->m_param, 1) << "the pack, which the client shows";
    }
    // After a restart the server can know that the code was used only from what it stored.
    stopServer();
    startServer();
    auto client = loggedIn("10001");
    client->send(redeem);
    EXPECT_EQ(resultOf(*client), 206) << "used, also after a restart";
    // An unknown code gets the same answer as a used one.
    CGGetGiftpackCardPacket unknown;
    unknown.m_type = 1;
    unknown.m_cardSerial.set("NOPE");
    client->send(unknown);
    EXPECT_EQ(resultOf(*client), 206);
    auto other = loggedIn("10002");
    other->send(redeem);
    EXPECT_TRUE(other->take<GCNewItemListPacket>()) << "another role may use the code";
}

TEST_F(Features, ItemsFillTheirStacksFirstAndAFullBagTakesNothing)
{
    // This world has a database file of its own, so it stays clear of the store of the fixture's
    // server.
    GameWorld world(root + "/content", root + "/items.sqlite", 0);
    Role role;
    ASSERT_TRUE(giveItem(world, role, 12000001, 150));
    // The first 150 make stacks of 99 and 51. Of these 50, 48 fill the second stack up to 99 and
    // the last 2 open a third.
    ASSERT_TRUE(giveItem(world, role, 12000001, 50));
    std::vector<int> stacks;
    for (const PlacedItem& stack : role.m_commonItems)
        stacks.push_back(stack.m_item.m_count);
    EXPECT_EQ(stacks, (std::vector<int>{99, 99, 2})) << "the stack size of the table";
    // The result names the containers that changed: an empty set means that nothing was there to
    // give, while no value at all means that the items did not fit.
    EXPECT_EQ(giveItem(world, role, 999, 1), std::set<Role::Container>{}) << "no such item";

    // Pieces of equipment do not stack, so this leaves exactly one place free.
    for (int piece = 0; piece < Role::ITEM_CONTAINER_SIZE - 1; ++piece)
        ASSERT_TRUE(giveItem(world, role, 10000010, 1));
    const Role::Items full = role.m_equipment;
    // Two pieces need two places, so neither is given, and the one place left still takes the
    // single piece below.
    EXPECT_EQ(giveItem(world, role, 10000010, 2), std::nullopt);
    EXPECT_EQ(role.m_equipment.size(), full.size()) << "nothing given when not all fits";
    EXPECT_EQ(giveItem(world, role, 10000010, 1), std::set{Role::Equipment});
}

TEST_F(Features, StageListsShowOnlyChaptersReachedInTableOrder)
{
    const auto ask = [](GameClient& client, int32_t chapter) {
        CGAskCopySceneListPacket list;
        list.m_value = chapter;
        client.send(list);
    };
    auto newcomer = loggedIn("10001");
    ask(*newcomer, FIRST_CHAPTER);
    const auto opened = newcomer->take<GCRetCopySceneListPacket>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->m_groupId, FIRST_CHAPTER);
    ASSERT_EQ(opened->m_stages.size(), 1U);
    EXPECT_EQ(opened->m_stages[0], (StageState{FIRST_STAGE, 1, 0, 0}));
    // The last chapter has the lowest key but comes last.
    for (const int32_t closed : {SECOND_CHAPTER, 999}) {
        ask(*newcomer, closed);
        EXPECT_EQ(resultOf(*newcomer), 2005) << closed;
    }

    auto veteran = loggedIn("veteran");
    ask(*veteran, FIRST_CHAPTER);
    const auto cleared = veteran->take<GCRetCopySceneListPacket>();
    ASSERT_TRUE(cleared);
    ASSERT_EQ(cleared->m_stages.size(), 2U);
    EXPECT_EQ(cleared->m_stages[1].m_star, 5); // full stars, as the client counts them
    ask(*veteran, SECOND_CHAPTER);
    const auto next = veteran->take<GCRetCopySceneListPacket>();
    ASSERT_TRUE(next);
    // The veteran has finished the first chapter, so the second is open, but just with its first
    // stage.
    EXPECT_EQ(next->m_stages.size(), 1U);
}

TEST_F(Features, AStageListOnANewDayOfTheServersClockCountsTheChallengesFromZero)
{
    // Logging in once is enough to have the veteran's role in the store. The connection and the
    // server are closed before the role is edited there.
    loggedIn("veteran").reset();
    stopServer();
    {
        // Today the veteran has spent two of the first stage's challenges.
        RoleStore store(root + "/data/" + DevServer::ROLE_STORE);
        auto role = store.find("veteran");
        ASSERT_TRUE(role);
        role->stage(FIRST_STAGE)->m_challengeCount = 2;
        // The count holds for the day stored beside it, so both are set; the server compares that
        // day with its own clock.
        role->m_stageDay = StageRules::dayOf(std::chrono::system_clock::now());
        ASSERT_TRUE(store.save("veteran", *role));
    }
    const auto challengesOfFirstStage = [this] {
        auto client = loggedIn("veteran");
        CGAskCopySceneListPacket ask;
        ask.m_value = FIRST_CHAPTER;
        client->send(ask);
        const auto list = client->take<GCRetCopySceneListPacket>();
        // Without a list the result is -1, which differs from both expected counts.
        return list && list->m_stages.size() ? int(list->m_stages[0].m_challengeCount) : -1;
    };
    constexpr int64_t DAY = 24 * 60 * 60;
    // The server with today's clock runs first, so the count of 2 is read before a server of a
    // later day could reset it.
    for (const auto& [ahead, challenges] : {std::pair<int64_t, int>{0, 2}, {DAY, 0}}) {
        // A clock a full day ahead stands on the next day at whatever hour the test runs.
        startServer(ahead);
        EXPECT_EQ(challengesOfFirstStage(), challenges) << "clock ahead by " << ahead << " s";
        stopServer();
    }
}

TEST_F(Features, TheFurthestFinishedTutorialGroupIsKept)
{
    const auto finish = [](GameClient& client, int32_t group) {
        CGFreshGuidePacket done;
        done.m_value = group;
        client.send(done);
        // Every report is answered with the time, whether it is kept or not. Waiting for that
        // answer makes sure the server has handled one report before the next is sent.
        EXPECT_TRUE(client.take<GCTimePacket>()) << group;
    };
    {
        auto client = loggedIn("10001");
        finish(*client, 2);
        // Neither a lower group nor the unknown 99 may replace the 2 that was reached.
        finish(*client, 1);
        finish(*client, 99);
    }
    auto client = loggedIn("10001");
    EXPECT_EQ(attributesOf(*client).m_freshGuideGroup, 2);
}

TEST_F(Features, AnnouncementsReachEveryClientOnceEach)
{
    auto watcher = loggedIn("10001");
    CGRequestAnnounSystemPacket ask;
    watcher->send(ask);
    // The client has to ask for announcements, and the time is the answer when there is nothing to
    // tell.
    EXPECT_TRUE(watcher->take<GCTimePacket>()) << "nothing new";

    GameClient newcomer(port());
    askRoleList(newcomer, "10002");
    // Making a role is what causes the announcement, which carries the new role's name and its
    // hero. No value from createRole means that it went well.
    ASSERT_EQ(createRole(newcomer, "10002", "Brin", 16), std::nullopt);
    watcher->send(ask);
    const auto heard = watcher->take<GCGameAnnouncementPacket>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->m_name.view(), "Brin");
    EXPECT_EQ(heard->m_heroId, 16);
    watcher->send(ask);
    EXPECT_TRUE(watcher->take<GCTimePacket>()) << "told once";
}

TEST_F(Features, TwoConnectionsOfOneUserKeepEachOthersChanges)
{
    // Both connections are logged in before either changes anything. If each saved a role of its
    // own from login, the second one's line-up would be stored with the gold from before the gift.
    auto first = loggedIn("10001");
    auto second = loggedIn("10001");
    const X_GUID hero = rosterOf(*first)[0].m_hero.m_guid;
    CGGetGiftpackCardPacket redeem;
    redeem.m_type = 1;
    redeem.m_cardSerial.set(GIFT_CODE);
    first->send(redeem);
    // The two item lists have to be taken first, because the new gold comes after them.
    first->take<GCNewItemListPacket>();
    first->take<GCNewItemListPacket>();
    const auto given = first->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(given);
    CGSetMatrixObjectPacket set;
    set.AddHero(3, hero);
    second->send(set);
    EXPECT_TRUE(second->take<GCRetHumanDetailAttrPacket>());
    first.reset();
    second.reset();
    // The temporary client lives until the end of this statement, long enough for the question and
    // its answer.
    const auto kept = attributesOf(*loggedIn("10001"));
    EXPECT_EQ(kept.m_gold, given->m_gold);
    EXPECT_EQ(kept.m_fightHeroes[3], hero);
}

TEST(GamePort, APortInUseIsRefusedWithAClearError)
{
    const std::string dir = testing::TempDir() + "zelt-port-" + std::to_string(getpid());
    // Port 0 lets the system pick a free port, which the second server is then told to use. The
    // data folders differ, so the game port is all that the two contend for.
    DevServer first(DevServerOptions{.dataDir = dir + "/first", .gamePort = 0, .httpPort = 0});
    std::string error;
    ASSERT_TRUE(first.bind(error)) << error;
    DevServer second(DevServerOptions{.dataDir = dir + "/second", .gamePort = first.gamePort(), .httpPort = 0});
    EXPECT_FALSE(second.bind(error));
    // The error must name the port as well as the reason, as in "game port 4000: it is in use".
    EXPECT_NE(error.find("game port " + std::to_string(first.gamePort()) + ": it is in use"), std::string::npos)
        << error;
    first.stop();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zelt::devserver
