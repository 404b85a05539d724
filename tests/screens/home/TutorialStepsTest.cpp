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
#include "network/NetworkSystem.h"
#include "protocol/packets/Hero.h"
#include "screens/campaign/FightResultUI.h"
#include "screens/campaign/LevelListUI.h"
#include "screens/hero/HeroInfoUI.h"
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

constexpr int FIRST_CHAPTER = 1001;
constexpr int FIRST_STAGE = 100101;
constexpr uint64_t SELF = 0x100000001;
constexpr uint64_t RECRUIT = 0x300000001;
constexpr int32_t TOBIN_REED = 3;
/// The hero screen opened by a recruit, whose Back returns to the store.
constexpr int FROM_THE_RECRUIT = 4;
constexpr int STEP_BACK = 16;
/// Beyond the tutorial table's last step.
constexpr int LAST_STEP = 200;

void countLevelList(const tGameEventData*, std::uintptr_t)
{
    ++levelListShown;
}

/// A player of `level` with the recruit Tobin Reed at `heroLevel` in the roster, selected.
void selectRecruit(DataPool& pool, int level, int heroLevel)
{
    pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, SELF);
    pool.getObjectManager()->getSelf()->playerData()->SetLevel(level);
    GCNewHeroListPacket roster;
    roster.m_owner = X_GUID(SELF);
    roster.m_containerType = EM_HERO_CONTAINER_ROSTER;
    roster.m_containerSize = 8;
    PlacedHero recruit;
    recruit.m_hero.m_guid = X_GUID(RECRUIT);
    recruit.m_hero.m_tableId = TOBIN_REED;
    recruit.m_hero.m_level = heroLevel;
    roster.m_heroes.add(recruit);
    roster.Execute(NetworkSystem::GetSingleton()->GetPacketHandlers());
    pool.SetSelectHero(static_cast<ObjectHero*>(pool.getObjectManager()->FindInstance(OBJECT_TYPE_HERO, RECRUIT)));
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

/// The arrow's box over its whole bob: the box at both ends and between them.
Rect arrowReach(const Node& arrow, Director& director)
{
    Rect reach = testing::windowBox(arrow);
    for (int frame = 0; frame < 70; ++frame) {
        director.frame();
        const Rect at = testing::windowBox(arrow);
        const float left = std::min(reach.minX(), at.minX()), bottom = std::min(reach.minY(), at.minY());
        reach =
            Rect{left, bottom, std::max(reach.maxX(), at.maxX()) - left, std::max(reach.maxY(), at.maxY()) - bottom};
    }
    return reach;
}

/// With ZELT_SCREENSHOTS set to a folder, saves the window there as tutorial-STEP-WxH.png.
void look(Director& director, int step)
{
    if (const char* shots = std::getenv("ZELT_SCREENSHOTS")) {
        const Size window = kit::windowSize();
        director.screenshot(std::string(shots) + "/tutorial-" + std::to_string(step) + "-" +
                            std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)) + ".png");
    }
}

/// The boxes of the shown nodes whose names start with one of `prefixes`.
std::vector<Rect> boxesNamed(const Node& root, std::initializer_list<std::string_view> prefixes)
{
    std::vector<Rect> boxes;
    std::vector<const Node*> open{&root};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (!node->isVisible())
            continue;
        for (const NodePtr& child : node->children())
            open.push_back(child.get());
        if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return node->name().starts_with(prefix); }))
            boxes.push_back(testing::windowBox(*node));
    }
    return boxes;
}

bool within(const Rect& inner, const Rect& outer)
{
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
           inner.maxY() <= outer.maxY();
}

