// The first tutorial steps of a new player on the main page, on the sample world's tutorial table: the welcome
// ends on a tap anywhere, the next steps on a tap on their control, and the last of the group opens the level
// list. With ZELT_SCREENSHOTS set to a folder, each step's overlay is saved there.
#include "../HeadlessGame.h"

#include "model/DataPool.h"
#include "model/GuideData.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/social/UserUpgradeUI.h"
#include "ui/Kit.h"
#include "ui/ScreenView.h"

#include <cstdlib>

namespace zelt {
namespace {

int levelListShown = 0;

void countLevelList(const tGameEventData*, std::uintptr_t)
{
    ++levelListShown;
}

class TutorialStepsTest : public ::testing::TestWithParam<Size> {};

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

    ASSERT_EQ(guide.GetCurrentTipId(), 1);
    ASSERT_TRUE(overlay());
    EXPECT_TRUE(overlay()->tapsAnywhere());
    look(1);
    tapAt(kit::atWindow(0.9f, 0.9f));

    ASSERT_EQ(guide.GetCurrentTipId(), 2);
    ASSERT_TRUE(overlay() && overlay()->mask());
    look(2);
    tapAt(kit::atWindow(0.5f, 0.5f)); // beside the mask: nothing happens
    EXPECT_EQ(guide.GetCurrentTipId(), 2);
    tapAt(overlay()->stepPosition());

    ASSERT_EQ(guide.GetCurrentTipId(), 3);
    ASSERT_TRUE(overlay());
    look(3);
    tapAt(overlay()->stepPosition());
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
