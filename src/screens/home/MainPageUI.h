#pragma once

#include "engine/Label.h"
#include "engine/Layout.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>

namespace zelt {

class MainNavgView;
class MainStatusView;

/// The home hub: the two bars, the feature buttons that open the other screens, the tip marks that tell what
/// waits in them, the newest chat line, the current tutorial step and a few birds crossing the sky. Nothing on it
/// talks to the server but the two list requests.
class MainPageUIView : public ScreenView {
public:
    static constexpr int TIP_MARKS = 12;
    static constexpr int HIGHLIGHTS = 5;
    /// The z-order of the chat line's background; the birds fly just below it.
    static constexpr int MESSAGE_Z = 5;
    static constexpr int OVERLAY_Z = 999999;

    /// The feature buttons' tags.
    enum Feature {
        RECHARGE_AWARDS = 1,
        VIP_GIFTS = 2,
        SIGN_IN = 3,
        INHERIT = 4,
        HEROES = 5,
        ACHIEVEMENTS = 6,
        TASKS = 7,
        MAIL = 8,
        EQUIPMENT = 9,
        BAG = 10,
        ATHLETICS = 11,
        RECHARGE = 12,
    };

    /// The tip marks, by index.
    enum Mark {
        MARK_VIP = 0,
        MARK_SIGN_IN = 1,
        MARK_RECHARGE = 2,
        MARK_CLEARANCE = 3,
        MARK_GIFT_PACK = 4,
        MARK_TASKS = 5,
        MARK_REWARDS = 6,
        MARK_HALL = 7,
        MARK_ITEMS = 8,
        MARK_MAIL = 9,
        MARK_EQUIPMENT = 10,
        MARK_ADVENTURE = 11,
    };

    static std::shared_ptr<MainPageUIView> create();
    bool init();

    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;
    /// The feature buttons and their names, which the steps on the page speak of.
    std::vector<NodePtr> guideValues() override;

    void onMainPageBtn(Node* item);
    void onHeroLiaoTian(Node* item);
    void onqiandao(Node* item);

    /// What the tutorial's steps on this page run when tapped.
    void onGuideLevelList(Node* sender = nullptr);
    void onButtonJumpAchievent(Node* sender = nullptr);
    void onButtonJumpZhaoMu(Node* sender = nullptr);
    void onButtonJumpEquipList(Node* sender = nullptr);

    /// A new flock of birds, and the highlights pulsing.
    void addeffect();

    void updateChatMessageInfo();
    /// Lights the marks of what waits in the features; run once per view.
    void updateTips();
    void showorHideTips(int index, bool show);
    static void runTipsAction(Node* mark, bool show);

    Node* birdHolder() const { return m_birdHolder.lock().get(); }
    Sprite* tipMark(int index) const;
    Label* chatLine() const { return m_chatLine.get(); }
    Label* chatEllipsis() const { return m_chatEllipsis.get(); }

private:
    void scaleToWindow();
    void addTutorialSteps();

    float m_scale = 1;
    std::shared_ptr<MainStatusView> mMainStatus;
    std::shared_ptr<MainNavgView> mMainNavg;
    std::shared_ptr<Node> mAction;
    std::shared_ptr<Sprite> mMessage;
    std::array<std::shared_ptr<Sprite>, TIP_MARKS> m_tips;
    std::array<std::shared_ptr<Sprite>, HIGHLIGHTS> m_highlights;
    std::shared_ptr<Menu> buttomMenu;
    std::shared_ptr<Node> mPosPanel;
    std::shared_ptr<Sprite> mMsgNotice;
    std::shared_ptr<Sprite> mailicon;
    std::shared_ptr<Sprite> achicon;
    std::shared_ptr<Sprite> mAchieve;
    /// The groups of the page drawn for the 768-point-wide design.
    std::array<std::shared_ptr<Node>, 4> m_groups;
    std::shared_ptr<Sprite> mBackdrop;

    /// Both belong to their parents; the view only remembers them.
    std::weak_ptr<Node> m_birdHolder;
    std::shared_ptr<Label> m_chatLine;
    std::shared_ptr<Label> m_chatEllipsis;
};

using MainPageUIViewLoader = ViewLoader<MainPageUIView>;

/// The main page's screen object: shown on entering the world and by the navigation bar's home button, it leaves
/// no navigation entry current, answers the tutorial steps addressed to "MainPage" and keeps its chat line new.
class MainPageUI : public Screen<MainPageUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    MainPageUI() : Screen(DESCRIPTION) {}

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
};

} // namespace zelt
