/*
 * Exercises the screen registry and the scene manager together: which screens stay shown, which
 * one is on top, and which window takes input. The descriptions become registered screens, and
 * raising a show or close event runs through the event system at once, so a test can check the
 * result on the next line. Results are read back from the registry's show list, whose last entry
 * is the top screen, and from the scene manager's input root. Requests held back by a popup are
 * the exception: they wait for an event tick after it closes.
 */
#include "UiStage.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/Screen.h"

#include <algorithm>

namespace zelt {
namespace {

// Each screen shows on its own event and closes on the next one.
constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 20, .close = 21};
constexpr ScreenDescription STORE{.className = "StoreUI", .group = 0, .show = 22, .close = 23};
constexpr ScreenDescription RANKS{.className = "RanksUI", .group = 1, .show = 26, .close = 28};
constexpr ScreenDescription HERO{
    .className = "HeroUI", .name = "heroInfo", .group = 2, .show = 29, .close = 30, .guide = true};
constexpr ScreenDescription SKILLS{.className = "SkillsUI", .group = 2, .show = 32, .close = 33};
constexpr ScreenDescription TRAIN{.className = "TrainUI", .group = 3, .show = 34, .close = 36};
constexpr ScreenDescription GEAR{.className = "GearUI", .group = 4, .show = 37, .close = 39};
// Group -1 puts a screen outside the exclusion table, so no row or column applies to it.
constexpr ScreenDescription FREE{.className = "FreeUI", .group = -1, .show = 40, .close = 41};
// Two popups that nothing comes over while they are up.
constexpr ScreenDescription NEWS{.className = "NewsUI", .group = -1, .show = 42, .close = 43, .holdsOthers = true};
constexpr ScreenDescription LEVEL_UP{.className = "LevelUpUI",
                                     .name = "userUpgrade",
                                     .group = -1,
                                     .show = 44,
                                     .close = 45,
                                     .guide = true,
                                     .holdsOthers = true};

// The values index the registered screens, so their order must match the list built in screens().
// Inserting an entry in only one of the two would make the tests drive the wrong screen.
enum Index { Home, Store, Ranks, Hero, Skills, Train, Gear, Free, News, LevelUp };

class UISystemTest : public testing::UiStage {
protected:
    ScreenList screens() override
    {
        ScreenList list;
        for (const ScreenDescription* d :
             {&HOME, &STORE, &RANKS, &HERO, &SKILLS, &TRAIN, &GEAR, &FREE, &NEWS, &LEVEL_UP})
            list.push_back(screenOf<BaseView>(*d));
        return list;
    }

    // Relies on a screen listing its show event first and its close event second. For RANKS that
    // gives 26 here and 28 in close().
    void show(Index index) { raise(static_cast<GAME_EVENT_ID>(screen(index)->caredEvents()[0])); }
    void close(Index index) { raise(static_cast<GAME_EVENT_ID>(screen(index)->caredEvents()[1])); }

    // Returns class names in the registry's stacking order, bottom first. Entries whose IsShow()
    // is false are filtered out, so being in the list is not enough to count as shown.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> names;
        for (const UI* ui : registry->showList())
            if (ui->IsShow())
                names.push_back(ui->GetClassName());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(UISystemTest, TheExclusionTableDecidesWhatStaysShown)
{
    struct Case {
        std::vector<Index> shows;
        Names expected;
    };
    // Each case gives the screens in the order they are raised, and that order matters: Ranks then
    // Home leaves one screen, while Home then Ranks leaves two.
    const Case cases[] = {
        {{Home, Store}, {"StoreUI"}},                 // a group replaces its own
        {{Ranks, Home}, {"HomeUI"}},                  // 0 hides 1
        {{Home, Ranks}, {"HomeUI", "RanksUI"}},       // 1 keeps 0
        {{Hero, Skills}, {"HeroUI", "SkillsUI"}},     // 2 keeps its own
        {{Gear, Train}, {"GearUI"}},                  // 3 is refused while 4 is shown
        {{Home, Free, Store}, {"FreeUI", "StoreUI"}}, // outside the groups: always admitted, never hidden
    };
    for (const Case& c : cases) {
        // Hide whatever the previous case left, since all cases share one registry and a leftover
        // Gear, for example, would refuse Train.
        for (size_t k = 0; k < registry->screens().size(); ++k)
            screen(k)->Show(0);
        for (const Index index : c.shows)
            show(index);
        // The first expected name labels a failure, so a case must expect at least one screen.
        EXPECT_EQ(shown(), c.expected) << c.expected.front();
    }
}

TEST_F(UISystemTest, ClosingTheTopScreenRebuildsTheOneBelow)
{
    // Home has to come first: group 0 hides group 1, so the reverse order would leave nothing on
    // top to close.
    show(Home);
    show(Ranks);
    const BaseView* homeWindow = screen(Home)->GetWindow();
    ASSERT_NE(homeWindow, nullptr);
    // Input follows the top screen, here Ranks, although Home is still shown beneath it.
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), screen(Ranks)->GetWindow());

