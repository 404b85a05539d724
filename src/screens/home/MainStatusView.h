#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Layout.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/ScreenView.h"

#include <memory>

namespace zelt {

/// The status bar at the top of the main page and of most full-screen screens: the player's name, level,
/// experience, coins, gems, VIP level and action points, with the buttons to mail, the activity centre,
/// recharge, the player's information and buying action points. Screens include it as a piece of their layout
/// and refresh it from their own refresh.
class MainStatusView : public BaseView, public StatusBarSlot {
public:
    /// The child mark over the mail button, which the mail button puts out.
    static constexpr int MAIL_MARK_TAG = 1001;
    /// The action-point ratio the last bar showed, from which every new bar animates.
    static inline float mpercent = 0;

    static std::shared_ptr<MainStatusView> create();
    bool init();

    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    /// Only the layer's own leaving: the bar is part of its screen's window, not a window itself.
    void onExit() override;
    void update(float) override {}

    void onDataUpdate(bool full) override;

    void onChart(Node* item);
    void onButtonAchieveShow(Node* item);
    void onButtonChongShow(Node* item);
    void onButtonSetting(Node* control);
    void onButtonUserInfo(Node* control);

    NineSliceSprite* experienceBar() const { return mProcessBar2.get(); }
    ProgressBar* actionPointBar() const { return m_actionPointBar.lock().get(); }
    Sprite* vipIcon() const { return vipicon.get(); }
    BitmapLabel* levelLabel() const { return mLevel.get(); }
    BitmapLabel* coins() const { return mCoinNum.get(); }
    BitmapLabel* gems() const { return mGemNum.get(); }
    BitmapLabel* experienceText() const { return mProcessExpText.get(); }

private:
    void showExperience(float exp, float needed);
    void showActionPoints(int points, int most);

    std::shared_ptr<Node> mPanel;
    std::shared_ptr<Label> mTitle;
    std::shared_ptr<BitmapLabel> mLevel;
    std::shared_ptr<BitmapLabel> mProcessExpText;
    std::shared_ptr<NineSliceSprite> mProcessBar2;
    std::shared_ptr<BitmapLabel> mProcessText;
    std::shared_ptr<Sprite> mtilisprite;
    std::shared_ptr<BitmapLabel> mCoinNum;
    std::shared_ptr<BitmapLabel> mGemNum;
    std::shared_ptr<Sprite> vipicon;
    std::shared_ptr<Sprite> msp;
    std::shared_ptr<Sprite> mAchieveN;
    std::shared_ptr<MenuItem> mAchieveIcon;
    /// The bar drawn over "mtilisprite" by the last refresh; the next refresh replaces it.
    std::weak_ptr<ProgressBar> m_actionPointBar;
};

using MainStatusViewLoader = ViewLoader<MainStatusView>;

} // namespace zelt
