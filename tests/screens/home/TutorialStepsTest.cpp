// The first tutorial steps of a new player on the main page, on the sample world's tutorial table: the welcome and
// the word of the campaign end on a tap anywhere, and the last of the group opens the level list on one tap on the
// campaign button. With ZELT_SCREENSHOTS set to a folder, each step's overlay is saved there.
#include "../HeadlessGame.h"
#include "screens/NodeSearch.h"

#include "engine/BitmapLabel.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "model/BattleData.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/GuideData.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/campaign/FightResultUI.h"
#include "screens/campaign/LevelListUI.h"
#include "screens/social/UserUpgradeUI.h"
#include "ui/Kit.h"
#include "ui/LogicTouchItem.h"
#include "ui/ScreenView.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace zelt {
namespace {

int levelListShown = 0;

void countLevelList(const tGameEventData*, std::uintptr_t)
{
    ++levelListShown;
}

class TutorialStepsTest : public ::testing::TestWithParam<Size> {};

/// The guide and its words leave in sight every value the view's step speaks of.
void expectValuesInSight(ScreenView& view)
{
    const guidelinesLayer* guide = view.guide();
    ASSERT_TRUE(guide && guide->bubble()) << "no words";
    const std::vector<NodePtr> values = view.guideValues();
    ASSERT_FALSE(values.empty());
    for (const Rect& piece : guide->speechBoxes())
        for (const NodePtr& value : values) {
            bool shown = value->parent() != nullptr;
            for (const Node* at = value.get(); at; at = at->parent())
                shown = shown && at->isVisible();
            if (!shown)
                continue;
            const Vec2 corner = value->convertToWorldSpace({0, 0});
            const Vec2 far = value->convertToWorldSpace({value->contentSize().width, value->contentSize().height});
            const Rect box{std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                           std::abs(far.y - corner.y)};
            EXPECT_FALSE(piece.intersection(box).size.width > 0 && piece.intersection(box).size.height > 0)
                << "step " << guide->tipId() << ": the piece at " << piece.minX() << "," << piece.minY() << " - "
                << piece.maxX() << "," << piece.maxY() << " covers " << value->name() << " at " << box.minX() << ","
                << box.minY() << " - " << box.maxX() << "," << box.maxY();
        }
}

bool overlaps(const Rect& a, const Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

/// Neither the arrow, over its whole bob, nor the guide's figure crosses a word, a figure or a button of the
/// window but the step's own control (what the highlight stands on) and what holds it, nor the nodes named
/// `unavoidable`, which leave the arrow no room on any side.
void expectArrowAndFigureCrossNothing(ScreenView& view, Director& director,
                                      std::initializer_list<std::string_view> unavoidable = {})
{
    const guidelinesLayer* guide = view.guide();
    ASSERT_TRUE(guide);
    std::vector<std::pair<std::string, Rect>> pieces;
    if (const Node* arrow = guide->arrow()) {
        // The bob runs between two points; the box at both ends and between them covers it.
        Rect reach = arrow->boundingBox();
        for (int frame = 0; frame < 70; ++frame) {
            director.frame();
            const Rect at = arrow->boundingBox();
            const float left = std::min(reach.minX(), at.minX()), bottom = std::min(reach.minY(), at.minY());
            reach = Rect{left, bottom, std::max(reach.maxX(), at.maxX()) - left,
                         std::max(reach.maxY(), at.maxY()) - bottom};
        }
        pieces.emplace_back("the arrow", reach);
    }
    if (guide->figure() && guide->figure()->isVisible())
        pieces.emplace_back("the figure", guide->speechBoxes().back());
    const Rect mask = guide->mask() ? testing::windowBox(*guide->mask()) : Rect{};
    const Size window = kit::windowSize();
    std::vector<const Node*> open{director.runningScene().get()};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (node == guide || !node->isVisible())
            continue;
        for (const NodePtr& child : node->children())
            open.push_back(child.get());
        const auto* label = dynamic_cast<const Label*>(node);
        const auto* figures = dynamic_cast<const BitmapLabel*>(node);
        const bool pressed = dynamic_cast<const MenuItem*>(node) || dynamic_cast<const ControlButton*>(node) ||
                             dynamic_cast<const LogicTouchItem*>(node);
        if (!(label && !label->string().empty()) && !(figures && !figures->string().empty()) && !pressed)
            continue;
        const Rect box = testing::windowBox(*node);
        const bool holdsMask = box.minX() <= mask.minX() && box.minY() <= mask.minY() && box.maxX() >= mask.maxX() &&
                               box.maxY() >= mask.maxY();
        if (box.size.width <= 0 || overlaps(box, mask) || holdsMask || box.maxY() <= 0 || box.minY() >= window.height)
            continue;
        if (std::ranges::find(unavoidable, node->name()) != unavoidable.end())
            continue;
        const std::string what = label ? label->string() : figures ? figures->string() : node->name();
        for (const auto& [piece, at] : pieces)
            EXPECT_FALSE(overlaps(at, box))
                << "step " << guide->tipId() << ": " << piece << " at " << at.minX() << "," << at.minY() << " - "
                << at.maxX() << "," << at.maxY() << " crosses \"" << what << "\" at " << box.minX() << "," << box.minY()
                << " - " << box.maxX() << "," << box.maxY();
    }
}

TEST_P(TutorialStepsTest, TheFirstStepsLeadFromTheWelcomeToTheLevelList)
{
    testing::HeadlessGame game(GetParam());
    auto* objects = DataPool::GetSingleton()->getObjectManager();
    objects->CreateObject(OBJECT_TYPE_SELF, 1);
    objects->getSelf()->playerData()->setName("Ayla");
    objects->getSelf()->playerData()->SetLevel(1);
    levelListShown = 0;
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_LEVELLIST_SHOW, &countLevelList, 0);
    game.raise(GAME_EVENT_MAINPAGE_SHOW);
    GuideData& guide = *DataPool::GetSingleton()->getGuideData();
    guide.SetTipGroup(0);
    game.frames(40);