/// The arrow stays inside the window over its whole bob, and neither it, nor the guide's figure, nor the speech
/// bubble crosses a word, a figure or a button of the window but the step's own control (what the highlight
/// stands on) and what holds it. Nodes named in `unavoidable` leave the arrow no room on any side; the bubble may
/// stand on the nodes whose names start with one of `spare`, and on what lies within them: what the step does not
/// speak of, where the window has no room for the bubble between what it does.
void expectGuideCrossesNothing(ScreenView& view, Director& director,
                               std::initializer_list<std::string_view> unavoidable = {},
                               std::initializer_list<std::string_view> spare = {})
{
    const guidelinesLayer* guide = view.guide();
    ASSERT_TRUE(guide);
    look(director, guide->tipId());
    const Size window = kit::windowSize();
    std::vector<std::pair<std::string, Rect>> pieces;
    if (const Node* arrow = guide->arrow()) {
        const Rect reach = arrowReach(*arrow, director);
        EXPECT_TRUE(reach.minX() >= 0 && reach.minY() >= 0 && reach.maxX() <= window.width &&
                    reach.maxY() <= window.height)
            << "step " << guide->tipId() << ": the arrow at " << reach.minX() << "," << reach.minY() << " - "
            << reach.maxX() << "," << reach.maxY() << " leaves the window";
        pieces.emplace_back("the arrow", reach);
    }
    if (guide->bubble() && guide->bubble()->isVisible())
        pieces.emplace_back("the bubble", testing::windowBox(*guide->bubble()));
    if (guide->figure() && guide->figure()->isVisible())
        pieces.emplace_back("the figure", guide->speechBoxes().back());
    const Rect mask = guide->mask() ? testing::windowBox(*guide->mask()) : Rect{};
    const std::vector<Rect> spared = boxesNamed(*director.runningScene(), spare);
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
        const bool holdsMask = guide->mask() && box.minX() <= mask.minX() && box.minY() <= mask.minY() &&
                               box.maxX() >= mask.maxX() && box.maxY() >= mask.maxY();
        // The frame rounds its control and leaves the words beside it whole.
        EXPECT_FALSE(label && box.size.width > 0 && overlaps(box, mask) && !within(box, mask) && !holdsMask)
            << "step " << guide->tipId() << ": the frame crosses \"" << label->string() << "\"";
        if (box.size.width <= 0 || overlaps(box, mask) || holdsMask || box.maxY() <= 0 || box.minY() >= window.height)
            continue;
        if (std::ranges::find(unavoidable, node->name()) != unavoidable.end())
            continue;
        const std::string what = label ? label->string() : figures ? figures->string() : node->name();
        const bool spareWord = std::ranges::any_of(spared, [&](const Rect& room) { return within(box, room); });
        for (const auto& [piece, at] : pieces)
            EXPECT_FALSE(overlaps(at, box) && !(piece == "the bubble" && spareWord))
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

    const auto overlay = [&]() -> guidelinesLayer* {
        UI* page = UISystem::GetSingleton()->getWndControl(UISystem::MAIN_PAGE);
        auto* view = page ? dynamic_cast<ScreenView*>(page->GetWindow()) : nullptr;
        return view ? view->guide() : nullptr;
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
    look(*game.director, 1);
    tapAt(kit::atWindow(0.9f, 0.9f));

    // The word of the campaign only explains: it holds no mask over the campaign button, which would take a tap
    // and open nothing.
    ASSERT_EQ(guide.GetCurrentTipId(), 2);
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(overlay()->tapsAnywhere());
    EXPECT_FALSE(overlay()->mask());
    expectValuesInSight(view);
    look(*game.director, 2);
    tapAt(kit::atWindow(0.9f, 0.5f));

    // One tap on the campaign button itself opens the level list.
    ASSERT_EQ(guide.GetCurrentTipId(), 3);
    ASSERT_TRUE(overlay() && overlay()->mask());
    expectValuesInSight(view);
    // The chat strip runs the window's width right over the bar, and the bar's buttons stand side by side: the
    // arrow keeps its own place over the strip's empty edge.
    expectGuideCrossesNothing(view, *game.director, {"chat"});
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
    expectGuideCrossesNothing(*view, *game.director);
}

TEST_P(TutorialStepsTest, TheStoreStepsLeaveTheCallsTitlesPicturesAndPricesInSight)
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
        const std::vector<NodePtr> values = view->guideValues();
        for (const char* picture : {"recruit-picture-gold", "recruit-picture-gems", "recruit-picture-ten"})
            EXPECT_NE(std::ranges::find(values, view->namedNode(picture)), values.end()) << picture;
        expectValuesInSight(*view);
        // Between the calls' titles, pictures, prices and buttons there is no room for the words: they stand over
        // the store's tabs, which the steps do not speak of.
        expectGuideCrossesNothing(*view, *game.director, {}, {"store-recruit", "store-shop", "store-chests"});
        guide.HandleTip(-1);
    }
}

