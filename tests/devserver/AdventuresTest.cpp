/*
 * Plays escorts, plunders, the war tree and robberies through real client packets against a server
 * running on small tables written here. A request is sent, then its answers are taken in the order
 * the server sends them, so an answer left untaken would be met by the next check. The constants
 * feed both the tables and the expected sums. Several tests stop the server and start it again
 * with a time shift, which stands in for waiting and shows that the players' state outlives a
 * restart.
 */
#include "GameWorldFixture.h"

#include "devserver/ActivityRules.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"

#include "protocol/packets/Arena.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Escort.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"
#include "protocol/packets/Mail.h"
#include "protocol/packets/WarTree.h"

namespace zelt::devserver {
namespace {

constexpr int32_t ESCORT_GOLD = 2000;
constexpr int32_t ESCORT_ITEM = 12000001;
constexpr int32_t WOOD_GOOD = 12000002;
constexpr int32_t WOOD_PRICE = 40;
constexpr int32_t GROW_COST = 300;
constexpr int32_t GROW_SECONDS = 600;
/// The veteran's tree and wood.
constexpr int32_t VETERAN_TREE = 3;
// The tests compare with these two values but never set them, so they must match what the fixture
// gives the veteran.
constexpr int32_t VETERAN_WOOD = 8000;
/// A robbery takes two hours of the robbed tree's yield: 50 wood an hour for each level of the tree.
constexpr int32_t ROBBED_FROM_LEVEL_ONE = 100;
// The veteran's tree of level 3 yields 3 * 50 = 150 wood an hour, so two hours make 300.
constexpr int32_t ROBBED_FROM_VETERAN = 300;
/// The tree's request for the list of trees to rob.
constexpr int32_t ROB_LIST = 2;

/// The world of the fixture with the escorts' levels, the tree's levels and the wood shop.
class Adventures : public GameWorldFixture {
protected:
    Adventures()
    {
        // The tables are written between stopping and starting, so that the server comes up with
        // them. A test that changes a table later has to do the same.
        stopServer();
        // The fixture's heroes with an attack that grows with their level, so that a robbery by a strong line-up
        // of a weak one is won.
        std::vector<FixtureRow> heroes;
        for (const int id : {5, 44, 16, 7})
            heroes.push_back({{0, std::to_string(id)},
                              {2, "Hero " + std::to_string(id)},
                              {4, "2"},
                              {14, "10"},
                              {16, "30"},
                              {18, "100"},
                              {19, "60"},
                              {23, "300"},
                              {38, std::to_string(id * 100 + 1)}});
        writeTable("HeroAttr.tab", 46, {2, 45}, heroes);
        // id, name, gold, item, -, seconds
        std::vector<FixtureRow> levels;
        // Level 1 pays 2000 gold after 11 s, level 3 pays 6000 after 33 s. As no two levels pay
        // the same, the gold in a packet tells which level it is about.
        for (int level = 1; level <= 3; ++level)
            levels.push_back({{0, std::to_string(level)},
                              {2, std::to_string(ESCORT_GOLD * level)},
                              {3, std::to_string(ESCORT_ITEM)},
                              {5, std::to_string(11 * level)}});
        writeTable("QuJing.tab", 6, {1}, levels);
        // level, wood an hour, player level to grow, wood to grow, seconds to grow, -, guardian
        std::vector<FixtureRow> trees;
        // The yields are 50, 100, 150 and 200 wood an hour, and the robbery sums rest on them. The
        // fourth row gives the veteran's tree of level 3 a level to grow to.
        for (int level = 1; level <= 4; ++level)
            trees.push_back({{0, std::to_string(level)},
                             {1, std::to_string(50 * level)},
                             {2, "1"},
                             {3, std::to_string(GROW_COST)},
                             {4, std::to_string(GROW_SECONDS)}});
        writeTable("Wood.tab", 7, {}, trees);
        writeTable("Shopprestige.tab", 7, {1},
                   {{{0, "1"}, {2, std::to_string(WOOD_GOOD)}, {3, "1"}, {4, "2"}, {5, std::to_string(WOOD_PRICE)}}});
        startServer();
    }

