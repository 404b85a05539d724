#pragma once

#include "engine/BitmapLabel.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>
#include <vector>

namespace zelt {

class CopyScene;

/// The popup that ends every battle: won or lost, and what the battle brought (a campaign stage's stars,
/// experience, gold and items, an arena prize, the wood of a rob); close leaves the battle for the screen that
/// started it, replay plays it again from its first round.
class FightResultUIView : public ScreenView {
public:
    static constexpr int AWARD_SLOTS = 5;
    static constexpr int STARS = 5;
    /// The steps whose overlay closes the result like the close button.
    static constexpr std::array<int, 8> CLOSE_STEPS = {5, 27, 50, 59, 61, 73, 84, 86};

    static constexpr const char* SPARKLE = "QV_EFF_XINGXING.png";
    static constexpr const char* GLOW = "QV_ITEMBOX_EFF_YELLOW.png";
    static constexpr const char* WIN_BANNER = "QV_FightWin.png";
    static constexpr const char* LOSS_BANNER = "QV_fightFail.png";
    static constexpr const char* LOSS_STAR = "QV_failStar_null.png";
    static constexpr const char* EMPTY_STAR = "QV_StarNullOne.png";
    static constexpr const char* STAR = "QV_starOne.png";

    static std::shared_ptr<FightResultUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onExit() override;

    void onDataUpdate(bool full) override;
    /// What the battle brought: the stars, the experience, the gold, the items and the wood.
    std::vector<NodePtr> guideValues() override;

    void onButtonClose(Node* sender);
    void onGuideBattleClose(Node* sender);
    void onButtonReplay(Node* sender);

    /// What the last refresh built, for those who look.
    Node* effectNode() const { return mEffectNode.get(); }
    Node* successNode() const { return mSuccessNode.get(); }
    Node* failNode() const { return mFailNode.get(); }
    ColorLayer* dimLayer() const { return m_dim.lock().get(); }
    size_t sparkleCount() const;
    Sprite* itemFrame(int slot) const { return mItemPos[static_cast<size_t>(slot)].get(); }
    Label* itemName(int slot) const { return mName[static_cast<size_t>(slot)].get(); }
    BitmapLabel* itemCount(int slot) const { return mNum[static_cast<size_t>(slot)].get(); }
    Label* awardText(int k) const { return (k == 0 ? mAwardText : mAwardText1).get(); }
    Label* failAwardText(int k) const { return (k == 0 ? mFailAwardText : mFailAwardText1).get(); }
    Label* robText() const { return awardRobTxt.get(); }
    /// The icons the items of the last refresh brought.
    const std::vector<std::weak_ptr<Sprite>>& itemIcons() const { return m_icons; }

private:
    void clearEarlierRefresh();
    void showWin();
    void showLoss();
    void addSparkles(bool lit);
    void addGlowAndBanner(bool won);
    void showCampaignRewards(const CopyScene& stage);
    void showStars(int stars);
    void showAwardItem(const CopyScene& stage, int index);
    void showSlot(size_t slot, bool shown);
    static void setText(const std::shared_ptr<Label>& label, int value);
    static void setVisible(const std::shared_ptr<Node>& node, bool visible);

    std::shared_ptr<NineSliceSprite> fightResultPoint;
    std::shared_ptr<Node> mSuccessNode;
    std::array<std::shared_ptr<Sprite>, AWARD_SLOTS> mItemPos;
    std::array<std::shared_ptr<Label>, AWARD_SLOTS> mName;
    std::array<std::shared_ptr<BitmapLabel>, AWARD_SLOTS> mNum;
    std::shared_ptr<Sprite> winAwardTxt;
    std::shared_ptr<Label> mAwardText;
    std::shared_ptr<Label> mAwardText1;
    std::shared_ptr<Node> mFailNode;
    std::shared_ptr<Label> mFailAwardText;
    std::shared_ptr<Label> mFailAwardText1;
    std::shared_ptr<Sprite> failAwardTxt;
    std::shared_ptr<Label> awardRobTxt;
    std::shared_ptr<Sprite> RobTxt;

    NodePtr mEffectNode;
    std::weak_ptr<Node> m_glow;
    std::weak_ptr<ColorLayer> m_dim;
    std::vector<std::weak_ptr<Sprite>> m_sparkles;
    std::vector<std::weak_ptr<Sprite>> m_icons;
    std::vector<std::weak_ptr<Sprite>> m_stars;
    std::weak_ptr<Sprite> m_banner; ///< "Victory" or its loss, which the tutorial's words leave in sight
    float mScale = 1;
};

using FightResultUIViewLoader = ViewLoader<FightResultUIView>;

/// The fight result's screen object: shown by the battle's end, hidden by a replay, and refreshed by a tutorial
/// step addressed to it while it is shown.
class FightResultUI : public Screen<FightResultUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    FightResultUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
};

ScreenFactory fightResultScreen();

} // namespace zelt