// The main page's steps that frame one of its buttons: "Tap Feats.", "Tap the store.", "Tap Equipment.".
TEST_P(TutorialStepsTest, TheMainPagesFramesLeaveTheButtonsWordsWhole)
{
    testing::HeadlessGame game(GetParam());
    auto* objects = DataPool::GetSingleton()->getObjectManager();
    objects->CreateObject(OBJECT_TYPE_SELF, 1);
    objects->getSelf()->playerData()->SetLevel(5);
    game.raise(GAME_EVENT_MAINPAGE_SHOW);
    GuideData& guide = *DataPool::GetSingleton()->getGuideData();
    for (const int step : {89, 94, 101}) {
        guide.HandleTip(step - 1);
        game.frames(40);
        ASSERT_EQ(guide.GetCurrentTipId(), step);
        UI* page = UISystem::GetSingleton()->getWndControl(UISystem::MAIN_PAGE);
        auto* view = page ? dynamic_cast<ScreenView*>(page->GetWindow()) : nullptr;
        ASSERT_TRUE(view && view->guide() && view->guide()->mask()) << step;
        expectGuideCrossesNothing(*view, *game.director, {"chat"});
    }
}

TEST_P(TutorialStepsTest, TheResultStepLeavesTheBannerStarsAndRewardsInSight)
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
    // "Victory" is what the step's words speak of.
    const NodePtr banner = view->namedNode("result-banner");
    ASSERT_TRUE(banner);
    const std::vector<NodePtr> values = view->guideValues();
    EXPECT_NE(std::ranges::find(values, banner), values.end());
    expectValuesInSight(*view);
    expectGuideCrossesNothing(*view, *game.director);
}

TEST_P(TutorialStepsTest, TheFirstFightStepLeavesTheStageAndItsDetailInSight)
{
    testing::HeadlessGame game(GetParam());
    DataPool& pool = *DataPool::GetSingleton();
    pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1);
    pool.getObjectManager()->getSelf()->playerData()->SetLevel(1);
    CopySceneManager& map = *pool.getCopySceneManager();
    map.setPlayerEnableMaxGroup(FIRST_CHAPTER);
    CopySceneGroup* chapter = nullptr;
    map.findCopySceneByID(FIRST_STAGE, chapter);
    ASSERT_TRUE(chapter);
    map.SetCopyScene(chapter, FIRST_STAGE, CopyScene::STATUS_OPEN, 0, 0);
    chapter->setAsked(true);
    map.setCurSceneGroup(chapter);
    game.raise(GAME_EVENT_LEVELLIST_SHOW);
    GuideData& guide = *pool.getGuideData();
    guide.SetTipGroup(1); // the first fight's group
    game.frames(40);
    ASSERT_EQ(guide.GetCurrentTipId(), LevelListUIView::FIGHT_STEPS[0]);
    UI* list = UISystem::GetSingleton()->getCurrentHanlerUi();
    auto* view = list ? dynamic_cast<ScreenView*>(list->GetWindow()) : nullptr;
    ASSERT_TRUE(view && view->guide() && view->guide()->mask());
    expectValuesInSight(*view);
    // Between the chapter's words, the stage and its detail there is no room for the words: they stand over the
    // chapter strip, which the step does not speak of.
    expectGuideCrossesNothing(*view, *game.director, {}, {"chapter-100", "status-events", "status-recharge"});
}

