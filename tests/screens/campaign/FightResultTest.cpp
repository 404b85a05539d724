/*
 * Tests the screen that follows a battle: what it shows for each origin and outcome, how its stars
 * move, and how refresh, close and replay behave. A test first puts a fight record and its origin
 * in the pool with fought, adds stage rewards with awarded, and then calls show, which raises the
 * show event and returns the view. The order matters, because the view is checked against whatever
 * the pool held when it was shown. Helpers walk the node tree, so checks rest on picture names,
 * texts and visibility.
 */
#include "screens/campaign/CampaignStage.h"

#include "engine/ColorLayer.h"
#include "model/BattleData.h"
#include "model/HandOver.h"
#include "model/SnatchData.h"
#include "model/SportsData.h"
#include "model/WoodsData.h"
#include "protocol/packets/Escort.h"
#include "screens/campaign/FightResultUI.h"

#include <functional>
#include <tuple>

namespace zelt::testing {
namespace {

/// The names of the pictures shown under `node`, counted.
std::map<std::string, int> pictures(const Node& node)
{
    std::map<std::string, int> found;
    // A std::function, because the lambda has to call itself by name. It counts the starting node
    // as well, skips sprites without a texture, and does not look at visibility, so pictures under
    // hidden nodes are counted too.
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&n); sprite && sprite->texture())
            ++found[sprite->texture()->name()];
        for (const NodePtr& child : n.children())
            walk(*child);
    };
    walk(node);
    return found;
}

/// Whether the node and every node above it are visible.
bool shown(const Node* node)
{
    // Climbs to the root and stops at the first hidden node, so a visible label inside a hidden
    // panel is not shown. A null node never enters the loop and gives true.
    for (; node; node = node->parent())
        if (!node->isVisible())
            return false;
    return true;
}

class FightResultTest : public CampaignStage {
protected:
    // The result screen is the only one, which is why show() can take screen(0) and cast it.
    ScreenList screens() override { return {fightResultScreen()}; }

    void SetUp() override
    {
        CampaignStage::SetUp();
        // The base fixture ends in the home scene; the result belongs to a battle, so the tests
        // move on to that scene.
        scenes->EnterScene(SceneManger::SCENE_BATTLE);
    }

    // Stores the outcome as 1 for won and 0 for lost, and moves the record into the battle data.
    // The origin is kept apart, in the pool, and decides which rewards are shown.
    void fought(int origin, bool won)
    {
        cFightInfo record;
        record.m_result = won ? 1 : 0;
        pool->GetBattleData()->PrepareData(std::move(record));
        pool->m_battleFrom = origin;
    }

    /// Stage 101 won with three stars, as the server's stage update leaves it.
    CopyScene& awarded(std::vector<int> items)
    {
        CopyScene& won = stage(101);
        won.setServerState(CopyScene::STATUS_PASSED, 3, 1);
        won.SetAwardHumanExp(30);
        won.SetAwardGold(50);
        won.SetCount(static_cast<int>(items.size()));
        // Item i gets a count of i + 1, so each slot has its own number and a swapped slot shows
        // in the counts. Three items get counts 1, 2 and 3.
        for (size_t i = 0; i < items.size(); ++i)
            won.AddAwardItem(static_cast<int>(i), items[i], static_cast<int>(i) + 1);
        // The map is given the address of its own stage object, so calling awarded again changes
        // that same stage.
        map().setAwardScene(&won);
        map().setFightSceneId(won.getID());
        return won;
    }