    close(Ranks);
    EXPECT_EQ(shown(), Names{"HomeUI"});
    ASSERT_NE(screen(Home)->GetWindow(), nullptr);
    EXPECT_NE(screen(Home)->GetWindow(), homeWindow); // rebuilt, on top
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), screen(Home)->GetWindow());
    EXPECT_EQ(registry->getCurrentHanlerUi(), screen(Home));
    EXPECT_TRUE(registry->isMain());

    // Closing one that is not on top re-shows nothing.
    show(Ranks);
    const BaseView* ranksWindow = screen(Ranks)->GetWindow();
    screen(Home)->Show(0);
    EXPECT_EQ(screen(Ranks)->GetWindow(), ranksWindow);
    // Ranks is up and Home is closed, so the main page no longer counts as current.
    EXPECT_FALSE(registry->isMain());
}

TEST_F(UISystemTest, ShowingAShownScreenGivesItANewWindowOnTop)
{
    show(Hero);
    show(Skills);
    // A weak pointer does not keep the window alive, so expired() below proves that neither the
    // scene nor the screen still holds the old one.
    const std::weak_ptr<BaseView> old = screen(Hero)->window();
    show(Hero);
    EXPECT_TRUE(old.expired()); // left the scene and freed
    ASSERT_NE(screen(Hero)->GetWindow(), nullptr);
    EXPECT_EQ(registry->showList().back(), screen(Hero));
    EXPECT_NE(screen(Skills)->GetWindow()->parent(), nullptr); // not re-shown meanwhile
}

TEST_F(UISystemTest, TheTutorialEventShowsOrRefreshesTheScreenItNames)
{
    // The hook supplies the step number that a guided screen takes as its tip id, so 56 is
    // expected back from getTipId().
    currentTutorialStep = [] { return 56; };
    // No description carries this name, so no screen reacts. The next call matches HERO through
    // its .name, not its class name.
    raise(GAME_EVNET_GUIDE_SHOW, {"somebodyElse"});
    EXPECT_FALSE(screen(Hero)->IsShow());
    raise(GAME_EVNET_GUIDE_SHOW, {"heroInfo"});
    EXPECT_TRUE(screen(Hero)->IsShow());
    EXPECT_EQ(screen(Hero)->getTipId(), 56);
    const BaseView* window = screen(Hero)->GetWindow();
    raise(GAME_EVNET_GUIDE_SHOW, {"heroInfo"}); // on top: only refreshed
    EXPECT_EQ(screen(Hero)->GetWindow(), window);
    // The hook lives outside the fixture and TearDown does not clear it, so a later test would
    // otherwise still see step 56.
    currentTutorialStep = nullptr;
}

TEST_F(UISystemTest, APopupKeepsTheStepsAndPopupsThatComeWhileItIsUpUntilItCloses)
{
    show(Home);
    show(News);
    // News is already up and holds others, so the step for Hero and the LevelUp popup raised below
    // are both queued instead of shown.
    currentTutorialStep = [] { return 30; };
    raise(GAME_EVNET_GUIDE_SHOW, {"heroInfo"});
    show(LevelUp);
    raise(GAME_EVNET_GUIDE_SHOW, {"heroInfo"}); // told twice, kept once
    EXPECT_EQ(shown(), (Names{"HomeUI", "NewsUI"})) << "nothing buries the board";
    EXPECT_EQ(registry->getCurrentHanlerUi(), screen(News));

    // Once it closes they come, in the order they came: the step's screen with its step, the popup over it.
    close(News);
    EXPECT_FALSE(screen(Hero)->IsShow()) << "they come on the next tick, after the board is gone";
    // A tick of zero seconds is enough: the held requests wait for the next tick, not for time to
    // pass.
    events->Tick(0);
    EXPECT_TRUE(screen(Hero)->IsShow());
    EXPECT_EQ(screen(Hero)->getTipId(), 30);
    EXPECT_EQ(registry->getCurrentHanlerUi(), screen(LevelUp));
    // Two identical steps were raised while News was up, and a count of 1 shows that they were
    // merged.
    EXPECT_EQ(screen(Hero)->timesShown(), 1);

    // A step for the popup itself is not held by it, and a shown screen under it only keeps its step.
    currentTutorialStep = [] { return 6; };
    // LevelUp holds others too, yet a step addressed to it by name is applied at once, without
    // closing it or waiting for a tick.
    raise(GAME_EVNET_GUIDE_SHOW, {"userUpgrade"});
    EXPECT_EQ(screen(LevelUp)->getTipId(), 6);
    close(LevelUp);
    events->Tick(0);
    // The first show came from the queue after News closed, the second from being uncovered when
    // LevelUp closed. A third would mean the tick had shown it again.
    EXPECT_EQ(screen(Hero)->timesShown(), 2) << "re-shown on top as the popup closed, and only so";
    currentTutorialStep = nullptr;
}

