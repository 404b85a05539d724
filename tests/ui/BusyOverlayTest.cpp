#include "UiStage.h"

#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "ui/DynamicLoading.h"
#include "ui/KitScreens.h"

namespace zelt {
namespace {

constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9};

class BusyOverlayTest : public testing::UiStage {
protected:
    ScreenList screens() override { return {busyOverlayScreen(), screenOf<BaseView>(HOME)}; }

    void SetUp() override
    {
        UiStage::SetUp();
        addPicture(DynamicLoading::SPINNER, {80, 80});
        raise(GAME_EVENT_MAINPAGE_SHOW);
        auto item = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [this](MenuItem&) { ++taps; });
        item->setContentSize({100, 100});
        item->setPosition(300, 300);
        screen(1)->GetWindow()->addChild(Menu::create({item}));
    }

    DynamicLoadingUI& busy() const { return *static_cast<DynamicLoadingUI*>(screen(0)); }

    /// Runs frames for `time` seconds of the virtual clock, delivering what they pushed as the game's tick does.
    void seconds(float time)
    {
        const int count = static_cast<int>(time / director->frameInterval() + 0.5);
        for (int k = 0; k < count; ++k) {
            director->frame();
            events->Tick(0);
        }
    }

    size_t overlaysOnScene() const
    {
        size_t count = 0;
        for (const NodePtr& child : scenes->GetCurrentScene()->children())
            count += child->tag() == SceneManger::BUSY_OVERLAY_TAG;
        return count;
    }

    int taps = 0;
};

TEST_F(BusyOverlayTest, OneOverlayHoldsTheInputUntilTheFirstAnswer)
{
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    EXPECT_EQ(overlaysOnScene(), 1u);
    ASSERT_TRUE(busy().overlay());
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), busy().overlay());
    EXPECT_EQ(busy().overlay()->localZOrder(), SceneManger::TOP_Z);
    tap({300, 300});
    EXPECT_EQ(taps, 0);

    raise(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    EXPECT_EQ(overlaysOnScene(), 0u);
    EXPECT_FALSE(busy().IsShow());
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), screen(1)->GetWindow());
    tap({300, 300});
    EXPECT_EQ(taps, 1);
    raise(GAME_EVENT_DYNAMIC_LOAD_CLOSE); // a late answer changes nothing
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), screen(1)->GetWindow());
}

TEST_F(BusyOverlayTest, AnUnansweredRequestLetsGoTenSecondsAfterTheOverlayAppeared)
{
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    seconds(5);
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW); // a second request does not restart the time
    seconds(4.8f);
    EXPECT_EQ(overlaysOnScene(), 1u);
    seconds(0.4f);
    EXPECT_EQ(overlaysOnScene(), 0u);
    EXPECT_FALSE(busy().IsShow());
    tap({300, 300});
    EXPECT_EQ(taps, 1);
}

TEST_F(BusyOverlayTest, AnOverlayThatLeftWithItsSceneIsOnlyForgotten)
{
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    const std::weak_ptr<Node> old = busy().overlay()->shared_from_this();
    scenes->EnterScene(SceneManger::SCENE_HOME);
    frames(2);
    EXPECT_TRUE(old.expired());
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW); // still flagged shown: nothing on the new scene
    EXPECT_EQ(overlaysOnScene(), 0u);
    raise(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    EXPECT_FALSE(busy().IsShow());
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    EXPECT_EQ(overlaysOnScene(), 1u);
}

TEST_F(BusyOverlayTest, AWindowOnTheSceneThatReplacedABusyOneTakesTheInput)
{
    // A request whose answer switches scenes, as a fight record does: the overlay leaves with the old scene.
    raise(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    scenes->EnterScene(SceneManger::SCENE_BATTLE);
    auto window = Layer::create();
    int windowTaps = 0;
    auto item = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [&](MenuItem&) { ++windowTaps; });
    item->setContentSize({100, 100});
    item->setPosition(300, 300);
    window->addChild(Menu::create({item}));
    scenes->AddChildToScene(window, true, false);
    EXPECT_EQ(scenes->getHandlerUIRoot().get(), window.get());
    frames(2);
    tap({300, 300});
    EXPECT_EQ(windowTaps, 1);
}

} // namespace
} // namespace zelt