    FightResultUIView& show()
    {
        raise(GAME_EVENT_FIGHTRESULT_SHOW);
        auto* view = static_cast<FightResultUI*>(screen(0))->view();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // A missing sprite or one without a sheet frame gives an empty name, which fails a comparison
    // instead of crashing the test.
    static std::string frameOf(const Sprite* sprite)
    {
        return sprite && sprite->spriteFrame() ? sprite->spriteFrame()->name : "";
    }
};

TEST_F(FightResultTest, AWonStageShowsItsStarsRewardsAndFiveItemsEachInItsOwnGrade)
{
    fought(BATTLE_FROM_CAMPAIGN, true);
    // Seven items for five slots: a sword, a gem, a map, a potion, the unknown 99, and two more
    // potions that must fall off the end.
    awarded({EQUIP, GEM, MAP, POTION, 99, POTION, POTION});
    FightResultUIView& view = show();

    EXPECT_TRUE(view.successNode()->isVisible());
    EXPECT_FALSE(view.failNode()->isVisible());
    // This local map hides the function of the same name for the rest of the test. Looking up a
    // picture that was not found gives 0.
    auto shown = pictures(*view.effectNode());
    EXPECT_EQ(shown["QV_StarNullOne.png"], 5);
    EXPECT_EQ(shown["QV_starOne.png"], 3);
    EXPECT_EQ(shown["QV_FightWin.png"], 1);
    EXPECT_EQ(view.awardText(0)->string(), "30");
    EXPECT_EQ(view.awardText(1)->string(), "50");

    // The gem and the map follow a grade-4 sword yet show their own grades; an unknown id shows the white frame.
    const std::vector<std::string> frames = {"QV_equip_purple_bg.png", "QV_equip_green_bg.png", "QV_equip_blue_bg.png",
                                             "QV_equip_orange_bg.png", "QV_equip_white_bg.png"};
    for (int slot = 0; slot < FightResultUIView::AWARD_SLOTS; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(frameOf(view.itemFrame(slot)), frames[static_cast<size_t>(slot)]);
        EXPECT_EQ(view.itemCount(slot)->string(), std::to_string(slot + 1));
    }
    EXPECT_EQ(view.itemName(1)->string(), "Emerald");
    EXPECT_EQ(view.itemName(1)->color(), (Color3B{50, 220, 50}));
    EXPECT_EQ(view.itemName(4)->string(), "");
    EXPECT_EQ(view.itemName(4)->color(), (Color3B{244, 236, 216})); // as the layout left it
    // Four icons: the unknown item has none, and the sixth and seventh items are not shown.
    EXPECT_EQ(pictures(*view.successNode())["potion.png"], 1);
    EXPECT_EQ(view.itemIcons().size(), 4u);

    // A stage that gives two items shows two slots.
    awarded({GEM, MAP});
    // The first result is closed before the second is shown, so the next view is built from the
    // two new items and slots 2 to 4 must be hidden.
    raise(GAME_EVENT_FIGHTRESULT_CLOSE);
    FightResultUIView& again = show();
    for (int slot = 0; slot < FightResultUIView::AWARD_SLOTS; ++slot)
        EXPECT_EQ(again.itemFrame(slot)->isVisible(), slot < 2) << slot;
}

TEST_F(FightResultTest, TheFilledStarsPopInOneAfterAnotherAndSettleAtTheirSize)
{
    fought(BATTLE_FROM_CAMPAIGN, true);
    awarded({});
    FightResultUIView& view = show();
    std::vector<Node*> stars;
    // Children are collected in tree order, and the checks below rely on that being the order in
    // which the stars pop in.
    for (const NodePtr& child : view.effectNode()->children())
        if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->texture()->name() == "QV_starOne.png")
            stars.push_back(sprite);
    ASSERT_EQ(stars.size(), 3u);
    const double start = clock->now();
    // Times are measured from the one start point, not from the previous call: until(1.0) after
    // until(0.3) runs about 0.7 seconds more. It advances by whole frames, so it may pass the mark
    // by up to one.
    const auto until = [&](double seconds) {
        while (clock->now() < start + seconds)
            frames(1);
    };
    // At 0.3 seconds the first two stars have begun to appear and the third is still fully
    // transparent, which proves the stagger.
    until(0.3);
    EXPECT_GT(stars[0]->opacity(), 0);
    EXPECT_GT(stars[1]->opacity(), 0);
    EXPECT_EQ(stars[2]->opacity(), 0);
    until(1.0);
    for (Node* star : stars) {
        EXPECT_EQ(star->opacity(), 255);
        EXPECT_FLOAT_EQ(star->scaleX(), 1.0f);
    }
}

