/*
 * Tests the server's activities from the client's side: sign-in awards, gift bags, feasts, shops,
 * key chests and top-up orders. Each test logs a user in, sends request packets and takes the
 * answers in the order the server sends them, so that order is part of what is checked. The
 * fixture class writes small tables of its own, and the expected numbers come from them. A
 * newcomer, "10001", serves for most refusals, and "veteran" has the VIP level and jewels to buy.
 */
#include "GameWorldFixture.h"

#include "devserver/ActivityRules.h"
#include "devserver/ResultText.h"

#include "protocol/packets/Activity.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Charge.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Vip.h"

#include <algorithm>
#include <chrono>
#include <numeric>

namespace zelt::devserver {
namespace {

constexpr int32_t SILVER_KEY = 12051018;
constexpr int32_t TONIC = 12000001;
// In jewels, for one key; the tests work out the expected balances from it.
constexpr int32_t KEY_PRICE = 7;
constexpr int32_t WOOD_GOOD = 12051005; // sold by the wood shop alone
constexpr int32_t GIFT_BAG = 3001;      // needs VIP 1
constexpr int32_t GIFT_BAG_PRICE = 50;
constexpr int32_t CHEESE_POINTS = 30;
constexpr int32_t SPENDING_AWARD = 8001;
constexpr int32_t SPENDING_TARGET = 10; // more than one key's price, less than two
constexpr int SECONDS_A_DAY = 86400;

/// A buy of `count` silver keys at the item shop.
CGBuyShopItemPacket silverKeys(int32_t count)
{
    CGBuyShopItemPacket buy;
    // Shop 1 is the item shop, which takes jewels; shop 2 is the wood shop.
    buy.m_shopId = 1;
    buy.m_itemId = SILVER_KEY;
    buy.m_itemCount = count;
    return buy;
}

/// The world of the fixture, with the activities' tables: two days of sign-in, a gift bag, a daily award, an award for
/// jewels spent, two feasts
/// (the first open at the hour the test runs, the second on no day), the item shop, one wood-shop good and the key
/// chests' contents.
class Activities : public GameWorldFixture {
protected:
    Activities()
    {
        // The base class has a server running by now. It is stopped while the tables are written,
        // and the one started at the end works with the new ones.
        stopServer();
        // The veteran's bag holds the first eight common items, the keys not among them.
        // id, name, icon, group, -, -, type, target, other target, gold, item ids, item counts, counter, text,
        // start, end, jewels, -, price, full price
        writeTable("Achieve.tab", 23, {1, 2, 10, 11, 13, 20, 21, 22},
                   {{{0, "1"}, {7, "1"}, {9, "100"}, {10, "12000001"}, {11, "2"}, {12, "1"}},
                    {{0, "2"}, {7, "2"}, {9, "200"}, {10, "-1"}, {11, "-1"}, {12, "1"}},
                    {{0, std::to_string(GIFT_BAG)},
                     {6, "1"},
                     {10, "12000001"},
                     {11, "3"},
                     {12, "10"},
                     {18, std::to_string(GIFT_BAG_PRICE)}},
                    {{0, "6001"}, {6, "1"}, {9, "10"}, {10, "-1"}, {11, "-1"}, {12, "9"}},
                    {{0, "7001"}, {7, "1"}, {12, "1"}, {10, "-1"}, {11, "-1"}, {14, "2020010100"}, {15, "2021010100"}},
                    {{0, std::to_string(SPENDING_AWARD)},
                     {7, std::to_string(SPENDING_TARGET)},
                     {12, "5"},
                     {10, "-1"},
                     {11, "-1"}}});
        // The first feast opens at the start of this hour of the game's day, which runs eight hours ahead of UTC.
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        // The remainder wraps past midnight: 20 o'clock UTC gives 28 % 24 = 4. The weekday may
        // change with it, which does no harm because the first feast is open on all seven.
        const int gameHour = (utc.tm_hour + 8) % 24;
        // The second feast's day matches no weekday, so it is closed at whatever time the test
        // runs and gives a sure refusal.
        writeTable("HuoDong.tab", 5, {1, 2, 3},
                   {{{0, "1"}, {2, "Sun|Mon|Tue|Wed|Thu|Fri|Sat"}, {3, std::to_string(gameHour) + "|0|0"}, {4, "90"}},
                    {{0, "2"}, {2, "Never"}, {3, "0|0|0"}, {4, "1440"}}});
        writeTable("EatCheeseHuoDong.tab", 4, {1},
                   {{{0, "1"}, {2, "1"}, {3, std::to_string(CHEESE_POINTS)}},
                    {{0, "2"}, {2, "1"}, {3, std::to_string(CHEESE_POINTS)}}});
        writeTable("Shopnew.tab", 7, {1},
                   {{{0, "1"}, {2, std::to_string(SILVER_KEY)}, {3, "1"}, {4, "1"}, {5, std::to_string(KEY_PRICE)}}});
        // This good is missing from the item shop's table above, so asking shop 1 for it must
        // fail.
        writeTable("Shopprestige.tab", 7, {1},
                   {{{0, "1"}, {2, std::to_string(WOOD_GOOD)}, {3, "1"}, {4, "2"}, {5, "200"}}});
        // The order of the rows matters: the key is the ninth, just past the eight that fill the
        // veteran's bag. Further up, the veteran would start with keys and the chest test would
        // count wrongly.
        writeTable("CommonItem.tab", 23, {1, 2, 3, 4, 5},
                   {{{0, "12000001"}, {14, "99"}},
                    {{0, "12000002"}, {14, "99"}},
                    {{0, "12021001"}, {14, "99"}},
                    {{0, "12021002"}, {14, "99"}},
                    {{0, "12042001"}, {14, "99"}},
                    {{0, "12045001"}, {14, "99"}},
                    {{0, "12000003"}, {14, "99"}},
                    {{0, "12000004"}, {14, "99"}},
                    {{0, std::to_string(SILVER_KEY)}, {14, "99"}}});
        // The one top-up on offer, with id 1; its 60 jewels are also the paid total that the gift
        // bag test expects of the veteran.
        writeTable("Charge.tab", 11, {1, 3, 4}, {{{0, "1"}, {2, "6"}, {3, "0"}, {4, "60"}}});
        startServer();
    }

