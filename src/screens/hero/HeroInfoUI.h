#pragma once

#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "tables/rows/HeroDower.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelt {

class ObjectHero;
class ItemEquip;

/// The hero detail hub: one hero's card, level against its cap, attributes with what its equipment adds, fight
/// value, skills, six equipment slots, talents and slot bonuses, and the buttons to every growth screen. A fresh
/// recruit is revealed over it.
class HeroInfoUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int SLOTS = 6;
    static constexpr int TALENT_LABELS = 6;
    /// The labels of talents, then those of the slot bonuses.
    static constexpr int TIANFU_LABELS = TALENT_LABELS + SLOTS;
    static constexpr int POPUP_Z = 999999;
    static constexpr int TEN = 10;
    /// The dialog that waits for the confirm of a ten-card reveal.
    static constexpr int TEN_DIALOG_TAG = 66;

    /// Tutorial steps the screen answers.
    static constexpr int STEP_REVEAL = 15;
    static constexpr int STEP_BACK = 16;
    static constexpr int STEP_REVEAL_BACK = 96;
    static constexpr int STEP_LEVEL_UP = 33;
    static constexpr int STEP_EVOLVE = 42;
    static constexpr int STEP_EQUIP = 66;
    static constexpr int STEP_EQUIP_AGAIN = 76;
    static constexpr int CLOSE_STEPS[] = {37, 56, 69, 81};

    HeroInfoUIView();
    ~HeroInfoUIView() override;
    static std::shared_ptr<HeroInfoUIView> create();

    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;
    /// The hero's power, HP, MP, attack, defence and class.
    std::vector<NodePtr> guideValues() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // The buttons.
    void onButtonClose(Node* sender);
    void onButtonHeroUpgrade(Node* sender);
    void onButtonHeroInHerit(Node* sender);
    void onButtonHeroEvolve(Node* sender);
    void onButtonHeroTrain(Node* sender);
    void onButtonHeroJinJie(Node* sender);
    void fanhuiBtnCallBack(Node* sender);
    void heroEquipInfoCallBack(Node* sender);
    void onButtonRecommend(Node* sender);
    void qianwangBtnCallBack(Node* sender);
    void onButtonRecommedClose(Node* sender);
    void onButtonRecommedNesure(Node* sender);
    /// The tip for a button that needs a hero when none is shown.
    static void _tipsHeroNull();

    /// Whether the bag holds unworn equipment for an equipment point, and whether the hero wears one there.
    bool isEquip(int point) const;
    bool isHeroEquip(int point) const;
    /// The level cap: that of the hero's grow rate, 30 without its row.
    int getHeroMaxLevel() const;
    /// The indexes of the talents whose heroes all stand in the line-up.
    std::vector<size_t> Isfind() const;
    /// The name of an exclusive equipment type, empty for an unknown one.
    static std::string GetTypeByindex(int type);

    // What the last refresh showed, for those who look.
    const ObjectHero* hero() const { return mHero; }
    bool busy() const { return mBusy; }
    const std::vector<int>& activeSlots() const { return mActiveSlots; }
    const std::vector<HeroDowerTable>& talents() const { return mDowerRows; }
    const std::vector<std::string>& slotBonusTexts() const { return mSlotBonusTexts; }
    Node* equipLayer() const { return mEquipLayer.get(); }
    Sprite* qualityBadge() const { return mQualityBadge.get(); }
    Label* addValueLabel(size_t index) const
    {
        return index < mAddValueLabels.size() ? mAddValueLabels[index].get() : nullptr;
    }
    Sprite* body() const { return mBody.get(); }
    TableList* talentTable() const { return mTalentTable.get(); }
    Node* revealRoot() const { return mEffectRoot.get(); }
    Label* firstSkillHeading() const { return mSkillText1.lock().get(); }
    Label* firstSkillText() const { return skillExplain_1.lock().get(); }
    Label* secondSkillHeading() const { return mSkillText2.lock().get(); }
    Label* secondSkillText() const { return skillExplain_2.lock().get(); }
    Label* levelText() const { return heroLevelText.lock().get(); }
    Sprite* cardPicture() const { return newHeroType.lock().get(); }
    /// Talent names 0..5, then the slot bonuses of slots 1..6.
    Label* talentLabel(size_t index) const
    {
        return index < m_pTianfu.size() ? m_pTianfu[index].lock().get() : nullptr;
    }
    static int liveViews() { return count; }

