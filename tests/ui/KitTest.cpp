#include "UiStage.h"

#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "ui/ConfirmDialog.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/ScreenView.h"

namespace zelt {
namespace {

constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9, .guide = true};

/// A screen view that answers tutorial step 3.
class GuidedView : public ScreenView {
public:
    static std::shared_ptr<GuidedView> create()
    {
        auto view = std::make_shared<GuidedView>();
        view->tutorial().add(3, [raw = view.get()] { ++raw->stepsRun; });
        return view;
    }
    void onDataUpdate(bool) override { runTutorialStep(); }
    int stepsRun = 0;
};

class KitTest : public testing::UiStage {
protected:
    ScreenList screens() override { return {screenOf<GuidedView>(HOME)}; }

    BaseView& home()
    {
        raise(GAME_EVENT_MAINPAGE_SHOW);
        return *screen(0)->GetWindow();
    }

    static Vec2 centreOf(const Node& node)
    {
        return node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
    }
};

TEST(KitProgress, WhatWasDoneIsHeldBetweenNoneAndTheGoal)
{
    const struct {
        int done, goal;
        const char* shown;
    } cases[] = {
        {3, 10, "3/10"},
        {2147483647, 1, "1/1"},
        {-1, 5, "0/5"},
        {5, -3, "0/0"},
        {-2147483647 - 1, -2147483647 - 1, "0/0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::progressText(c.done, c.goal), c.shown) << c.done << "/" << c.goal;
}

TEST_F(KitTest, AConfirmDialogRunsItsFunctionOnlyOnConfirm)
{
    int confirmed = 0;
    BaseView& window = home();
    EXPECT_EQ(ConfirmDialog::ask(nullptr, "Sell?", [&] { ++confirmed; }), nullptr);
    for (const size_t button : {1u, 0u}) { // back, then confirm
        const std::weak_ptr<ConfirmDialog> dialog =
            ConfirmDialog::ask(&window, "Sell the sword?", [&] { ++confirmed; });
        ASSERT_FALSE(dialog.expired());
        tap(centreOf(*dialog.lock()->menu()->children().at(button)));
        EXPECT_TRUE(dialog.expired()) << button;
    }
    EXPECT_EQ(confirmed, 1);
}

TEST_F(KitTest, AViewRunsTheTutorialStepItsScreenIsToldToShow)
{
    int step = 2;
    currentTutorialStep = [&] { return step; };
    raise(GAME_EVNET_GUIDE_SHOW, {"MainPage"}); // a step the view does not answer
    ASSERT_TRUE(screen(0)->IsShow());
    EXPECT_EQ(static_cast<GuidedView*>(screen(0)->GetWindow())->stepsRun, 0);
    step = 3;
    raise(GAME_EVNET_GUIDE_SHOW, {"MainPage"});
    EXPECT_EQ(static_cast<GuidedView*>(screen(0)->GetWindow())->stepsRun, 1);
    currentTutorialStep = nullptr;
}

TEST_F(KitTest, SheetsLoadedForOneSceneGoAtTheNextSwitch)
{
    LoadPvrCczImage& sheets = *LoadPvrCczImage::GetSingleton();
    sheets.setRemoveSpriteFrame("eff_slash");
    sheets.setRemoveSpriteFrame("eff_slash");
    EXPECT_EQ(sheets.releaseList(), std::vector<std::string>{"eff_slash"});
    scenes->EnterScene(SceneManger::SCENE_BATTLE);
    EXPECT_TRUE(sheets.releaseList().empty());

    addPicture("abcd", {4, 4});
    addPicture("abcde", {4, 4});
    EXPECT_EQ(sheets.CreateSprite("abcd"), nullptr); // too short for a file name
    EXPECT_NE(sheets.CreateSprite("abcde"), nullptr);
}

TEST_F(KitTest, EverySecondViewExitDropsTheUnusedTextures)
{
    raise(GAME_EVENT_MAINPAGE_SHOW);
    std::vector<BaseViewPtr> views;
    for (int k = 0; k < 3; ++k) {
        views.push_back(BaseView::create());
        scenes->AddChildToScene(views.back(), false, false);
    }
    views[0]->removeFromParent();
    // A purge made elsewhere (a scene switch) starts the pairs again, whatever exits came before.
    LoadPvrCczImage::GetSingleton()->removeUnUsedTextureCache();
    addPicture("unused.png", {4, 4});
    views[1]->removeFromParent();
    EXPECT_NE(TextureCache::shared().cached("unused.png"), nullptr);
    views[2]->removeFromParent();
    EXPECT_EQ(TextureCache::shared().cached("unused.png"), nullptr);
}

} // namespace
} // namespace zelt