    /// The achievement list, asked for.
    std::map<int32_t, AchieveData> achievements(GameClient& client)
    {
        CGAskAchievementPacket ask;
        client.send(ask);
        // Stays empty if no list arrives; looking up an id that is absent then gives a default
        // entry.
        std::map<int32_t, AchieveData> byId;
        if (const auto list = client.take<GCRetAchievementPacket>())
            for (const AchieveData& achieve : list->m_achievements)
                byId[achieve.m_id] = achieve;
        // The answer is two packets long. The second is taken here so that it does not stand
        // before the answer to the test's next request.
        EXPECT_TRUE(client.take<GCRetHumanDetailAttrPacket>()) << "the event's jewels follow the list";
        return byId;
    }

    // Asks the server afresh for the jewels. It gives -1 when the next packet is not the
    // attributes, so tests also use it to show that nothing unexpected was waiting in between.
    int32_t stoneOf(GameClient& client)
    {
        CGAskHumanDetailAttrPacket ask;
        client.send(ask);
        const auto attributes = client.take<GCRetHumanDetailAttrPacket>();
        return attributes ? attributes->m_stone : -1;
    }

    // The result code of the next packet, or -1 if that packet is not a result, so a request that
    // was granted by mistake fails the comparison.
    static int32_t refusal(GameClient& client)
    {
        const auto result = client.take<GCGameResultPacket>();
        return result ? result->m_resultId : -1;
    }