TEST_F(FightResultTest, EachOriginShowsItsOwnRewardsAndNeverAnotherBattles)
{
    struct Case {
        int origin;
        bool won;
        std::string award, award1, failAward, wood;
        bool successShown, woodShown, failTextsShown;
    };
    // The first award text is experience and the second gold, so an arena win with prizes 7 and 8
    // reads 7, 8. A lost arena fight moves the 7 to the failure texts, and the wood cases show
    // only the 9.
    const Case cases[] = {
        {BATTLE_FROM_ARENA, true, "7", "8", "0", "0", true, false, false},
        {BATTLE_FROM_WOOD_ROB, true, "0", "0", "0", "9", true, true, false},
        {BATTLE_FROM_MAIL_REVENGE, true, "0", "0", "0", "9", true, true, false},
        // A plunder won shows what the plundered convoy's row said it wins, and no stage's rewards.
        {BATTLE_FROM_CONVOY_PLUNDER, true, "6", "11", "0", "0", true, false, false},
        {BATTLE_FROM_ARENA, false, "0", "0", "7", "0", false, false, true},
        {BATTLE_FROM_CAMPAIGN, false, "0", "0", "0", "0", false, false, false},
    };
    // Two convoys listed; the second is plundered.
    GCRequestEscortListPacket list;
    list.m_plunderCount = 3;
    for (const auto& [guid, money, exp] : {std::tuple{21u, 99, 98}, std::tuple{22u, 11, 6}}) {
        EscortMember member;
        member.m_player = X_GUID(guid);
        member.m_plunderMoney = money;
        member.m_plunderExp = exp;
        list.m_members.add(member);
    }
    pool->getLootData()->OnServerData(&list);
    // Picks the second row, whose experience 6 and money 11 are expected above. Had the first been
    // used, 98 and 99 would appear.
    pool->getLootData()->choose(22);
    // Each case fills every source before showing: the stage with 30 and 50, the arena with 7 and
    // 8, the wood with 9. As the numbers differ, a reward taken from the wrong source is seen at
    // once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin * 10 + c.won);
        fought(c.origin, c.won);
        awarded({POTION});
        pool->getSportsData()->SetPrizeExp(7);
        pool->getSportsData()->SetPrizeGold(8);
        pool->GetWoodData()->SetPriceWood(9);
        FightResultUIView& view = show();
        EXPECT_EQ(shown(view.successNode()), c.successShown);
        EXPECT_EQ(view.awardText(0)->string(), c.award);
        EXPECT_EQ(view.awardText(1)->string(), c.award1);
        EXPECT_EQ(view.failAwardText(0)->string(), c.failAward);
        EXPECT_EQ(shown(view.failAwardText(0)), c.failTextsShown);
        EXPECT_EQ(shown(view.robText()), c.woodShown);
        EXPECT_EQ(view.robText()->string(), c.wood);
        EXPECT_EQ(shown(view.awardText(0)), c.successShown && !c.woodShown);
        // The stage was set to three stars, yet no case here may show a filled one.
        EXPECT_EQ(pictures(*view.effectNode())["QV_starOne.png"], 0);
        raise(GAME_EVENT_FIGHTRESULT_CLOSE);
    }
}

TEST_F(FightResultTest, ARefreshBuildsTheResultAgainInPlaceOfTheFirst)
{
    // A step has to be set before the result is shown and refreshed, as the guide checked at the
    // end carries it as its tip id.
    currentTutorialStep = [] { return 5; };
    fought(BATTLE_FROM_CAMPAIGN, true);
    awarded({POTION});
    FightResultUIView& view = show();
    raise(GAME_EVNET_GUIDE_SHOW, {"battleresult"});
    raise(GAME_EVNET_GUIDE_SHOW, {"someone else"});

    // Counts the dimming layers directly under the view; a refresh that added to the old content
    // instead of replacing it would leave two.
    int dims = 0;
    for (const NodePtr& child : view.children())
        dims += dynamic_cast<ColorLayer*>(child.get()) != nullptr;
    EXPECT_EQ(dims, 1);
    EXPECT_EQ(view.sparkleCount(), 3u);
    EXPECT_EQ(pictures(view)["QV_EFF_XINGXING.png"], 3);
    EXPECT_EQ(pictures(view)["QV_FightWin.png"], 1);
    EXPECT_EQ(pictures(view)["potion.png"], 1);
    // Step 5 puts the overlay that closes the result over it, once.
    ASSERT_NE(view.guide(), nullptr);
    EXPECT_EQ(view.guide()->tipId(), 5);
    currentTutorialStep = nullptr;
}

// The event system passes back the number given at registration, here the address of a vector,
// which must outlive the events raised.
void record(const tGameEventData* event, std::uintptr_t user)
{
    reinterpret_cast<std::vector<int>*>(user)->push_back(event->id());
}

TEST_F(FightResultTest, AReplayClosesTheResultAndShowsTheBattleAnewFromItsFirstRound)
{
    cFightInfo fight;
    fight.m_result = 1;
    fight.m_rounds.add({});
    fight.m_rounds.add({});
    pool->GetBattleData()->PrepareData(std::move(fight));
    // Moves the battle on before the result is shown, so the round 0 checked at the end means that
    // replay started it over.
    pool->GetBattleData()->tickRound();
    FightResultUIView& view = show();

    std::vector<int> heard;
    for (const GAME_EVENT_ID id :
         {GAME_EVENT_FIGHTRESULT_CLOSE, GAME_EVENT_BATTLEFIELD_CLOSE, GAME_EVENT_BATTLEFIELD_SHOW})
        events->RegisterEventFunctionHandle(id, record, reinterpret_cast<std::uintptr_t>(&heard));
    view.onButtonReplay(nullptr);
    // Gives queued events their turn before the list is compared. The comparison is exact, so a
    // repeated, missing or misplaced event among the three fails it.
    events->Tick(0);
    EXPECT_EQ(heard, (std::vector<int>{GAME_EVENT_FIGHTRESULT_CLOSE, GAME_EVENT_BATTLEFIELD_CLOSE,
                                       GAME_EVENT_BATTLEFIELD_SHOW}));
    EXPECT_EQ(pool->GetBattleData()->GetcurRound(), 0);
    EXPECT_FALSE(screen(0)->IsShow());
}

} // namespace
} // namespace zelt::testing