TEST_F(UISystemTest, TheBusyOverlayKeepsTheInputUntilItCloses)
{
    show(Home);
    auto busy = BaseView::create();
    // The tag marks this window as the overlay that keeps input, so it must be set before the
    // window joins the scene.
    busy->setTag(SceneManger::BUSY_OVERLAY_TAG);
    scenes->AddChildToScene(busy, true, true);
    EXPECT_EQ(scenes->getHandlerUIRoot(), busy);

    int taps = 0;
    show(Ranks); // arrives under the overlay
    auto item = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [&](MenuItem&) { ++taps; });
    // The item has no picture to take a size from, so it is given one for the tap to hit.
    item->setContentSize({100, 100});
    item->setPosition(300, 300);
    auto menu = Menu::create({item});
    screen(Ranks)->GetWindow()->addChild(menu);
    EXPECT_EQ(scenes->getHandlerUIRoot(), busy);
    tap({300, 300});
    // The tap lands on the item's place, but the input root is still the overlay, so the menu
    // below must not see it.
    EXPECT_EQ(taps, 0);

    scenes->RemoveChildFormScene(busy.get(), true);
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), screen(Ranks)->GetWindow());
    tap({300, 300});
    EXPECT_EQ(taps, 1);

    // A visible menu inside a hidden panel of the top window takes nothing.
    auto panel = Node::create();
    screen(Ranks)->GetWindow()->addChild(panel);
    // The local shared pointer keeps the menu alive while it has no parent.
    menu->removeFromParent(false);
    panel->addChild(menu);
    panel->setVisible(false);
    tap({300, 300});
    // The count stays at 1 from the earlier tap: the menu is visible itself, but its hidden parent
    // blocks it.
    EXPECT_EQ(taps, 1);
}

TEST_F(UISystemTest, ASceneSwitchTakesTheWindowsOffTheOldScene)
{
    show(Home);
    show(Ranks);
    const ScenePtr start = scenes->GetCurrentScene();
    scenes->EnterScene(SceneManger::SCENE_HOME);
    EXPECT_NE(scenes->GetCurrentScene(), start);
    EXPECT_EQ(scenes->GetSceneStatus(), SceneManger::SCENE_HOME);
    EXPECT_TRUE(shown().empty());
    // Switching scenes closes the screens as well as detaching their windows, so no screen keeps a
    // window from the old scene.
    EXPECT_EQ(screen(Home)->GetWindow(), nullptr);
    EXPECT_EQ(scenes->getHandlerUIRoot(), nullptr);
    // A status value with no scene behind it yields null.
    EXPECT_EQ(scenes->GetScene(SceneManger::SCENE_STATUS(3)), nullptr);
}

TEST(SceneMangerResolution, ComesFromTheFrameHeight)
{
    // Heights between the listed devices still get a type: 1000 shares type 3 with 1024, and 800
    // shares type 2 with 960.
    const std::pair<float, int> cases[] = {{1136, 1}, {1280, 4}, {1000, 3}, {1024, 3}, {960, 2}, {800, 2}};
    for (const auto& [height, type] : cases)
        EXPECT_EQ(SceneManger::resolutionFor(height).type, type) << height;
    EXPECT_EQ(SceneManger::resolutionFor(1136).design, (Size{640, 1136}));
    EXPECT_EQ(SceneManger::resolutionFor(1024).design, (Size{768, 1024}));
}

} // namespace
} // namespace zelt