    /// Takes the bag's lists up to the next packet of another kind.
    static void skipItems(GameClient& client)
    {
        // The id is looked at before the packet is taken, so the first packet of another kind
        // stays for the test to read.
        while (client.nextId() == GCNewItemListPacket::ID || client.nextId() == GCItemDeletePacket::ID)
            client.nextId() == GCNewItemListPacket::ID ? void(client.take<GCNewItemListPacket>())
                                                       : void(client.take<GCItemDeletePacket>());
    }
};

TEST_F(Activities, ADayOfSignInIsClaimedOnceAndTheNextDayOpensTheNext)
{
    auto client = loggedIn("10001");
    auto list = achievements(*client);
    EXPECT_EQ(list[1].m_status, activity_rules::CLAIMABLE);
    EXPECT_EQ(list[1].m_count, 1);
    EXPECT_EQ(list[2].m_status, activity_rules::NOT_REACHED);
    EXPECT_EQ(list[6001].m_status, activity_rules::CLAIMABLE) << "signed in today";
    EXPECT_EQ(list[7001].m_status, activity_rules::NOT_REACHED) << "its period is over";

    CGGetAchievementAwardPacket claim;
    claim.m_achieveId = 1;
    claim.m_dataType = 3;
    client->send(claim);
    ASSERT_EQ(client->nextId(), GCNewItemListPacket::ID) << "the items come before the award that names them";
    skipItems(*client);
    // After the items come the award list, two attribute packets and at last the award itself;
    // each must be taken in turn to reach the next.
    const auto after = client->take<GCRetAchievementPacket>();
    ASSERT_TRUE(after);
    EXPECT_TRUE(client->take<GCRetHumanDetailAttrPacket>());
    EXPECT_TRUE(client->take<GCRetHumanDetailAttrPacket>());
    const auto award = client->take<GCUpdateCopyScenePacket>();
    ASSERT_TRUE(award);
    EXPECT_EQ(award->m_returnType, 3);
    // The gold and the two tonics are those of row 1 in Achieve.tab.
    EXPECT_EQ(award->m_awardGold, 100);
    ASSERT_EQ(award->m_awardItems.size(), 1u);
    EXPECT_EQ(award->m_awardItems[0], (GCUpdateCopyScenePacket::Award{TONIC, 2}));
    client->send(claim);
    EXPECT_EQ(refusal(*client), ResultText::AWARD_CLAIMED);
    // Row 2 asks for two days of sign-in, and this is the first.
    claim.m_achieveId = 2;
    client->send(claim);
    EXPECT_EQ(refusal(*client), ResultText::AWARD_NOT_REACHED);
    claim.m_achieveId = 7001;
    client->send(claim);
    EXPECT_EQ(refusal(*client), ResultText::AWARD_PERIOD_OVER);

    // The client goes before its server stops. The restart moves the server's clock on by a day,
    // and the same user logs in again, so the claim must have outlived the first server.
    client.reset();
    stopServer();
    startServer(SECONDS_A_DAY);
    client = loggedIn("10001");
    list = achievements(*client);
    EXPECT_EQ(list[1].m_status, activity_rules::CLAIMED) << "a sign-in award is claimed for good";
    EXPECT_EQ(list[2].m_status, activity_rules::CLAIMABLE);
    EXPECT_EQ(list[2].m_count, 2);
}

TEST_F(Activities, AGiftBagNeedsItsVipLevelAndJewelsAndIsSoldOnceADay)
{
    CGVIPBuyVIPPackagePacket buy;
    // The first number is the VIP level of the bag and the second its id.
    buy.m_first = 1;
    buy.m_second = GIFT_BAG;
    auto newcomer = loggedIn("10001");
    newcomer->send(buy);
    EXPECT_EQ(refusal(*newcomer), ResultText::VIP_TOO_LOW);

    auto veteran = loggedIn("veteran");
    // Read before the purchase, because the price is checked as a difference and not against a
    // fixed balance.
    const int32_t stone = stoneOf(*veteran);
    veteran->send(buy);
    skipItems(*veteran);
    const auto list = veteran->take<GCRetAchievementPacket>();
    ASSERT_TRUE(list);
    const auto bag = std::find_if(list->m_achievements.begin(), list->m_achievements.end(),
                                  [](const AchieveData& a) { return a.m_id == GIFT_BAG; });
    ASSERT_NE(bag, list->m_achievements.end());
    // For a gift bag, claimed means bought today.
    EXPECT_EQ(bag->m_status, activity_rules::CLAIMED);
    // Two attribute packets follow the list: this one carries the new balance, the next the totals
    // spent and paid during the event.
    const auto attributes = veteran->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->m_stone, stone - GIFT_BAG_PRICE);
    const auto jewels = veteran->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(jewels);
    EXPECT_EQ(jewels->m_costStone, GIFT_BAG_PRICE) << "spent during the event";
    EXPECT_EQ(jewels->m_payStone, 60) << "the veteran's one top-up";
    const auto award = veteran->take<GCUpdateCopyScenePacket>();
    ASSERT_TRUE(award);
    EXPECT_EQ(award->m_returnType, 3);
    veteran->send(buy);
    EXPECT_EQ(refusal(*veteran), ResultText::GIFT_BAG_BOUGHT_TODAY);
    // The bag belongs to level 1. It was also bought today, so this answer shows that the level is
    // compared before the day's limit.
    buy.m_first = 2;
    veteran->send(buy);
    EXPECT_EQ(refusal(*veteran), ResultText::NOT_SOLD_HERE) << "the level must be the bag's own";
}

TEST_F(Activities, CheeseIsEatenOnceInItsHourForItsActionPoints)
{
    auto client = loggedIn("veteran");
    CGAskHuoDongListPacket ask;
    client->send(ask);
    const auto list = client->take<GCHuoDongListPacket>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_huoDongs.size(), 2u);
    // The three numbers are the feast's id, its state and how often the user has eaten there; the
    // last becomes 1 after the meal below.
    EXPECT_EQ(list->m_huoDongs[0], (HuoDongState{1, activity_rules::ACTIVITY_OPEN, 0}));
    EXPECT_EQ(list->m_huoDongs[1], (HuoDongState{2, activity_rules::ACTIVITY_CLOSED, 0}));