    const char* shots = std::getenv("ZELT_SCREENSHOTS");
    const auto overlay = [&]() -> guidelinesLayer* {
        UI* page = UISystem::GetSingleton()->getWndControl(UISystem::MAIN_PAGE);
        auto* view = page ? dynamic_cast<ScreenView*>(page->GetWindow()) : nullptr;
        return view ? view->guide() : nullptr;
    };
    const auto look = [&](int step) {
        if (shots)
            game.director->screenshot(std::string(shots) + "/tutorial-" + std::to_string(step) + "-" +
                                      std::to_string(int(GetParam().width)) + "x" +
                                      std::to_string(int(GetParam().height)) + ".png");
    };
    const auto tapAt = [&](Vec2 at) {
        TouchDispatcher::shared().began(0, at);
        TouchDispatcher::shared().ended(0, at);
        game.frames(40);
    };

    UI* page = UISystem::GetSingleton()->getWndControl(UISystem::MAIN_PAGE);
    auto& view = *dynamic_cast<ScreenView*>(page->GetWindow());
    ASSERT_EQ(guide.GetCurrentTipId(), 1);
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(overlay()->tapsAnywhere());
    expectValuesInSight(view);
    look(1);
    tapAt(kit::atWindow(0.9f, 0.9f));

    // The word of the campaign only explains: it holds no mask over the campaign button, which would take a tap
    // and open nothing.
    ASSERT_EQ(guide.GetCurrentTipId(), 2);
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(overlay()->tapsAnywhere());
    EXPECT_FALSE(overlay()->mask());
    expectValuesInSight(view);
    look(2);
    tapAt(kit::atWindow(0.9f, 0.5f));

    // One tap on the campaign button itself opens the level list.
    ASSERT_EQ(guide.GetCurrentTipId(), 3);
    ASSERT_TRUE(overlay() && overlay()->mask());
    expectValuesInSight(view);
    // The chat strip runs the window's width right over the bar, and the bar's buttons stand side by side: the
    // arrow keeps its own place over the strip's empty edge.
    expectArrowAndFigureCrossNothing(view, *game.director, {"chat"});
    look(3);
    const NodePtr campaign = view.namedNode("nav-campaign");
    ASSERT_TRUE(campaign);
    tapAt(campaign->convertToWorldSpace({campaign->contentSize().width / 2, campaign->contentSize().height / 2}));
    EXPECT_EQ(levelListShown, 1);
    EXPECT_EQ(guide.GetLastTipId(), 3);
    EXPECT_EQ(game.missing, 0);
}

TEST_P(TutorialStepsTest, TheLevelUpStepStandsOnTheCloseButton)
{
    testing::HeadlessGame game(GetParam());
    auto* objects = DataPool::GetSingleton()->getObjectManager();
    objects->CreateObject(OBJECT_TYPE_SELF, 1);
    objects->getSelf()->playerData()->SetLevel(2);
    game.raise(GAME_EVNET_LVL_UPGRADE_SHOW);
    game.frames(40);
    GuideData& guide = *DataPool::GetSingleton()->getGuideData();
    guide.SetTipGroup(1); // the first fight: its stage, its result, then the level-up
    guide.HandleTip(-1);
    guide.HandleTip(-1);
    game.frames(40);
    ASSERT_EQ(guide.GetCurrentTipId(), UserUpgradeUIView::CLOSE_STEPS[0]);
    UI* screen = UISystem::GetSingleton()->getCurrentHanlerUi();
    auto* view = screen ? dynamic_cast<UserUpgradeUIView*>(screen->GetWindow()) : nullptr;
    ASSERT_TRUE(view && view->guide() && view->closeButton());
    const Node& close = *view->closeButton();
    const Vec2 corner = close.convertToWorldSpace({0, 0});
    const Vec2 far = close.convertToWorldSpace({close.contentSize().width, close.contentSize().height});
    const Vec2 step = view->guide()->stepPosition();
    EXPECT_TRUE(step.x > corner.x && step.x < far.x && step.y > corner.y && step.y < far.y)
        << step.x << "," << step.y << " outside " << corner.x << "," << corner.y << " - " << far.x << "," << far.y;
    expectValuesInSight(*view);
    expectArrowAndFigureCrossNothing(*view, *game.director);
}

