#pragma once

#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "ui/EffectAnimation.h"
#include "ui/ExperienceBar.h"
#include "ui/ModalDialogView.h"
#include "ui/PickGrid.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zelt {

class Item;
class ObjectHero;

/// Levelling a hero up with experience items: every unit of every experience item in the bag on pages of twelve,
/// ticked one by one or a page at once, with the level, bar, card and fight value the hero would reach; at the
/// level cap it offers evolving instead. Confirm sends one item-use request for the picked units.
class HeroUpgradeUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int PER_PAGE = 12;
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 2;
    /// The experience items' sub-type.
    static constexpr int EXPERIENCE_ITEMS = 2;
    static constexpr int CAP_DIALOG = 1001;
    static constexpr int STEP_PICK = 34;
    static constexpr int STEP_CONFIRM = 35;
    static constexpr int STEP_CANCEL = 36;

    static std::shared_ptr<HeroUpgradeUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void itemInfoCallBack(Node* sender);
    /// Picks or unpicks unit `index`.
    void pickUnit(int index);
    void onButtonBatch(Node* sender);
    void onButtonConfirm(Node* sender);
    void onButtonCancel(Node* sender);

    /// The preview for a total of experience: the level and the experience within it.
    void getTotalExp(int total, int& level, int& exp) const;
    /// The fight value the hero would have at `level`, with its rank-up bonus, equipment and training.
    int previewFightValue(int level) const;

    // What the view shows, for those who look.
    int unitCount() const { return static_cast<int>(mExpUnits.size()); }
    int totalExp() const { return mTotalExp; }
    int previewLevel() const { return mPreviewLevel; }
    int previewExp() const { return mPreviewExp; }
    bool pending() const { return mEffectPlaying; }
    PickGrid* grid() const { return mGrid.get(); }
    ExperienceBar* bar() const { return mExpBar.get(); }
    const std::vector<size_t>& picks() const { return mSelectUnits; }

private:
    void expDeal(int direction);
    void showCard(int level);
    void capDialog();
    int levelCap() const;
    int unitExp(size_t unit) const;
    const ObjectHero* hero() const;
    NodePtr buildCell(int index);
    void addGuideSteps();

    std::weak_ptr<Node> heroUpgradeNode;
    std::weak_ptr<Layer> mAction1;
    std::weak_ptr<Label> mHeroInfo, jinYanPage, heroLvlLimit, heroLvl, heroFightNum, HeroExpNum;
    std::weak_ptr<Sprite> mHeroIconPos;
    std::weak_ptr<NineSliceSprite> mProgressPos;

    float mScale = 1;
    uint64_t mHeroGuid = 0;
    NodePtr mContent;
    std::shared_ptr<ExperienceBar> mExpBar;
    NodePtr mHeroIcon;
    std::shared_ptr<PickGrid> mGrid;
    /// One entry a unit: the stack's item (the bag's, valid until the next rebuild) and its identifier.
    struct Unit {
        const Item* item;
        uint64_t guid;
        int tableId;
        int exp;
        int quality;
    };
    static bool _SortItemExperience(const Unit& a, const Unit& b);
    std::vector<Unit> mExpUnits;
    /// The picked units, by index, in the order they were picked.
    std::vector<size_t> mSelectUnits;
    int mTotalExp = 0;
    int mPreviewLevel = 0;
    int mPreviewExp = 0;
    std::weak_ptr<EffectAnimation> mLevelUpEffect;
    bool mEffectPlaying = false;
};

using HeroUpgradeUIViewLoader = ViewLoader<HeroUpgradeUIView>;

/// The level-up screen's object.
class HeroUpgradeUI : public Screen<HeroUpgradeUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    HeroUpgradeUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
};

ScreenFactory heroUpgradeScreen();

} // namespace zelt