    // Takes the next result packet and gives its id, or -1 when none came, so that callers compare
    // plain numbers and never read an empty optional.
    static int32_t refusal(GameClient& client)
    {
        const auto result = client.take<GCGameResultPacket>();
        return result ? result->m_resultId : -1;
    }

    // Takes item lists for as long as one is next, which may be not at all. Looking at the id
    // first leaves the packet behind them for the caller.
    static void skipItems(GameClient& client)
    {
        while (client.nextId() == GCNewItemListPacket::ID)
            client.take<GCNewItemListPacket>();
    }

    // Takes one answer to one request. When the server sends a second escort packet, as it does
    // after a claim, that one stays for the caller to take. Without an answer the result is a
    // default packet, and the caller's checks have to notice.
    static GCSendEscortDataPacket escortOf(GameClient& client)
    {
        CGSendEscortDataPacket ask;
        client.send(ask);
        const auto data = client.take<GCSendEscortDataPacket>();
        return data ? *data : GCSendEscortDataPacket{};
    }

    static std::optional<GCMailOpenPacket> mailboxOf(GameClient& client)
    {
        CGMailAskOpenPacket open;
        client.send(open);
        return client.take<GCMailOpenPacket>();
    }

    /// The box's attack report; a failed test when it holds none.
    static Mail reportOf(const GCMailOpenPacket& box)
    {
        // The first report in the box is the one returned. It is copied, so it stays valid when
        // the box was a temporary, as in reportOf(*mailboxOf(client)).
        for (const Mail& mail : box.m_mailBox.m_mails)
            if (mail.m_type == Mail::CombatReport)
                return mail;
        ADD_FAILURE() << "no attack report";
        return {};
    }

    // Sends the request and takes nothing: the answer is either a refusal or the packets of a
    // robbery, and the caller knows which to expect.
    static void askRevenge(GameClient& client, int32_t mailIndex)
    {
        CGWoodAskPacket revenge;
        revenge.m_optType = CGWoodAskPacket::Revenge;
        revenge.m_mailIndex = mailIndex;
        client.send(revenge);
    }

    /// Takes what a robbery answers with: the fight, the prize, the tree and the wood; the wood won.
    static int32_t takeRobbery(GameClient& client, bool* won = nullptr)
    {
        const auto fight = client.take<GCFightInfoPacket>();
        const auto prize = client.take<GCWoodRobPrizePacket>();
        const auto tree = client.take<GCWoodRetEnterPacket>();
        EXPECT_TRUE(client.take<GCRetHumanDetailAttrPacket>());
        // Here won is left untouched, so callers set it to false beforehand. The -1 cannot be
        // mistaken for an amount of wood.
        if (!fight || !prize || !tree)
            return -1;
        EXPECT_GT(tree->m_robCd, 0) << "a robbery rests the robber's tree";
        if (won)
            *won = fight->m_fight.m_result == 1;
        return prize->m_woodNum;
    }

    static std::optional<GCRetHumanDetailAttrPacket> attributesOf(GameClient& client)
    {
        CGAskHumanDetailAttrPacket ask;
        client.send(ask);
        return client.take<GCRetHumanDetailAttrPacket>();
    }

    // Asks the server anew on each call, so earlier answers have to be taken first.
    static int32_t goldOf(GameClient& client)
    {
        const auto attributes = attributesOf(client);
        return attributes ? attributes->m_gold : -1;
    }
};

TEST_F(Adventures, AnEscortCarriesItsLevelsRewardTakesItsTimeAndShowsTheClaimOnce)
{
    auto client = loggedIn("10001");
    GCSendEscortDataPacket ready = escortOf(*client);
    EXPECT_EQ(ready.m_escortMark, 1) << "none on the road";
    EXPECT_EQ(ready.m_escortCount, 10);
    EXPECT_EQ(ready.m_gold, ESCORT_GOLD);
    // Read before the escort starts and compared after the restart, so the difference is what the
    // claim paid.
    const int32_t gold = goldOf(*client);

    CGEscortPacket start;
    start.m_escortLevel = 3;
    start.m_escortMoney = 999999; // the server does not take the client's word for it
    client->send(start);
    const auto counts = client->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->m_escortCount, 9);
    const auto running = client->take<GCSendEscortDataPacket>();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->m_escortMark, 0);
    // The request named level 3, which would pay 6000. The 2000 here shows that the escort runs at
    // the level that was offered.
    EXPECT_EQ(running->m_gold, ESCORT_GOLD);
    // The sum gives 11 when both times are equal, which is right for level 1, whose escort lasts
    // 11 s.
    EXPECT_EQ(11 - (running->m_currentTime - running->m_escortTime), 11) << "the client counts the 11 s left";