TEST_P(TutorialStepsTest, TheStoreStepsLeaveTheCallsTitlesAndPricesInSight)
{
    testing::HeadlessGame game(GetParam());
    auto* objects = DataPool::GetSingleton()->getObjectManager();
    objects->CreateObject(OBJECT_TYPE_SELF, 1);
    objects->getSelf()->playerData()->SetLevel(2);
    GuideData& guide = *DataPool::GetSingleton()->getGuideData();
    guide.HandleTip(8); // the way to the store: its steps follow
    for (int step = 9; step <= 14; ++step) {
        game.frames(40);
        ASSERT_EQ(guide.GetCurrentTipId(), step);
        UI* store = UISystem::GetSingleton()->getCurrentHanlerUi();
        auto* view = store ? dynamic_cast<ScreenView*>(store->GetWindow()) : nullptr;
        ASSERT_TRUE(view && view->guide() && view->guide()->tipId() == step) << step;
        expectValuesInSight(*view);
        expectArrowAndFigureCrossNothing(*view, *game.director);
        guide.HandleTip(-1);
    }
}

TEST_P(TutorialStepsTest, TheResultStepLeavesTheStarsAndRewardsInSight)
{
    testing::HeadlessGame game(GetParam());
    DataPool& pool = *DataPool::GetSingleton();
    pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1);
    pool.getObjectManager()->getSelf()->playerData()->SetLevel(1);
    cFightInfo record;
    record.m_result = 1;
    pool.GetBattleData()->PrepareData(std::move(record));
    pool.m_battleFrom = BATTLE_FROM_CAMPAIGN;
    CopySceneManager& map = *pool.getCopySceneManager();
    CopyScene& won = *map.findCopySceneByID(100101);
    won.setServerState(CopyScene::STATUS_PASSED, 5, 1);
    won.SetAwardHumanExp(10);
    won.SetAwardGold(50);
    map.setAwardScene(&won);
    map.setFightSceneId(won.getID());
    SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_BATTLE);
    game.raise(GAME_EVENT_FIGHTRESULT_SHOW);
    GuideData& guide = *pool.getGuideData();
    guide.HandleTip(4); // the first fight: its result comes next
    game.frames(40);
    ASSERT_EQ(guide.GetCurrentTipId(), FightResultUIView::CLOSE_STEPS[0]);
    UI* result = UISystem::GetSingleton()->getCurrentHanlerUi();
    auto* view = result ? dynamic_cast<ScreenView*>(result->GetWindow()) : nullptr;
    ASSERT_TRUE(view && view->guide());
    expectValuesInSight(*view);
    expectArrowAndFigureCrossNothing(*view, *game.director);
}

TEST(TutorialWords, TheFightStepsNameTheButtonTheirFrameStandsOn)
{
    // A fight step's mask stands on the stage row's Fight button, so its words ask for that button, not the stage.
    testing::HeadlessGame game({640, 960});
    for (const int step : LevelListUIView::FIGHT_STEPS) {
        const auto row = GuideData::getTableData(step);
        ASSERT_TRUE(row) << step;
        EXPECT_NE(row->speech().find("Fight"), std::string::npos) << step << ": " << row->speech();
    }
}

TEST(TutorialUnderTheNewsBoard, TheStepWaitsUntilTheBoardCloses)
{
    testing::HeadlessGame game({640, 960});
    auto* objects = DataPool::GetSingleton()->getObjectManager();
    objects->CreateObject(OBJECT_TYPE_SELF, 1);
    objects->getSelf()->playerData()->SetLevel(1);
    // Entering the world: the main page, the board over it, then the tutorial's first step for the main page.
    game.raise(GAME_EVENT_MAINPAGE_SHOW);
    game.raise(GAME_EVENT_PLACARD_SHOW);
    DataPool::GetSingleton()->getGuideData()->SetTipGroup(0);
    game.frames(40);
    UISystem& registry = *UISystem::GetSingleton();
    EXPECT_EQ(registry.getCurrentHanlerUi()->GetClassName(), "placardUI");
    EXPECT_EQ(SceneManger::GetSingleton()->getHandlerUIRoot().get(), registry.getCurrentHanlerUi()->GetWindow());

    game.raise(GAME_EVENT_PLACARD_SHOW, {"close the newsPage"});
    game.frames(2);
    UI* page = registry.getCurrentHanlerUi();
    ASSERT_EQ(page->GetClassName(), "MainPageUI");
    auto* view = dynamic_cast<ScreenView*>(page->GetWindow());
    ASSERT_TRUE(view && view->guide());
    EXPECT_EQ(view->guide()->tipId(), 1);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TutorialStepsTest,
                         ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}), [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

} // namespace
} // namespace zelt
