#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <memory>

namespace zelt {

/// The recruit screen: a recruit by gold and one by gems, the countdown to the next free recruit, and the way to
/// recharge. The server decides every price; the recruited hero is revealed by the hero detail screen.
class HeroCardZhaoUIView : public ScreenView {
public:
    /// The tag of the free-recruit label.
    static constexpr int FREE_LABEL = 1201;
    /// The recruit kinds the buttons record for the reveal, and the kinds they ask the server for.
    static constexpr int RECORDED_GOLD = 0;
    static constexpr int RECORDED_GEMS = 1;
    static constexpr int ASK_GOLD = 0;
    static constexpr int ASK_GEMS = 2;

    static std::shared_ptr<HeroCardZhaoUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onExit() override;

    void onDataUpdate(bool full) override;
    /// One second of the countdown.
    void countdown(float dt);

    void zhaoBtn1(Node* sender);
    void zhaoBtn2(Node* sender);
    void onButtonRechage(Node* sender);
    void onButtonBackMain(Node* sender);

    bool countdownDone() const { return mCountdownDone; }

private:
    void showFree();
    void addGuideSteps();

    std::weak_ptr<Label> allowRecruit;
    std::weak_ptr<Sprite> JiuGuanPayMoney;
    bool mCountdownDone = false;
    int mHours = 0;
    int mMinutes = 0;
    int mSeconds = 0;
};

using HeroCardZhaoUIViewLoader = ViewLoader<HeroCardZhaoUIView>;

ScreenFactory heroRecruitScreen();

} // namespace zelt