    CGReceiveEscortRewardPacket claim;
    client->send(claim);
    EXPECT_EQ(refusal(*client), ResultText::ESCORT_NOT_DONE);
    client->send(start);
    EXPECT_EQ(refusal(*client), ResultText::ESCORT_RUNNING);

    // An hour later the escort has arrived: the claim pays the first level's reward, the next escort data shows
    // what it gave, and the one sent right after it, unasked, the next escort's offer.
    client.reset();
    stopServer();
    // The argument sets the server 3600 s ahead, far beyond the escort's 11 s.
    startServer(3600);
    client = loggedIn("10001");
    const GCSendEscortDataPacket arrived = escortOf(*client);
    // The mark stays 0 until the reward is claimed, so it does not tell whether the escort has
    // arrived. The count below, at zero or less, does.
    EXPECT_EQ(arrived.m_escortMark, 0);
    EXPECT_LE(11 - (arrived.m_currentTime - arrived.m_escortTime), 0);
    client->send(claim);
    // The reward holds an item besides the gold, and its item lists come ahead of the attributes.
    skipItems(*client);
    const auto paid = client->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->m_gold, gold + ESCORT_GOLD);
    const GCSendEscortDataPacket shown = escortOf(*client);
    EXPECT_EQ(shown.m_escortMark, 1);
    EXPECT_EQ(shown.m_gold, ESCORT_GOLD);
    EXPECT_EQ(shown.m_specialItemId, ESCORT_ITEM);
    // Nothing is sent for this one: it is the second packet that followed the request above. Its
    // level is not fixed, so the expected gold is worked out from the level it names, 4000 for
    // level 2.
    const auto next = client->take<GCSendEscortDataPacket>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_escortMark, 1);
    EXPECT_EQ(next->m_gold, ESCORT_GOLD * next->m_escortLevel);
    EXPECT_EQ(escortOf(*client).m_gold, next->m_gold) << "the offer stands when asked again";
    client->send(claim);
    EXPECT_EQ(refusal(*client), ResultText::ESCORT_NOT_DONE) << "nothing is paid twice";
}

TEST_F(Adventures, APlunderWinsWhatItsRowInTheListSaysAndNoMore)
{
    auto veteran = loggedIn("veteran");
    const auto before = attributesOf(*veteran);
    ASSERT_TRUE(before);
    CGRequestEscortListPacket ask;
    veteran->send(ask);
    const auto list = veteran->take<GCRequestEscortListPacket>();
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->m_members.empty());
    // The row is kept as the promise that the gold and experience won are compared with.
    const EscortMember target = list->m_members[0];
    // A quarter of the convoy's gold and of its experience, a tenth of its gold.
    EXPECT_GT(target.m_plunderMoney, 0);
    // A convoy of 2000 gold carries 200 experience. A quarter of each is 500 and 50, and 50 is 500
    // / 10.
    EXPECT_EQ(target.m_plunderExp, target.m_plunderMoney / 10) << "the fight's result lists no empty experience";
    CGPlunderEscortPacket plunder;
    plunder.m_guid = target.m_player;
    veteran->send(plunder);
    const auto fight = veteran->take<GCFightInfoPacket>();
    ASSERT_TRUE(fight);
    const auto attributes = veteran->take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(attributes);
    // The fight may go either way, so the test accepts both: a win pays exactly the row, a defeat
    // pays nothing, and the plunder is used up in both cases.
    const bool won = fight->m_fight.m_result == 1;
    EXPECT_EQ(attributes->m_gold, before->m_gold + (won ? target.m_plunderMoney : 0));
    ASSERT_TRUE(attributes->m_mask.isSetBit(AttributeBit::EXP));
    // A level gained may use up experience, so the plain sum is checked only when the mask reports
    // no new level.
    if (!attributes->m_mask.isSetBit(AttributeBit::LEVEL))
        EXPECT_EQ(attributes->m_exp, before->m_exp + (won ? target.m_plunderExp : 0));
    EXPECT_EQ(attributes->m_plunderCount, list->m_plunderCount - 1);
    const auto after = veteran->take<GCRequestEscortListPacket>();
    ASSERT_TRUE(after) << "the plunder page, shown again after the fight, counts by a new list";
    EXPECT_EQ(after->m_plunderCount, list->m_plunderCount - 1);
}