    CGEatCheesePacket eat;
    // The id of the feast, not an amount.
    eat.m_value = 1;
    client->send(eat);
    const auto change = client->take<GCHuoDongStateChangePacket>();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->m_huoDong, (HuoDongState{1, activity_rules::ACTIVITY_OPEN, 1}));
    const auto attributes = client->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(attributes);
    client->send(eat);
    EXPECT_EQ(refusal(*client), ResultText::FEAST_EATEN) << "the day's limit";
    eat.m_value = 2;
    client->send(eat);
    // The second feast has not been eaten at, so the refusal comes from its being closed.
    EXPECT_EQ(refusal(*client), ResultText::FEAST_CLOSED);
}

TEST_F(Activities, KeysAreBoughtAndChestsOpenWithKeysOrForJewelsTenUnitsAtMost)
{
    auto client = loggedIn("veteran");
    const int32_t stone = stoneOf(*client);
    CGBuyShopItemPacket buy = silverKeys(5);
    client->send(buy);
    ASSERT_TRUE(client->take<GCNewItemListPacket>());
    const auto bought = client->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(bought);
    // Five keys at 7 jewels each cost 35.
    EXPECT_EQ(bought->m_stone, stone - 5 * KEY_PRICE);
    EXPECT_EQ(bought->m_costStone, 5 * KEY_PRICE) << "the spending awards' total comes with the jewels";

    CGBoxItemOpenPacket open;
    open.m_boxType = 1;
    client->send(open);
    // One opening takes five keys, which is the whole stack just bought, so the item is deleted
    // and not merely reduced.
    EXPECT_TRUE(client->take<GCItemDeletePacket>()) << "the five keys are spent";
    skipItems(*client);
    const auto one = client->take<GCBoxItemOpenPacket>();
    ASSERT_TRUE(one);
    ASSERT_EQ(one->m_items.size(), 1u);
    EXPECT_EQ(one->m_items[0].m_count, 1);
    EXPECT_EQ(client->take<GCRetHumanDetailAttrPacket>()->m_stone, bought->m_stone) << "no jewels with keys";

    // The keys are used up by now, so ten openings at once must be paid for in jewels.
    open.m_tenTimes = 1;
    client->send(open);
    skipItems(*client);
    const auto ten = client->take<GCBoxItemOpenPacket>();
    ASSERT_TRUE(ten);
    // Equal items may share an entry, so the counts are added up instead of the entries being
    // counted.
    EXPECT_EQ(std::accumulate(ten->m_items.begin(), ten->m_items.end(), 0,
                              [](int sum, const ItemCount& item) { return sum + item.m_count; }),
              10);
    // Ten openings cost 45 * 5 = 225 jewels.
    EXPECT_EQ(client->take<GCRetHumanDetailAttrPacket>()->m_stone, bought->m_stone - 45 * 5);

    auto newcomer = loggedIn("10001");
    newcomer->send(open);
    // The packet still asks for ten openings, and the newcomer can pay with neither keys nor
    // enough jewels.
    EXPECT_EQ(refusal(*newcomer), ResultText::NOT_ENOUGH_STONE);
    buy.m_shopId = 2;
    newcomer->send(buy);
    // Silver keys belong to shop 1, so shop 2 turns them down.
    EXPECT_EQ(refusal(*newcomer), ResultText::NOT_SOLD_HERE);
}

