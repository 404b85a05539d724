#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/HeroStrip.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"

#include <array>
#include <memory>

namespace zelt {

class ObjectHero;

/// Another player's heroes: a strip of their heads, and the chosen one's picture, name, quality, type, level,
/// fight value, base values with what the equipment adds, the six pieces it wears and its two skills. A worn piece
/// opens the equipment information as another player's piece. Nothing here is sent.
class OherHeroInfoUIView : public ScreenView {
public:
    static constexpr int PICTURE_TAG = 10101;
    static constexpr int SLOTS = 6;
    /// The roster position shown, kept from one view and one player to the next.
    static inline int heroIndex = 0;

    static std::shared_ptr<OherHeroInfoUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void onButtonClose(Node* sender);
    void onEquipment(Node* sender);
    void pick(int position);

    const ObjectHero* hero() const { return m_hero; }
    HeroStrip* strip() const { return m_strip.get(); }
    Node* pageNode() const { return m_page.get(); }
    Node* qualityLetter() const { return m_letter.lock().get(); }
    Node* bonusLabel(int slot) const { return m_bonus[size_t(slot)].lock().get(); }
    Label* skillName(int skill) const { return (skill == 0 ? mSkillText1 : mSkillText2).get(); }
    Label* skillText(int skill) const { return (skill == 0 ? skillExplain_1 : skillExplain_2).get(); }
    Label* skillCost() const { return MpXiaoHaoOne.get(); }

private:
    void showHero(bool rebuildStrip);
    void fitBadge();
    void buildStrip();
    void showValues(const ObjectHero& hero, Vec2 corner);
    void showEquipment(const ObjectHero& hero, Vec2 corner);
    void showSkills(const ObjectHero& hero);
    void setBonus(int slot, int value, const BitmapLabel* beside, Vec2 corner);

    std::shared_ptr<Node> heroUpPart;
    std::shared_ptr<Node> heroMidPart;
    std::shared_ptr<Sprite> mHeroImagePos;
    std::shared_ptr<Sprite> heroNameSprite;
    std::shared_ptr<Sprite> newHeroType;
    std::shared_ptr<Label> heroLevelText;
    std::shared_ptr<Label> herofightnum;
    std::shared_ptr<Label> mHeroDesc;
    std::shared_ptr<BitmapLabel> mHeroHP;
    std::shared_ptr<BitmapLabel> heroMpText;
    std::shared_ptr<BitmapLabel> mHeroAttc;
    std::shared_ptr<BitmapLabel> mHeroDef;
    std::array<std::shared_ptr<MenuItem>, SLOTS> mEquipmentPos;
    std::shared_ptr<Label> mSkillText1;
    std::shared_ptr<Label> mSkillText2;
    std::shared_ptr<Label> MpXiaoHaoOne;
    std::shared_ptr<Label> skillExplain_1;
    std::shared_ptr<Label> skillExplain_2;

    const ObjectHero* m_hero = nullptr;
    std::shared_ptr<Node> m_stripNode;
    std::shared_ptr<HeroStrip> m_strip;
    std::shared_ptr<Node> m_page;
    std::array<std::weak_ptr<Node>, 4> m_bonus;
    std::weak_ptr<Node> m_letter;
    float m_scale = 1;
};

using OtherHeroInfoUIViewLoader = ViewLoader<OherHeroInfoUIView>;

/// The screen object of another player's heroes: shown when their hero list arrives, closed by its close button.
class OtherHeroInfoUI : public Screen<OherHeroInfoUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    OtherHeroInfoUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
};

} // namespace zelt