TEST_F(Adventures, TheTreeGrowsForWoodAndTheWoodShopSellsForWoodAtItsPrice)
{
    auto client = loggedIn("veteran");
    CGWoodAskPacket enter;
    enter.m_optType = CGWoodAskPacket::Enter;
    client->send(enter);
    const auto tree = client->take<GCWoodRetEnterPacket>();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->m_myWood.m_level, VETERAN_TREE);
    EXPECT_EQ(client->take<GCRetHumanDetailAttrPacket>()->m_wood, VETERAN_WOOD);

    CGBuyShopItemPacket buy;
    buy.m_shopId = 2;
    buy.m_itemId = WOOD_GOOD;
    buy.m_itemCount = 2;
    client->send(buy);
    skipItems(*client);
    EXPECT_EQ(client->take<GCRetHumanDetailAttrPacket>()->m_wood, VETERAN_WOOD - 2 * WOOD_PRICE);
    // Entering answers with the tree before the attributes, a purchase with the attributes before
    // the tree. The tree has to be taken here, or the refusal below would meet it.
    EXPECT_TRUE(client->take<GCWoodRetEnterPacket>());
    buy.m_itemId = ESCORT_ITEM; // not sold for wood
    client->send(buy);
    EXPECT_EQ(refusal(*client), ResultText::NOT_SOLD_HERE);
    buy.m_itemId = WOOD_GOOD;
    // That is 8000 / 40 = 200 pieces for 8000 wood, but two were bought already and the 7920 left
    // pay for 198.
    buy.m_itemCount = VETERAN_WOOD / WOOD_PRICE; // more than the wood left pays for
    client->send(buy);
    EXPECT_EQ(refusal(*client), ResultText::NOT_ENOUGH_WOOD);

    CGWoodAskPacket grow;
    grow.m_optType = 1;
    client->send(grow);
    // 8000 - 80 - 300 = 7620, which also shows that the two refused purchases cost no wood.
    EXPECT_EQ(client->take<GCRetHumanDetailAttrPacket>()->m_wood, VETERAN_WOOD - 2 * WOOD_PRICE - GROW_COST);
    const auto growing = client->take<GCWoodRetEnterPacket>();
    ASSERT_TRUE(growing);
    EXPECT_EQ(growing->m_myWood.m_remainingSeconds, GROW_SECONDS);
    // The tree is still growing from the first request, and a second growth cannot start
    // meanwhile.
    client->send(grow);
    EXPECT_EQ(refusal(*client), ResultText::TREE_CANNOT_GROW);
}