private:
    void refreshCard(const ObjectHero& hero, bool card);
    void refreshAttributes(const ObjectHero& hero);
    void refreshSkills(const ObjectHero& hero);
    /// Fits both skills inside their panel: the second skill moves down as far as a long first description needs,
    /// so that it never reaches the heading; where the second description would then reach the panel's rim, the
    /// descriptions are set smaller, and the skills lifted as far as the panel's top allows.
    void fitSkills();
    void refreshOrigin(bool card);
    void buildSlots(ObjectHero& hero);
    void heroAdditionalValue(int value, Vec2 at, size_t index, float scale);
    void setTianfu();
    void buildTalentCell(TableViewCell& cell, unsigned index);
    void addGuideSteps();
    void showGuideNow();
    bool isCard() const;
    MenuItem* slot(int index) const;
    const ObjectHero* shownHero() const;

    // The recruit reveal.
    void startReveal();
    void addeffect();
    void itemback(Node& card);
    void itemback1();
    void itemback2();
    void addeffectTen();
    void visibleHero();

    static inline int count = 0;
    /// Which portrait of a ten-card reveal shows next.
    static inline int sm_nextPortrait = 0;

    std::weak_ptr<Label> heroLevelText;
    std::weak_ptr<Sprite> newHeroType;
    std::array<std::weak_ptr<MenuItem>, SLOTS> mEquipmentPos;
    std::weak_ptr<Label> mSkillText1, mSkillText2;
    std::array<std::weak_ptr<Label>, TIANFU_LABELS> m_pTianfu;
    std::weak_ptr<Label> mHeroDesc, mHeroHP, heroMpText, mHeroAttc, mHeroDef;
    std::weak_ptr<Sprite> mHeroImagePos;
    std::weak_ptr<Node> heroUpPart, heroMidPart, heroinfonode, mNode;
    std::weak_ptr<Label> skillExplain_1, skillExplain_2, MpXiaoHaoOne;
    std::weak_ptr<Node> mSkillsPanel;
    /// Where the layout puts the skills, before any move, and the size of its descriptions.
    struct SkillPlaces {
        float firstHeading = 0, firstCost = 0, firstText = 0, secondHeading = 0, secondText = 0, textSize = 0;
    };
    std::optional<SkillPlaces> m_skillPlaces;
    std::weak_ptr<Sprite> heroNameSprite;
    std::weak_ptr<Label> herofightnum;
    std::weak_ptr<Node> recommend;
    std::weak_ptr<Label> heroNameRecom;
    std::weak_ptr<Node> heroinfoFanhui;
    std::weak_ptr<MenuItem> backupBtn;
    std::weak_ptr<Layer> mAction;

    bool mBusy = false;
    const ObjectHero* mHero = nullptr;
    uint64_t mHeroGuid = 0;
    std::shared_ptr<TableList> mTalentTable;
    NodePtr mEquipLayer;
    SpritePtr mBody;
    SpritePtr mQualityBadge;
    std::array<LabelPtr, 5> mAddValueLabels;
    std::vector<HeroDowerTable> mDowerRows;
    std::vector<int> mExclusiveTypes;
    std::vector<std::string> mSlotBonusTexts;
    std::vector<int> mActiveSlots;
    /// The markers of empty slots, taken down by the next refresh.
    std::vector<std::weak_ptr<Node>> mSlotMarkers;
    bool mTalentsSet = false;
    float mScale = 1;
    /// Where the fight value stands in the layout, so that refreshing twice looks like refreshing once.
    std::optional<Vec2> mFightPlace;

    NodePtr mEffectRoot;
    std::shared_ptr<ColorLayer> mColorLayer;
    SpritePtr mCardSprite;
    std::array<SpritePtr, TEN> mTenCards;
    std::array<NodePtr, TEN> mTenIcons;
    std::vector<const ObjectHero*> mTenHeroes;
    std::weak_ptr<ModalDialogView> mTenDialog;
    bool mFadeStarted = false;
};

using HeroInfoUIViewLoader = ViewLoader<HeroInfoUIView>;

/// The detail screen's object: shown, refreshed and closed by its events, and told tutorial steps by name.
class HeroInfoUI : public Screen<HeroInfoUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    HeroInfoUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
};

ScreenFactory heroInfoScreen();

} // namespace zelt
