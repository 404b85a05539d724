#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollList.h"

#include <memory>

namespace zelt {

class EscortDataClient;

/// The escort: the reward a convoy carries and the line-up that guards it, the start and claim button with the
/// running countdown or the wait for the next refill; and on its second page the convoys the player may plunder.
class ConvoyUIView : public ScreenView {
public:
    enum Page : int { ESCORT_PAGE = 0, PLUNDER_PAGE = 1 };
    /// Escorts a refill gives, as the count shows it.
    static constexpr int ESCORTS_PER_REFILL = 10;
    static constexpr int DEFAULT_MONEY = 2087;
    static constexpr int DEFAULT_SPECIAL_ITEM = 12051166;
    static constexpr float TIMER_INTERVAL = 1.0f;

    /// The step between reward pictures: a seventh of the window's width.
    static inline int sm_nItemXOffset = 0;

    ConvoyUIView();
    static std::shared_ptr<ConvoyUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;

    void onStartConvoyBtnClick();
    void onLootBtnClick();
    void onConvoyBtnClick();
    void onButtonBack();
    void onDuiwuBtn();
    void onTipResult();
    void onTimerUpdate();
    void itemCallBack(Node* sender);

    /// The countdown the timer shows.
    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    ScrollList* plunderList() const { return m_plunderList.get(); }

private:
    void onConvoy();
    void showAllItem();
    void showAItem(const char* frame, const std::string& icon, int value, Vec2 point, bool fromSheet, Node& parent);
    void LootShow(bool show);
    void UpdataTips();
    /// Starts the wait for the next refill from the server's time of day.
    void startRefillCountdown();
    void setStartCaption(const char* picture);
    /// The open page's tab in gold, the other in night blue; both still answer, the open one by asking again.
    void showOpenTab(int open);
    static EscortDataClient* escort();
    static int page();

    std::weak_ptr<Node> mMainStatus;
    std::weak_ptr<Node> mConvoyNode;
    std::weak_ptr<Node> ShowItem1;
    std::weak_ptr<Node> ShowItem2;
    std::weak_ptr<MenuItem> mStartConvoy;
    std::weak_ptr<Sprite> mSpriteStartConvoy;
    std::weak_ptr<Sprite> m_pConvoyNum;
    std::weak_ptr<Sprite> ConvoyLevel;
    std::weak_ptr<NineSliceSprite> mbjui;
    std::weak_ptr<NineSliceSprite> mbjui1;
    std::weak_ptr<MenuItem> mDuiwu;
    std::weak_ptr<Node> LootNode;
    std::weak_ptr<Label> mloottxt;
    std::weak_ptr<Layer> mAction1;
    std::weak_ptr<Sprite> tipsHuSong;
    std::weak_ptr<Sprite> tipsRueDuo;
    std::weak_ptr<Label> m_Number;
    std::weak_ptr<Label> m_number;
    float m_scale = 1;
    int m_remaining = 0;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    /// Seconds to the next refill while the player has no escorts left.
    int m_refillLeft = 0;
    std::shared_ptr<ScrollList> m_plunderList;
    std::shared_ptr<Node> m_rewardContainer;
    std::shared_ptr<Node> m_lineUpContainer;
    std::shared_ptr<Node> m_countContainer;
    std::shared_ptr<Node> m_infoContainer;
    std::shared_ptr<Label> m_countLabel;
    std::shared_ptr<Label> m_plunderCount;
};

using ConvoyUIViewLoader = ViewLoader<ConvoyUIView>;

/// The escort's screen object: its show event hides it when told "close", its refresh redraws it, and a claimed
/// reward is shown by it while it is up.
class ConvoyUI : public Screen<ConvoyUIView> {
public:
    static constexpr ScreenDescription DESCRIPTION{.className = "ConvoyUI",
                                                   .group = 3,
                                                   .layout = "Convoy.layout",
                                                   .viewClass = "ConvoyUIView",
                                                   .show = GAME_EVENT_CONVOY_SHOW,
                                                   .refresh = GAME_EVENT_CONVOY_UPDATE,
                                                   .closeArgumentHides = true};

    ConvoyUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    /// The reward of a claim, while the screen is shown.
    void getTip();
};

} // namespace zelt