TEST_P(TutorialStepsTest, TheRecruitsBackStepPointsAtBackFromInsideTheWindow)
{
    testing::HeadlessGame game(GetParam());
    DataPool& pool = *DataPool::GetSingleton();
    selectRecruit(pool, 2, 1);
    pool.setHeroInfoUIType(mHeroInfoUIType{FROM_THE_RECRUIT});
    GuideData& guide = *pool.getGuideData();
    guide.HandleTip(HeroInfoUIView::STEP_REVEAL); // the recruit's reveal is behind: Back comes next
    game.frames(40);
    ASSERT_EQ(guide.GetCurrentTipId(), STEP_BACK);
    UI* screen = UISystem::GetSingleton()->getCurrentHanlerUi();
    auto* view = screen ? dynamic_cast<ScreenView*>(screen->GetWindow()) : nullptr;
    ASSERT_TRUE(view && view->guide() && view->guide()->arrow());
    ASSERT_EQ(view->guide()->tipId(), STEP_BACK);
    // The words stand over the navigation bar, which ignores taps on this screen: between the hero's panels there
    // is no room for them.
    expectGuideCrossesNothing(*view, *game.director, {}, {"nav-"});
}

TEST_P(TutorialStepsTest, TheEvolveStepsLeaveTheHeroNowAndAfterInSight)
{
    testing::HeadlessGame game(GetParam());
    DataPool& pool = *DataPool::GetSingleton();
    selectRecruit(pool, 3, 10);
    game.raise(GAME_EVENT_HERO_EVOLVE_SHOW);
    game.frames(40);
    GuideData& guide = *pool.getGuideData();
    // The words of the lesson's first steps, and of the one after the material's fight.
    for (const int step : {43, 44, 45, 46, 47, 52}) {
        guide.HandleTip(step - 1);
        game.frames(40);
        ASSERT_EQ(guide.GetCurrentTipId(), step);
        UI* screen = UISystem::GetSingleton()->getCurrentHanlerUi();
        auto* view = screen ? dynamic_cast<ScreenView*>(screen->GetWindow()) : nullptr;
        ASSERT_TRUE(view && view->guide() && view->guide()->tipId() == step) << step;
        const std::vector<NodePtr> values = view->guideValues();
        for (const char* card : {"evolve-now", "evolve-after"})
            EXPECT_NE(std::ranges::find(values, view->namedNode(card)), values.end()) << card;
        expectValuesInSight(*view);
        // Between the header and the cards there is no room for the words: they stand over the header's lower
        // edge and the hero's name above the cards, which the cards show again.
        expectGuideCrossesNothing(*view, *game.director, {}, {"status-", "evolve-hero-name"});
    }
}

TEST_P(TutorialStepsTest, EveryStepsArrowStandsInsideTheWindowAtItsTablePlace)
{
    testing::HeadlessGame game(GetParam());
    int steps = 0;
    for (int tip = 1; tip <= LAST_STEP; ++tip) {
        const auto row = GuideData::getTableData(tip);
        if (!row || row->direction() < GUIDE_LEFT || row->direction() > GUIDE_BELOW)
            continue;
        ++steps;
        const auto layer = guidelinesLayer::createLayer(tip, nullptr, true);
        ASSERT_TRUE(layer && layer->arrow()) << tip;
        game.director->runningScene()->addChild(layer);
        const Rect reach = arrowReach(*layer->arrow(), *game.director);
        const Size window = kit::windowSize();
        EXPECT_TRUE(reach.minX() >= 0 && reach.minY() >= 0 && reach.maxX() <= window.width &&
                    reach.maxY() <= window.height)
            << "step " << tip << ": the arrow at " << reach.minX() << "," << reach.minY() << " - " << reach.maxX()
            << "," << reach.maxY();
        layer->removeFromParent(true);
    }
    EXPECT_GT(steps, 40);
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