TEST_F(Activities, AnAwardThatASpendReachesIsToldClaimableAtOnceAndOnlyWhenItsStateChanges)
{
    auto client = loggedIn("veteran");
    EXPECT_EQ(achievements(*client)[SPENDING_AWARD].m_status, activity_rules::NOT_REACHED);
    CGBuyShopItemPacket buy = silverKeys(1);
    client->send(buy);
    ASSERT_TRUE(client->take<GCNewItemListPacket>());
    const auto first = client->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(first);
    // 7 jewels of the 10 that the award asks for.
    EXPECT_EQ(first->m_costStone, KEY_PRICE);
    EXPECT_GE(stoneOf(*client), 0) << "short of the target, no list follows the buy";

    client->send(buy);
    ASSERT_TRUE(client->take<GCNewItemListPacket>());
    // The total is now 14, past the target of 10.
    EXPECT_EQ(client->take<GCRetHumanDetailAttrPacket>()->m_costStone, 2 * KEY_PRICE);
    const auto reached = client->take<GCRetAchievementPacket>();
    ASSERT_TRUE(reached) << "the list follows the buy that reaches the target";
    const auto award = std::ranges::find(reached->m_achievements, SPENDING_AWARD, &AchieveData::m_id);
    ASSERT_NE(award, reached->m_achievements.end());
    EXPECT_EQ(award->m_status, activity_rules::CLAIMABLE);

    CGGetAchievementAwardPacket claim;
    claim.m_achieveId = SPENDING_AWARD;
    claim.m_dataType = 3;
    client->send(claim);
    // This award has neither items nor gold, so the list comes first, with no item packet before
    // it.
    const auto claimed = client->take<GCRetAchievementPacket>();
    ASSERT_TRUE(claimed);
    EXPECT_EQ(std::ranges::find(claimed->m_achievements, SPENDING_AWARD, &AchieveData::m_id)->m_status,
              activity_rules::CLAIMED);
    EXPECT_TRUE(client->take<GCRetHumanDetailAttrPacket>());
    EXPECT_TRUE(client->take<GCRetHumanDetailAttrPacket>());
    // The rest of the claim's answer is taken so that the next purchase reads its own packets.
    EXPECT_TRUE(client->take<GCUpdateCopyScenePacket>());
    client->send(buy);
    ASSERT_TRUE(client->take<GCNewItemListPacket>());
    EXPECT_TRUE(client->take<GCRetHumanDetailAttrPacket>());
    // A third key raises the total to 21. A list sent without a change of state would be the next
    // packet here and turn the answer into -1.
    EXPECT_GE(stoneOf(*client), 0) << "a claimed award stays claimed, and no list follows";
}

TEST_F(Activities, OneBuyRequestReachesTheStoreOrTheWoodShopByItsShop)
{
    // A good of the wood shop: shop 2 asks wood for it, and the store (shop 1) does not sell it.
    auto newcomer = loggedIn("10001");
    const int32_t stone = stoneOf(*newcomer);
    CGBuyShopItemPacket buy;
    buy.m_itemId = WOOD_GOOD;
    buy.m_itemCount = 1;
    buy.m_shopId = 2;
    newcomer->send(buy);
    // The complaint is about wood, so shop 2 does know the good and just the payment is missing.
    EXPECT_EQ(refusal(*newcomer), ResultText::NOT_ENOUGH_WOOD);
    buy.m_shopId = 1;
    newcomer->send(buy);
    EXPECT_EQ(refusal(*newcomer), ResultText::NOT_SOLD_HERE);
    // The shop is still 1; a changed item alone turns the refusal into a sale.
    buy.m_itemId = SILVER_KEY;
    newcomer->send(buy);
    ASSERT_TRUE(newcomer->take<GCNewItemListPacket>()) << "the store sells its own goods";
    const auto bought = newcomer->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->m_stone, stone - KEY_PRICE);
}

TEST_F(Activities, ARechargeIsOnlyOrderedAndCreditsNothing)
{
    auto client = loggedIn("veteran");
    const int32_t stone = stoneOf(*client);
    CGAskChargePacket charge;
    charge.m_value = 1;
    client->send(charge);
    const auto order = client->take<GCRetChargePacket>();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->m_chargeId, 1);
    EXPECT_EQ(order->m_userId.view(), "veteran");
    // The balance is asked for again after the order, to show that the order by itself added no
    // jewels.
    EXPECT_EQ(stoneOf(*client), stone);
    // Charge.tab has no row with id 9.
    charge.m_value = 9;
    client->send(charge);
    EXPECT_EQ(refusal(*client), ResultText::NO_SUCH_OFFER);
}

} // namespace
} // namespace zelt::devserver