TEST_F(Adventures, ARobberyWonMailsTheRobbedPlayerAReportNamingTheRobberAndTheWoodLost)
{
    {
        // A player on the arena's ladder stands at its foot, first of the trees to rob.
        auto robbed = loggedIn("newcomer");
        CGArenaAskEnterPacket arena;
        robbed->send(arena);
        // Waiting for the answer makes sure the newcomer is on the ladder before the veteran robs.
        // The client then goes with the block, so the robbery meets a player who is not connected.
        ASSERT_TRUE(robbed->take<GCArenaAskEnterRetPacket>());
    }
    // Logged in by hand, since the role list gives the robber's id that the report is compared
    // with below.
    GameClient veteran(port());
    const X_GUID robber = askRoleList(veteran, "veteran");
    enter(veteran, robber);
    CGWoodAskPacket rob;
    rob.m_optType = CGWoodAskPacket::Rob;
    rob.m_robNum = 0;
    veteran.send(rob);
    bool won = false;
    EXPECT_EQ(takeRobbery(veteran, &won), ROBBED_FROM_LEVEL_ONE);
    ASSERT_TRUE(won) << "the veteran's line-up beats a new player's one hero";

    auto robbed = loggedIn("newcomer");
    const auto box = mailboxOf(*robbed);
    ASSERT_TRUE(box);
    const Mail report = reportOf(*box);
    EXPECT_EQ(report.m_status, 0);
    EXPECT_GT(report.m_extraKind, 0) << "the report allows revenge";
    // The mail carries the robber's id as two halves, put together again here.
    EXPECT_EQ(X_GUID(report.m_attackerHigh, report.m_attackerLow), robber);
    EXPECT_EQ(report.m_senderName.view(), "Veteran");
    EXPECT_NE(report.m_content.view().find("Veteran robbed your war tree of " + std::to_string(ROBBED_FROM_LEVEL_ONE) +
                                           " wood."),
              std::string_view::npos)
        << report.m_content.view();

    // Revenge is a robbery: a tree too small to rob cannot take it, and the report still allows it.
    askRevenge(*robbed, report.m_index);
    EXPECT_EQ(refusal(*robbed), ResultText::TREE_TOO_LOW_TO_ROB);
    // The refusal came before the revenge was spent, so the mark that allows it is still set.
    EXPECT_GT(reportOf(*mailboxOf(*robbed)).m_extraKind, 0);
}

TEST_F(Adventures, RevengeRobsTheReportsRobberOnceAndRestsTheTreeAsARobberyDoes)
{
    auto veteran = loggedIn("veteran");
    auto box = mailboxOf(*veteran);
    ASSERT_TRUE(box);
    ASSERT_EQ(box->m_mailBox.m_mails.size(), 2u) << "the welcome, and the report of a robbery";
    const Mail welcome = box->m_mailBox.m_mails[0];
    const Mail report = reportOf(*box);
    EXPECT_GT(report.m_extraKind, 0);
    EXPECT_NE(report.m_content.view().find("robbed your war tree of " + std::to_string(ROBBED_FROM_VETERAN) + " wood"),
              std::string_view::npos)
        << report.m_content.view();
    // One index belongs to a mail that is no report, the other to no mail at all. Both get the
    // same refusal.
    for (const int32_t notAReport : {welcome.m_index, report.m_index + 100}) {
        askRevenge(*veteran, notAReport);
        EXPECT_EQ(refusal(*veteran), ResultText::NO_REVENGE) << notAReport;
    }

    // A robbery first: the tree rests, and revenge waits as another robbery would.
    CGWoodAskPacket rob;
    rob.m_optType = CGWoodAskPacket::Rob;
    rob.m_robNum = 0;
    veteran->send(rob);
    // Whether this robbery is won does not matter, as the tree rests either way. The call also
    // clears its answers away, so that the refusal below is the next packet.
    takeRobbery(*veteran);
    askRevenge(*veteran, report.m_index);
    EXPECT_EQ(refusal(*veteran), ResultText::ROB_RESTING);
    EXPECT_GT(reportOf(*mailboxOf(*veteran)).m_extraKind, 0) << "a refused revenge leaves the report as it was";

    // Past the rest (the server's mail starts again with it), revenge robs the robber once, though its tree was
    // just robbed and is under protection.
    veteran.reset();
    stopServer();
    startServer(700);
    veteran = loggedIn("veteran");
    // The report is read anew after the restart, and its new index is used from here on.
    const Mail again = reportOf(*mailboxOf(*veteran));
    ASSERT_GT(again.m_extraKind, 0);
    askRevenge(*veteran, again.m_index);
    bool won = false;
    // The report told of 300 wood lost by a tree of level 3. Revenge is measured by the robber's
    // tree instead, so it wins 2 * 50 = 100.
    EXPECT_EQ(takeRobbery(*veteran, &won), ROBBED_FROM_LEVEL_ONE) << "the robber's tree is of level 1";
    EXPECT_TRUE(won);
    // The box comes unasked after the robbery's four answers.
    box = veteran->take<GCMailOpenPacket>();
    ASSERT_TRUE(box) << "the box, with the revenge taken";
    const Mail spent = reportOf(*box);
    EXPECT_EQ(spent.m_extraKind, 0);
    EXPECT_NE(again.m_content.view().find("Take revenge"), std::string_view::npos) << again.m_content.view();
    // The text is cut before the space that leads the invitation. The check above is needed first:
    // without the phrase, find gives npos and the whole text would be compared.
    EXPECT_EQ(spent.m_content.view(), again.m_content.view().substr(0, again.m_content.view().find(" Take revenge")))
        << "the report keeps what happened and no longer invites revenge";
    askRevenge(*veteran, again.m_index);
    EXPECT_EQ(refusal(*veteran), ResultText::NO_REVENGE);
}

TEST_F(Adventures, TheRobListOffersOpenTreesOutOfProtectionAndTheDayCountsTheWoodARobberyWon)
{
    // The war tree opens at level 5 here: a new player of level 1 has none to rob.
    stopServer();
    writeTable("NewSysTem.tab", 4, {2, 3}, {{{0, "6"}, {1, "5"}, {2, "War Tree"}}});
    startServer();
    {
        // On the arena's ladder, the newcomer stands at its foot, where the trees to rob are taken from.
        auto robbed = loggedIn("newcomer");
        CGArenaAskEnterPacket arena;
        robbed->send(arena);
        ASSERT_TRUE(robbed->take<GCArenaAskEnterRetPacket>());
    }
    auto veteran = loggedIn("veteran");
    // Reads the first m_robCount targets and copies their names, since the packet is gone when the
    // block ends. No answer gives an empty list.
    const auto listOf = [&](int32_t operation) {
        CGWoodAskPacket ask;
        ask.m_optType = operation;
        veteran->send(ask);
        std::vector<std::string> names;
        if (const auto list = veteran->take<GCWoodRetRobObjPacket>())
            for (int32_t i = 0; i < list->m_robCount; ++i)
                names.emplace_back(list->m_targets[static_cast<size_t>(i)].m_ownerName.view());
        return names;
    };
    const std::vector<std::string> offered = listOf(ROB_LIST);
    ASSERT_FALSE(offered.empty()) << "the server's own rivals are always there to rob";
    // With the tree open the newcomer would stand first, as in the robbery of the newcomer above,
    // so the absence comes from the level the system opens at.
    EXPECT_EQ(std::ranges::count(offered, "Role of newcomer"), 0) << "a tree that has not opened is not offered";

    CGWoodAskPacket rob;
    rob.m_optType = CGWoodAskPacket::Rob;
    // Number 0 is the first row of the list just shown, so the tree robbed is the one named by
    // offered.front().
    rob.m_robNum = 0;
    veteran->send(rob);
    // The answers are taken one by one here, since takeRobbery gives back the wood won but not the
    // tree, whose count for the day is checked below.
    const auto fight = veteran->take<GCFightInfoPacket>();
    const auto prize = veteran->take<GCWoodRobPrizePacket>();
    const auto tree = veteran->take<GCWoodRetEnterPacket>();
    ASSERT_TRUE(fight && prize && tree);
    EXPECT_TRUE(veteran->take<GCRetHumanDetailAttrPacket>()) << "the wood";
    ASSERT_EQ(fight->m_fight.m_result, 1) << "the veteran's line-up beats the weakest rival";
    EXPECT_GT(prize->m_woodNum, 0);
    EXPECT_EQ(tree->m_myWood.m_third, prize->m_woodNum) << "the day's wood holds what the robbery won";

    const std::vector<std::string> after = listOf(ROB_LIST);
    EXPECT_EQ(std::ranges::count(after, offered.front()), 0) << "a tree just robbed is protected, and not offered";
}

} // namespace
} // namespace zelt::devserver
