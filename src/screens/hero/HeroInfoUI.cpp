/*
 * Fills and runs the hero screen: portrait, attributes, equipment slots, two skills and a popup of
 * talents. bind ties layout names to members and tap handlers, onLayoutLoaded hides what still
 * needs data, and a full onDataUpdate takes the pool's selected hero and redraws the parts in a
 * fixed order, because later parts use nodes and lists left by earlier ones. Handlers that need
 * the hero ask shownHero first, then put their choice in the DataPool and push a game event for
 * the next screen. mBusy is the shared lock: the reveal and the talent popup set it, and several
 * handlers then ignore taps.
 */
#include "screens/hero/HeroInfoUI.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Saturate.h"
#include "model/DataPool.h"
#include "model/GuideData.h"
#include "model/ItemEquip.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/ObjectSkill.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "tables/Text.h"
#include "tables/rows/Equip.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/HeroColorToCost.h"
#include "tables/rows/Skill.h"
#include "ui/EquipBtn.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>
#include <limits>

namespace zelt {
namespace {

/// Where the screen was opened from.
constexpr int FROM_ROSTER = 1;
constexpr int FROM_EQUIPMENT = 2;
constexpr int FROM_STORE = 3;
constexpr int FROM_BAG = 4;
constexpr int FROM_SOURCES = 5;
constexpr int FROM_TAVERN = 6;
constexpr mShopShowUIType RECRUIT_PAGE{0};
/// Points between a skill's description and the next skill's heading.
constexpr float SKILL_GAP = 8;
/// Points between the skills and the edge of their panel, whose rim is drawn a little inside it.
constexpr float SKILL_MARGIN = 14;
/// The smallest size, and the step, that a skill's description is set at so that both skills fit their panel.
constexpr float SMALLEST_SKILL_TEXT = 13;
// With a layout size of 14, fitSkills tries 14, 13.5 and 13, then stops, because 12.5 would fall
// below SMALLEST_SKILL_TEXT.
constexpr float SKILL_TEXT_STEP = 0.5f;
constexpr mEquipInfo OWN_EQUIPMENT{0};

/// A soul id of 1 marks a card that is not an ordinary hero: no equipment, level 1 of 1.
constexpr int CARD_SOUL = 1;
constexpr int DEFAULT_LEVEL_CAP = 30;
// A modulus for the grow rate: refreshCard uses it to tell odd rates from even ones when it picks
// the name banner.
constexpr int RANK_EVEN = 2;

constexpr float BODY_SCALE = 0.8f;
constexpr float LABEL_SCALE = 0.8f;
constexpr int OVER_BODY = 2;
constexpr int BADGE_Z = 100;
constexpr float BADGE_OFFSET = 100;
// A fraction of the window height, unlike BADGE_OFFSET, which is in points: 0.89 * 0.65 = 0.5785,
// so a window 1000 points high puts the badge at y = 578.5.
constexpr float BADGE_HEIGHT = 0.89f * 0.65f;
constexpr int EQUIP_Z = 2;
constexpr Color3B WHITE{255, 255, 255};
constexpr Color3B GREEN{0, 255, 0};
constexpr Color3B BONUS_GREEN{120, 230, 110};
constexpr float BONUS_SIZE = 22;
constexpr const char* MARKER_CAN_WEAR = "QV_Com_KeZhuang.png";
constexpr const char* MARKER_EMPTY = "QV_ComWUZhuangBei.png";

constexpr int ATTRIBUTE_AGILITY = 1;
constexpr int ATTRIBUTE_STRENGTH = 2;
constexpr int AGILITY_BONUSES = 977;
constexpr int STRENGTH_BONUSES = 978;
constexpr int OTHER_BONUSES = 963;
// The slot index is added to this text id, so slots 0 to 5 read 964 to 969. A seventh slot would
// run into TYPE_STAFF at 970.
constexpr int FIRST_SLOT_LINE = 964;
constexpr int TYPE_BLADE = 972;
constexpr int TYPE_AXE = 971;
constexpr int TYPE_STAFF = 970;

// The table's sizes are fractions of the popup. At 0.78 high with cells of 0.09 it shows eight
// full rows and part of a ninth; further rows are reached by scrolling.
constexpr float TABLE_HEIGHT = 0.78f;
constexpr float TABLE_Y = 0.015f;
constexpr float CELL_WIDTH = 0.95f;
constexpr float CELL_HEIGHT = 0.09f;
constexpr float CELL_TEXT = 22;

/// The card frames by attribute type (1 agility, 2 strength, 3 intelligence) and variant (1, 2), then the three
/// special cards, which have one variant.
constexpr const char* TYPE_CARDS[3][2] = {
    {"QV_card_att_agi_bigB.png", "QV_card_att_agi_bigA.png"},
    {"QV_card_att_str_bigB.png", "QV_card_att_str_bigA.png"},
    {"QV_card_att_int_bigB.png", "QV_card_att_int_bigA.png"},
};
constexpr const char* SPECIAL_CARDS[3] = {"QV_card_sss_int_bigB.png", "QV_card_exp_int_bigB.png",
                                          "QV_card_gold_int_bigB.png"};
// Indexed by quality - 1: quality 1 is D and quality 5 is S. The caller checks the range first.
constexpr const char* GRADE_LETTERS[5] = {"QV_hero_ABCDS_D.png", "QV_hero_ABCDS_C.png", "QV_hero_ABCDS_B.png",
                                          "QV_hero_ABCDS_A.png", "QV_hero_ABCDS_S.png"};

DataPool* pool()
{
    return DataPool::GetSingleton();
}

void click()
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
}

void clickSelect()
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_SELECT, false);
}

// Read from the pool at each call, so a handler that changes the type there also changes where
// later taps lead. Without a pool the result is -1, which matches none of the FROM_ values and
// takes the default branch of the switches.
int origin()
{
    const DataPool* data = pool();
    return data ? static_cast<int>(data->getHeroInfoUIType()) : -1;
}

// Gives an empty string past the end, so a bonus text with fewer pieces than there are slots
// leaves blank labels instead of reading out of range.
std::string splitPiece(const std::vector<std::string>& pieces, size_t index)
{
    return index < pieces.size() ? pieces[index] : std::string();
}

// Splits at each bar and drops empty pieces: "a||b|" gives {"a", "b"}, so "b" has index 1, not 2.
// An empty text gives an empty list.
std::vector<std::string> splitBar(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const size_t end = bar == std::string::npos ? text.size() : bar;
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        // After a trailing bar, start equals the text's size. The loop then runs once more, finds
        // no bar and an empty piece, and ends.
        start = bar + 1;
    }
    return pieces;
}

} // namespace

HeroInfoUIView::HeroInfoUIView()
{
    ++count;
}

HeroInfoUIView::~HeroInfoUIView()
{
    --count;
}

// The view has to be owned by a shared_ptr, as it is here, because buildSlots and
// onButtonRecommend call shared_from_this. mScale keeps the interface scale of this moment for the
// portrait, badge, slot markers and bonus labels.
std::shared_ptr<HeroInfoUIView> HeroInfoUIView::create()
{
    auto view = std::make_shared<HeroInfoUIView>();
    view->mScale = kit::uiScale();
    return view;
}

// The strings are the names used by the layout, so they must match it exactly, whatever the C++
// member is called. Members are held weakly: the node tree owns the nodes, and each use locks its
// pointer and copes with a missing node.
void HeroInfoUIView::bind(LayoutBinder& layout)
{
    layout.member("heroLevelText", heroLevelText);
    layout.member("newHeroType", newHeroType);
    constexpr const char* SLOT_MEMBERS[SLOTS] = {"mEquipmentPos1", "mEquipmentPos2", "mEquipmentPos3",
                                                 "mEquipmentPos4", "mEquipmentPos5", "mEquipmentPos6"};
    for (int i = 0; i < SLOTS; ++i)
        layout.member(SLOT_MEMBERS[i], mEquipmentPos[static_cast<size_t>(i)]);
    layout.member("mSkillText1", mSkillText1);
    layout.member("mSkillText2", mSkillText2);
    constexpr const char* TIANFU_MEMBERS[TIANFU_LABELS] = {"m_pTianfu0", "m_pTianfu1", "m_pTianfu2",  "m_pTianfu3",
                                                           "m_pTianfu4", "m_pTianfu5", "m_pTianfu6",  "m_pTianfu7",
                                                           "m_pTianfu8", "m_pTianfu9", "m_pTianfu10", "m_pTianfu11"};
    for (int i = 0; i < TIANFU_LABELS; ++i)
        layout.member(TIANFU_MEMBERS[i], m_pTianfu[static_cast<size_t>(i)]);
    layout.member("mHeroDesc", mHeroDesc);
    layout.member("mHeroHP", mHeroHP);
    layout.member("heroMpText", heroMpText);
    layout.member("mHeroAttc", mHeroAttc);
    layout.member("mHeroDef", mHeroDef);
    layout.member("mHeroImagePos", mHeroImagePos);
    layout.member("heroUpPart", heroUpPart);
    layout.member("heroMidPart", heroMidPart);
    layout.member("heroinfonode", heroinfonode);
    layout.member("mNode", mNode);
    layout.member("skillExplain_1", skillExplain_1);
    layout.member("skillExplain_2", skillExplain_2);
    layout.member("MpXiaoHaoOne", MpXiaoHaoOne);
    layout.member("skillsPanel", mSkillsPanel);
    layout.member("heroNameSprite", heroNameSprite);
    layout.member("herofightnum", herofightnum);
    layout.member("recommend", recommend);
    layout.member("heroNameRecom", heroNameRecom);
    layout.member("heroinfoFanhui", heroinfoFanhui);
    layout.member("backupBtn", backupBtn);
    layout.member("mAction", mAction);

    layout.onTap("onButtonClose", &HeroInfoUIView::onButtonClose);
    // The tap names here don't describe the action: "onButtonEquipmentChange" opens the level-up
    // screen, "onButtonEquipmentCompose" the inherit screen and "onButtonAddLoad" the training
    // screen. Go by the handler.
    layout.onTap("onButtonEquipmentChange", &HeroInfoUIView::onButtonHeroUpgrade);
    layout.onTap("onButtonEquipmentCompose", &HeroInfoUIView::onButtonHeroInHerit);
    layout.onTap("onButtonHeroEvolve", &HeroInfoUIView::onButtonHeroEvolve);
    layout.onTap("onButtonAddLoad", &HeroInfoUIView::onButtonHeroTrain);
    layout.onTap("heroJinJieBtn", &HeroInfoUIView::onButtonHeroJinJie);
    layout.onTap("onFanhuiBtn", &HeroInfoUIView::fanhuiBtnCallBack);
    layout.onTap("heroYuanFen", &HeroInfoUIView::onButtonRecommend);
    layout.onTap("m_pLookBtn", &HeroInfoUIView::qianwangBtnCallBack);
    layout.onTap("m_pChaKanBtn", &HeroInfoUIView::qianwangBtnCallBack);
    layout.onTap("heroCloseRecom", &HeroInfoUIView::onButtonRecommedClose);
    layout.onTap("heroNesureRecom", &HeroInfoUIView::onButtonRecommedNesure);
    // The slot buttons share one handler, which tells them apart by the tag of the sender. The
    // names count from 1, while mEquipmentPos counts from 0.
    for (int i = 1; i <= SLOTS; ++i)
        layout.onTap("equipMenu_" + std::to_string(i), &HeroInfoUIView::heroEquipInfoCallBack);
}

// Puts the screen in its state before a hero is known: slots, info node, popup and backup button
// hidden. Which of them come back is decided by a full onDataUpdate.
void HeroInfoUIView::onLayoutLoaded()
{
    if (const NodePtr back = heroinfoFanhui.lock())
        back->setVisible(true);
    for (int i = 0; i < SLOTS; ++i)
        if (MenuItem* button = slot(i))
            button->setVisible(false);
    for (const auto& node : {heroinfonode, recommend})
        if (const NodePtr strong = node.lock())
            strong->setVisible(false);
    if (const auto back = backupBtn.lock())
        back->setVisible(false);
    // Remembers the layout's own place for the fight value. refreshAttributes offsets from this
    // copy, so it must be taken before the first full refresh moves the label.
    if (const NodePtr place = herofightnum.lock())
        mFightPlace = place->position();
    addGuideSteps();
    // With false the call returns at once, so no hero is read or drawn here.
    onDataUpdate(false);
}

// Links tutorial steps to the handler that a tap on the highlighted target runs. STEP_REVEAL gets
// neither a handler nor a target.
void HeroInfoUIView::addGuideSteps()
{
    addGuideStep(STEP_REVEAL);
    addGuideStep(STEP_BACK, &HeroInfoUIView::fanhuiBtnCallBack, std::string("hero-back"));
    addGuideStep(STEP_REVEAL_BACK, &HeroInfoUIView::fanhuiBtnCallBack, std::string("hero-back"));
    addGuideStep(STEP_LEVEL_UP, &HeroInfoUIView::onButtonHeroUpgrade, std::string("hero-level-up"));
    addGuideStep(STEP_EVOLVE, &HeroInfoUIView::onButtonHeroEvolve, std::string("hero-evolve"));
    for (const int step : CLOSE_STEPS)
        addGuideStep(step, &HeroInfoUIView::onButtonClose, std::string("hero-close"));
    // The target is given as a function, so the first slot's button is looked up when the guide
    // asks for it and not when the steps are registered.
    for (const int step : {STEP_EQUIP, STEP_EQUIP_AGAIN})
        addGuideStep(step, &HeroInfoUIView::heroEquipInfoCallBack, [this] { return mEquipmentPos[0].lock(); });
}

// Takes an index from 0. Returns null both for an index out of range and for a button that no
// longer exists, so callers test one thing. The raw pointer is for immediate use; the view doesn't
// keep the button alive through it.
MenuItem* HeroInfoUIView::slot(int index) const
{
    return index >= 0 && index < SLOTS ? mEquipmentPos[static_cast<size_t>(index)].lock().get() : nullptr;
}

// Compares addresses before anything else and reads the GUID through the pool's pointer, so a
// stale mHero is never dereferenced here. The GUID check catches a different hero that now lives
// at the same address. A non-null result also proves that the pool exists and that mHero can be
// used, which the handlers rely on.
const ObjectHero* HeroInfoUIView::shownHero() const
{
    // The pool forgets a hero the server removed; the view checks it is still the one it showed.
    const DataPool* data = pool();
    const ObjectHero* selected = data ? data->GetSelectHero() : nullptr;
    return selected && selected == mHero && selected->GetGuid() == mHeroGuid ? selected : nullptr;
}

// A hero without a table row counts as an ordinary hero, not as a card.
bool HeroInfoUIView::isCard() const
{
    const HeroAttrTable* row = mHero ? mHero->getTableData() : nullptr;
    return row && row->heroKey() == CARD_SOUL;
}

// Collects the nodes that exist at the moment of the call. The badge and the talent table are
// replaced on refresh or reopening, so the list shouldn't be kept.
std::vector<NodePtr> HeroInfoUIView::guideValues()
{
    std::vector<NodePtr> values;
    for (const char* name : {"hero-power", "hero-hp", "hero-mp", "hero-attack", "hero-defence"})
        if (NodePtr value = namedNode(name))
            values.push_back(std::move(value));
    if (mQualityBadge)
        values.push_back(mQualityBadge);
    // The skills and the talents: the word of a new hero speaks of what they can do.
    for (const auto& weak : {mSkillText1, mSkillText2, skillExplain_1, skillExplain_2, MpXiaoHaoOne})
        if (NodePtr skill = weak.lock())
            values.push_back(std::move(skill));
    if (mTalentTable)
        values.push_back(mTalentTable);
    return values;
}

// The order of the steps matters: refreshCard makes the body and badge that refreshAttributes
// stacks its labels against, setTianfu fills the types that buildSlots compares, and refreshOrigin
// comes after the slots so that it has the last word on what is visible.
void HeroInfoUIView::onDataUpdate(bool full)
{
    if (!full)
        return;
    DataPool* data = pool();
    mHero = data ? data->GetSelectHero() : nullptr;
    if (!mHero)
        return;
    // Kept beside the pointer so that shownHero can later recognise the same hero without touching
    // mHero.
    mHeroGuid = mHero->GetGuid();
    // The cast is for buildSlots, which sorts the hero's equipment list in place.
    ObjectHero& hero = const_cast<ObjectHero&>(*mHero);

    if (mEquipLayer)
        mEquipLayer->removeFromParent();
    // Removing the old layer takes all its equipment buttons with it. The new one is made even if
    // mNode is missing, because buildSlots adds children to it without a check.
    mEquipLayer = Node::create();
    if (const NodePtr holder = mNode.lock())
        holder->addChild(mEquipLayer);

    const bool card = isCard();
    for (int i = 0; i < SLOTS; ++i)
        if (MenuItem* button = slot(i))
            button->setVisible(!card);
    if (const NodePtr node = heroinfonode.lock())
        node->setVisible(!card);

    refreshCard(hero, card);
    refreshAttributes(hero);
    // Done once per view, and before buildSlots: setTianfu paints every label white or green from
    // the talents, and buildSlots then turns the matching slot labels green on top of that.
    if (!mTalentsSet) {
        setTianfu();
        mTalentsSet = true;
    }
    if (!card)
        buildSlots(hero);
    refreshSkills(hero);
    refreshOrigin(card);

    // Must follow refreshOrigin, which reads the same flag to choose the back button. mBusy holds
    // off the close, level-up and equipment taps during the reveal, and clearing the flag keeps
    // the next refresh from playing it again.
    if (data->GetZhaomu()) {
        mBusy = true;
        startReveal();
        data->SetZhaomu(false);
    }
    const UI* owner = screen();
    // The two reveal steps are left out, so guidFUNC isn't called while the tutorial is on one of
    // them. Without an owner the step is -1.
    const int step = owner ? owner->getTipId() : -1;
    if (step != STEP_REVEAL && step != STEP_REVEAL_BACK)
        guidFUNC();
}

// Replaces the portrait and badge and updates the frame, name banner and level. Textures or frames
// that can't be found leave the previous picture in place, while a portrait that can't be made
// leaves mBody null, which refreshAttributes allows for.
void HeroInfoUIView::refreshCard(const ObjectHero& hero, bool card)
{
    const HeroAttrTable* row = hero.getTableData();
    const NodePtr upper = heroUpPart.lock();
    if (mBody)
        mBody->removeFromParent();
    mBody = nullptr;
    // The sprite from the layout serves as a placeholder: it lends its position and z-order, and
    // the portrait itself becomes a child of heroUpPart.
    if (const SpritePtr place = mHeroImagePos.lock(); place && upper) {
        mBody = LoadPvrCczImage::GetSingleton()->CreateSprite(hero.GetBody());
        if (mBody) {
            mBody->setPosition(place->position());
            mBody->setScale(mScale * BODY_SCALE);
            mBody->setName("hero-body");
            upper->addChild(mBody, place->localZOrder());
        }
    }
    // A card always reads level 1 of 1. For a hero the level is raised to at least 1, so a 0 is
    // never shown.
    if (const LabelPtr level = heroLevelText.lock())
        level->setString(
            card ? formatText(kit::text(Text::HeroLevelOfCap), 1, 1)
                 : formatText(kit::text(Text::HeroLevelOfCap), std::max(hero.GetLevel(), 1), getHeroMaxLevel()));

    if (const SpritePtr frame = newHeroType.lock(); frame && row) {
        // The last digit of the code is the type and the rest is the variant. Code 12 gives type
        // 2, variant 1 and so TYPE_CARDS[1][0], the first strength frame; code 5 gives
        // SPECIAL_CARDS[1]. Other combinations leave name null and the frame unchanged.
        const int code = row->cardCode();
        const int type = code % 10;
        const int variant = code / 10;
        const char* name = nullptr;
        if (type >= 1 && type <= 3 && (variant == 1 || variant == 2))
            name = TYPE_CARDS[type - 1][variant - 1];
        else if (type >= 4 && type <= 6)
            name = SPECIAL_CARDS[type - 4];
        if (name)
            if (const auto found = LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(name))
                frame->setSpriteFrame(found);
    }

    // Odd grow rates and 0 use their own colour row, and other even rates use the one below, so
    // rates 3 and 4 both look up row 3 and share a banner.
    if (const auto colours = findRow<HeroColorToCostTable>(
            hero.GetGrowRate() % RANK_EVEN == 1 || hero.GetGrowRate() == 0 ? hero.GetGrowRate()
                                                                           : saturatingSub(hero.GetGrowRate(), 1))) {
        const std::string name = "QV_Hero_NameA_" + std::string(colours->colourWord()) + ".png";
        if (const SpritePtr banner = heroNameSprite.lock())
            if (const auto texture = LoadPvrCczImage::GetSingleton()->getTexture2D(name))
                banner->setTexture(texture);
    }
    if (const LabelPtr name = mHeroDesc.lock())
        name->setString(hero.GetName());

    if (mQualityBadge)
        mQualityBadge->removeFromParent();
    mQualityBadge = nullptr;
    const int quality = hero.GetQuality();
    // A quality outside 1 to 5 has no letter, so the old badge is gone and none takes its place.
    if (quality >= 1 && quality <= 5 && upper) {
        mQualityBadge = LoadPvrCczImage::GetSingleton()->CreateSprite(GRADE_LETTERS[quality - 1]);
        if (mQualityBadge) {
            const Size window = kit::windowSize();
            mQualityBadge->setAnchorPoint({0.5f, 0.55f});
            mQualityBadge->setScale(mScale * BODY_SCALE);
            mQualityBadge->setPosition(window.width * 0.5f + BADGE_OFFSET, window.height * BADGE_HEIGHT);
            upper->addChild(mQualityBadge, BADGE_Z);
        }
    }
}

// Writes the four values with their equipment bonuses beside them, then the fight value, and last
// lifts everything over the portrait. It runs after refreshCard because the z-orders are worked
// out from mBody and mQualityBadge.
void HeroInfoUIView::refreshAttributes(const ObjectHero& hero)
{
    struct Row {
        std::weak_ptr<Label> label;
        int value;
        int bonus;
    };
    const Row rows[] = {
        {mHeroHP, hero.GetHP(), hero.getEquipAddHP()},
        {heroMpText, hero.GetMP(), hero.getEquipAddMP()},
        {mHeroAttc, hero.GetMagicAttack(), hero.getEquipAddAttack()},
        {mHeroDef, hero.GetMagicDefence(), hero.getEquipAddDefense()},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const LabelPtr label = rows[i].label.lock();
        if (!label)
            continue;
        label->setString(std::to_string(rows[i].value));
        label->setScale(LABEL_SCALE);
        if (i < 2)
            label->setColor(WHITE);
        // Finds the label's right edge, so it has to come after the new text and scale are set.
        // The content size is unscaled: a label 100 wide with anchor 0.5 reaches 100 * 0.8 * 0.5 =
        // 40 past its position, and the bonus starts 6 further, at x + 46.
        const Vec2 at = label->position();
        const float width = label->contentSize().width * LABEL_SCALE * (1 - label->anchorPoint().x);
        heroAdditionalValue(rows[i].bonus, {at.x + width + 6, at.y}, i, LABEL_SCALE);
    }
    if (const LabelPtr fight = herofightnum.lock()) {
        fight->setString(std::to_string(hero.getHeroFightValue(-1)));
        // Moved once from where the layout put it, however often the screen refreshes.
        if (mFightPlace)
            fight->setPosition(mFightPlace->x + 4, mFightPlace->y);
    }
    // Two above the portrait, or 2 when there is none. The bonus labels were made a moment ago in
    // the loop above and need the same lift, and the badge keeps at least BADGE_Z.
    const int z = (mBody ? mBody->localZOrder() : 0) + OVER_BODY;
    for (const auto& label : {mHeroHP, heroMpText, mHeroDesc, herofightnum})
        if (const LabelPtr strong = label.lock())
            strong->setLocalZOrder(z);
    for (const LabelPtr& bonus : mAddValueLabels)
        if (bonus)
            bonus->setLocalZOrder(z);
    if (mQualityBadge)
        mQualityBadge->setLocalZOrder(std::max(z, BADGE_Z));
}

// Shows "+value" in green at the given point. The old label is removed before the value is
// checked, so a bonus that has dropped to 0 or below disappears. An index past the end of
// mAddValueLabels is ignored.
void HeroInfoUIView::heroAdditionalValue(int value, Vec2 at, size_t index, float scale)
{
    if (index >= mAddValueLabels.size())
        return;
    if (LabelPtr& old = mAddValueLabels[index]) {
        old->removeFromParent();
        old = nullptr;
    }
    const NodePtr upper = heroUpPart.lock();
    if (value <= 0 || !upper)
        return;
    auto label = kit::label(formatText("+%d", value), BONUS_SIZE, BONUS_GREEN, kit::BOLD_FONT);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    // Dividing by the current interface scale cancels the one stored in mScale, so the label ends
    // up at the plain scale argument as long as the interface scale hasn't changed since create.
    label->setScale(mScale * scale / kit::uiScale());
    label->setName("bonus" + std::to_string(index));
    upper->addChild(label);
    mAddValueLabels[index] = label;
}

// A missing skill leaves its labels as they were. The mana cost is shown for the first skill
// alone, at the hero's current level and when the skill has a table row. fitSkills runs last
// because it measures the new texts.
void HeroInfoUIView::refreshSkills(const ObjectHero& hero)
{
    if (const ObjectSkill* first = hero.GetSkill(0)) {
        if (const LabelPtr name = mSkillText1.lock())
            name->setString(first->GetName());
        if (first->GetTableData())
            if (const LabelPtr mana = MpXiaoHaoOne.lock())
                mana->setString(formatText(kit::text(Text::SkillManaCost), first->GetManaCost(hero.GetLevel())));
        if (const LabelPtr text = skillExplain_1.lock())
            text->setString(first->GetDesc());
    }
    if (const ObjectSkill* second = hero.GetSkill(1)) {
        if (const LabelPtr name = mSkillText2.lock())
            name->setString(second->GetName());
        if (const LabelPtr text = skillExplain_2.lock())
            text->setString(second->GetDesc());
    }
    fitSkills();
}

namespace {

// The upper edge in the parent's space, with y growing upwards. At y 100, height 40, scale 0.5 and
// anchor 0.5 the top is 100 + 40 * 0.5 * 0.5 = 110, and bottomOf gives 90.
float topOf(const Node& node)
{
    return node.position().y + node.contentSize().height * node.scaleY() * (1 - node.anchorPoint().y);
}

float bottomOf(const Node& node)
{
    return node.position().y - node.contentSize().height * node.scaleY() * node.anchorPoint().y;
}

// Changes the height alone and accepts null, which fitSkills needs for a missing mana label.
void placeAt(Node* node, float y)
{
    if (node)
        node->setPosition(node->position().x, y);
}

} // namespace

// Lays out both skills so that the first description never runs into the second heading and the
// second stays in the panel. It first moves the second skill down, then shrinks both descriptions,
// and finally lifts the whole group. It gives up if a heading or description is missing.
void HeroInfoUIView::fitSkills()
{
    const LabelPtr headingOne = mSkillText1.lock(), above = skillExplain_1.lock(), heading = mSkillText2.lock(),
                   below = skillExplain_2.lock();
    if (!headingOne || !above || !heading || !below)
        return;
    const LabelPtr cost = MpXiaoHaoOne.lock();
    // The layout's positions are recorded on the first call, and later calls start again from
    // them. Starting from the current positions would let the labels drift a little further with
    // every refresh.
    if (!m_skillPlaces)
        m_skillPlaces = SkillPlaces{.firstHeading = headingOne->position().y,
                                    .firstCost = cost ? cost->position().y : 0,
                                    .firstText = above->position().y,
                                    .secondHeading = heading->position().y,
                                    .secondText = below->position().y,
                                    .textSize = above->fontSize()};
    const SkillPlaces& at = *m_skillPlaces;
    const NodePtr panel = mSkillsPanel.lock();
    const float margin = SKILL_MARGIN * kit::uiScale();
    // Without a panel the limits are the extremes of float, so the first size always fits and
    // nothing is shrunk or lifted.
    const float floor = panel ? bottomOf(*panel) + margin : -std::numeric_limits<float>::max();
    const float ceiling = panel ? topOf(*panel) - margin : std::numeric_limits<float>::max();
    float lift = 0;
    // Each pass sets both descriptions to the same size and repeats the placing from the recorded
    // positions, because a new size changes their heights.
    for (float size = at.textSize;; size -= SKILL_TEXT_STEP) {
        for (Label* text : {above.get(), below.get()})
            if (text->fontSize() != size)
                text->setFontSize(size);
        placeAt(above.get(), at.firstText);
        // Half the height is added because the heading's position is treated as its middle. With y
        // 100, height 20 and a scale of 1 its top is 110, so the first description must end at 118
        // or higher; if it ends at 103, heading and text below both drop by 15.
        const float headingTop = at.secondHeading + heading->contentSize().height * heading->scaleY() / 2;
        const float drop = std::max(0.0f, headingTop + SKILL_GAP * kit::uiScale() - bottomOf(*above));
        placeAt(heading.get(), at.secondHeading - drop);
        placeAt(below.get(), at.secondText - drop);
        // Positive when the second description reaches below the panel's floor, by that many
        // points.
        const float overflow = floor - bottomOf(*below);
        if (overflow <= 0)
            break;
        if (size - SKILL_TEXT_STEP < SMALLEST_SKILL_TEXT) {
            // At the smallest size the skills rise into what is left above the first heading.
            placeAt(headingOne.get(), at.firstHeading);
            // The lift is what is missing below, limited by the room above: with 30 missing and 12
            // free it is 12, and the remaining 18 still hang over the floor. The heading was put
            // back first, since an earlier refresh may have left it lifted.
            lift = std::max(0.0f, std::min(overflow, ceiling - topOf(*headingOne)));
            break;
        }
    }
    // Heading and cost weren't moved during the passes, so they are set from the recorded places.
    // The other three already have their new positions and just get the lift added.
    placeAt(headingOne.get(), at.firstHeading + lift);
    placeAt(cost.get(), at.firstCost + lift);
    for (Label* moved : {above.get(), heading.get(), below.get()})
        placeAt(moved, moved->position().y + lift);
}

// Chooses between two sets of controls: coming from the store, bag or tavern, or with a reveal
// pending, shows the back button and hides the slots, info node and backup button. Otherwise it is
// the reverse, though the info node stays hidden for a card.
void HeroInfoUIView::refreshOrigin(bool card)
{
    const DataPool* data = pool();
    const int from = origin();
    const bool backGroup = from == FROM_STORE || from == FROM_BAG || from == FROM_TAVERN || (data && data->GetZhaomu());
    if (const NodePtr back = heroinfoFanhui.lock())
        back->setVisible(backGroup);
    for (int i = 0; i < SLOTS; ++i)
        if (MenuItem* button = slot(i))
            button->setVisible(!backGroup);
    if (const NodePtr node = heroinfonode.lock())
        node->setVisible(!backGroup && !card);
    if (const auto back = backupBtn.lock())
        back->setVisible(!backGroup);
    // The equipment pictures lie in their own layer and not under the slot buttons, so hiding the
    // buttons doesn't hide them. The layer is new at every full refresh and so needs no matching
    // call to show it.
    if (backGroup && mEquipLayer)
        mEquipLayer->setVisible(false);
}

// The cap depends on the grow rate's own row, without the rounding to odd rates that the name
// banner uses.
int HeroInfoUIView::getHeroMaxLevel() const
{
    if (!mHero)
        return DEFAULT_LEVEL_CAP;
    const auto row = findRow<HeroColorToCostTable>(mHero->GetGrowRate());
    return row ? row->levelCap() : DEFAULT_LEVEL_CAP;
}

// The equipment slots.

void HeroInfoUIView::buildSlots(ObjectHero& hero)
{
    hero.sortEquipList();
    mActiveSlots.clear();
    // The markers are children of the slot buttons, which outlive a refresh, so they have to be
    // removed one by one; otherwise they would pile up or stay under a newly worn item.
    for (const std::weak_ptr<Node>& marker : mSlotMarkers)
        if (const NodePtr strong = marker.lock())
            strong->removeFromParent();
    mSlotMarkers.clear();
    const NodePtr upper = heroUpPart.lock();
    // The lower left corner of heroUpPart in its parent's space. At (320, 600), size 640 by 300
    // and anchor 0.5 it is (0, 450), so a button at (100, 50) inside it puts its picture at (100,
    // 500).
    const Vec2 corner = upper ? upper->position() - Vec2{upper->contentSize().width * upper->anchorPoint().x,
                                                         upper->contentSize().height * upper->anchorPoint().y}
                              : Vec2{};
    const int exclusive = mExclusiveTypes.empty() ? -1 : mExclusiveTypes.front();
    for (int i = 0; i < SLOTS; ++i) {
        MenuItem* button = slot(i);
        if (!button)
            continue;
        // Slots count from 0 here, while equipment points count from 1, hence the i + 1 passed to
        // isEquip. An empty slot gets one marker if the bag holds something for it and another if
        // not.
        ItemEquip* item = hero.GetEquip(i, true);
        if (!item) {
            SpritePtr marker =
                LoadPvrCczImage::GetSingleton()->CreateSprite(isEquip(i + 1) ? MARKER_CAN_WEAR : MARKER_EMPTY);
            if (marker) {
                marker->setUserData(i + 1);
                marker->setScale(mScale);
                marker->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
                button->addChild(marker);
                mSlotMarkers.push_back(marker);
            }
            continue;
        }
        const EquipTable* row = item->getTableData();
        auto equip = EquipBtn::createInst(row ? row->quality() : 1, item->GetIcon(), item->GetCompletionLvl());
        if (equip) {
            // An item never strengthened shows no badge rather than a long line over its neighbours.
            if (item->GetStart() > 0)
                equip->addStrengLevel(item->GetStart());
            equip->setPosition(button->position() + corner);
            // The picture lies over the button and calls the same handler, so it needs the
            // button's tag to be taken for the same slot.
            equip->setTag(button->tag());
            equip->setName("slot-equip" + std::to_string(i + 1));
            // A weak pointer, because the view owns the layer, the layer owns the picture and the
            // picture owns this function. A shared pointer would close the circle and the view
            // would never be freed.
            const std::weak_ptr<HeroInfoUIView> self = std::static_pointer_cast<HeroInfoUIView>(shared_from_this());
            equip->setSelector([self](EquipBtn& sender) {
                if (const auto view = self.lock())
                    view->heroEquipInfoCallBack(&sender);
            });
            mEquipLayer->addChild(equip, EQUIP_Z);
        }
        // An item counts when it is of the hero's first exclusive type and sits at its own point.
        // Its bonus label turns green, and the index saved in mActiveSlots lets buildTalentCell
        // colour the same row in the popup.
        if (row && exclusive >= 0 && row->equipType() == exclusive && row->equipPoint() == i + 1) {
            if (const LabelPtr label = m_pTianfu[static_cast<size_t>(TALENT_LABELS + i)].lock())
                label->setColor(GREEN);
            mActiveSlots.push_back(i);
        }
    }
}

// Tells whether the bag holds an item for this point, counted from 1, that nobody is wearing.
// Without a bag the answer is no.
bool HeroInfoUIView::isEquip(int point) const
{
    const DataPool* data = pool();
    const SelfBagData* bag = data ? data->getBagData() : nullptr;
    if (!bag)
        return false;
    for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP); ++i) {
        const auto* item = dynamic_cast<const ItemEquip*>(bag->getItem(i, EM_ITEM_CONTAINER_EQUIP));
        if (item && !item->isEquiped() && item->getEquipPoint() == point)
            return true;
    }
    return false;
}

// Compares the point stored in each worn item, not its place in the list. The argument counts from
// 1.
bool HeroInfoUIView::isHeroEquip(int point) const
{
    if (!mHero)
        return false;
    for (int i = 0; i < SLOTS; ++i)
        if (const ItemEquip* item = mHero->GetEquip(i, true); item && item->getEquipPoint() == point)
            return true;
    return false;
}

// Serves slot buttons, equipment pictures and the tutorial step. Tags 1 to SLOTS name a slot; with
// other tags the sender has to carry an item as its user data. The chosen part goes into the pool
// before an event opens either the details of a worn item or the list of things to put on.
void HeroInfoUIView::heroEquipInfoCallBack(Node* sender)
{
    if (mBusy || !sender || !shownHero())
        return;
    DataPool* data = pool();
    int tag = sender->tag();
    if (tag < 1 || tag > SLOTS) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
        // match is exact: user data stored as a plain ItemEquip* would not be found.
        const auto* item = std::any_cast<const ItemEquip*>(&sender->userData());
        if (!item || !*item)
            return;
        data->SetSelectItem(*item);
        tag = (*item)->getEquipPoint();
        data->setSelectAdornPart(static_cast<unsigned>(tag));
        data->setSelectAdornEuip(*item);
    } else {
        // Nothing worn and nothing in the bag to wear means there is nothing to open, so the tap
        // is dropped without a sound. GetEquip counts from 0, hence tag - 1.
        if (!isEquip(tag) && !mHero->GetEquip(tag - 1, true))
            return;
        data->setSelectAdornPart(static_cast<unsigned>(tag));
        data->setSelectAdornEuip(nullptr);
    }
    if (isHeroEquip(tag)) {
        data->setItemEquip(mHero->GetEquip(tag - 1, true));
        kit::pushEvent(GAME_EVENT_EQUIP_INFO_SHOW);
        clickSelect();
        data->setComfromWhere(OWN_EQUIPMENT);
        return;
    }
    kit::pushEvent(GAME_EVENT_EQUIP_ADRON_SHOW);
    clickSelect();
}

// The buttons.

void HeroInfoUIView::onButtonClose(Node*)
{
    if (mBusy)
        return;
    kit::pushEvent(GAME_EVENT_HEROINFO_CLOSE);
    // The screen is closed first, then the one it was opened from is shown again. An unknown
    // origin, including the -1 of a missing pool, leads to the team list.
    switch (origin()) {
    case FROM_ROSTER: kit::pushEvent(GAME_EVENT_HERO_OPERATE_SHOW); break;
    case FROM_EQUIPMENT: kit::pushEvent(GAME_EVENT_EQUIP_INFO_SHOW); break;
    case FROM_STORE: kit::pushEvent(GAME_EVENT_SECRETSTORE_SHOW); break;
    case FROM_BAG: kit::pushEvent(GAME_EVENT_BAGOWN_SHOW); break;
    case FROM_SOURCES: kit::pushEvent(GAME_EVENT_HERO_GAIN_SHOW); break;
    case FROM_TAVERN: kit::pushEvent(GAME_EVENT_HERORECRUITNEW_SHOW); break;
    default: kit::pushEvent(GAME_EVENT_TEAMLIST_SHOW); break;
    }
    click();
}

// The click sounds even if the hero has gone, since the player then gets a tip in answer. pool()
// needs no check after shownHero, which can't return a hero without it. onButtonHeroEvolve follows
// the same pattern.
void HeroInfoUIView::onButtonHeroUpgrade(Node*)
{
    if (mBusy)
        return;
    click();
    const ObjectHero* hero = shownHero();
    if (!hero)
        return _tipsHeroNull();
    pool()->SetSelectHero(hero);
    kit::pushEvent(GAME_EVENT_HEROUPGRADE_SHOW);
}

void HeroInfoUIView::onButtonHeroEvolve(Node*)
{
    if (mBusy)
        return;
    click();
    const ObjectHero* hero = shownHero();
    if (!hero)
        return _tipsHeroNull();
    pool()->SetSelectHero(hero);
    kit::pushEvent(GAME_EVENT_HERO_EVOLVE_SHOW);
}

void HeroInfoUIView::onButtonHeroInHerit(Node*)
{
    click();
    const ObjectHero* hero = shownHero();
    if (!hero)
        return _tipsHeroNull();
    pool()->SetSelectHero(hero);
    kit::pushEvent(GAME_EVENT_INHERIT_SHOW);
}

// The pool's flag picks between the two training screens. With no pool it asks for the plain one.
void HeroInfoUIView::onButtonHeroTrain(Node*)
{
    click();
    const DataPool* data = pool();
    kit::pushEvent(data && data->GetTrainbool() ? GAME_EVENT_HERO_TRAIN_PROPERTY_SHOW : GAME_EVENT_HERO_TRAIN_SHOW);
}

void HeroInfoUIView::onButtonHeroJinJie(Node*)
{
    if (mBusy)
        return;
    click();
    kit::pushEvent(GAME_EVENT_HERORTOJINJIE_SHOW);
}

// Works for the three origins that show the back button by themselves; others do nothing. Unlike
// onButtonClose it pushes no close event for this screen. From the store and the tavern it waits
// until GetisRuning reports true.
void HeroInfoUIView::fanhuiBtnCallBack(Node*)
{
    DataPool* data = pool();
    if (!data)
        return;
    switch (origin()) {
    case FROM_STORE:
        if (!data->GetisRuning())
            return;
        data->setShopShowUI(RECRUIT_PAGE);
        kit::pushEvent(GAME_EVENT_SECRETSTORE_SHOW);
        return;
    case FROM_BAG:
        // Resets the origin to the roster before leaving for the bag, so from here on origin() no
        // longer answers FROM_BAG.
        data->setHeroInfoUIType(mHeroInfoUIType{FROM_ROSTER});
        kit::pushEvent(GAME_EVENT_BAGOWN_SHOW);
        return;
    case FROM_TAVERN:
        if (!data->GetisRuning())
            return;
        kit::pushEvent(GAME_EVENT_HERORECRUITNEW_SHOW);
        return;
    default: return;
    }
}

// Talents and slot bonuses.

void HeroInfoUIView::setTianfu()
{
    const HeroAttrTable* row = mHero ? mHero->getTableData() : nullptr;
    if (!row)
        return;
    const std::vector<int> exclusive = row->exclusiveTypes();
    const int type = row->cardCode() % 10;
    const int bonuses = type == ATTRIBUTE_AGILITY    ? AGILITY_BONUSES
                        : type == ATTRIBUTE_STRENGTH ? STRENGTH_BONUSES
                                                     : OTHER_BONUSES;
    // Split before the check for talents, so a hero without any still has slot bonus texts for the
    // rows of the popup.
    mSlotBonusTexts = splitBar(kit::text(bonuses));
    const std::vector<int> ids = row->talents();
    if (ids.empty() || ids.front() == -1)
        return;
    mDowerRows.clear();
    // Ids without a row are skipped, so a position in mDowerRows can differ from the one in ids.
    // Labels, popup rows and the result of Isfind all use positions in mDowerRows. It must be
    // filled before Isfind is called, since that reads it.
    for (const int id : ids)
        if (const auto talent = findRow<HeroDowerTable>(id))
            mDowerRows.push_back(*talent);
    mExclusiveTypes = exclusive;
    const std::vector<size_t> active = Isfind();
    // The first TALENT_LABELS labels show talents and the rest show slot bonuses. Each label is
    // hidden first, so talent labels beyond the hero's last talent stay hidden.
    for (size_t i = 0; i < m_pTianfu.size(); ++i) {
        const LabelPtr label = m_pTianfu[i].lock();
        if (!label)
            continue;
        label->setVisible(false);
        label->setColor(WHITE);
        if (i < TALENT_LABELS && std::ranges::find(active, i) != active.end())
            label->setColor(GREEN);
        if (i < TALENT_LABELS && i < mDowerRows.size()) {
            label->setVisible(true);
            label->setString(std::string(mDowerRows[i].name()));
        } else if (i >= TALENT_LABELS) {
            label->setVisible(true);
            label->setString(splitPiece(mSlotBonusTexts, i - TALENT_LABELS));
        }
    }
}

// Returns positions in mDowerRows of the talents whose required heroes are all in the fighting
// team. If the team holds keys 12, 40 and 7, a talent needing 12 and 40 is active and one needing
// 12 and 55 is not. Without player data the team is empty and nothing is active.
std::vector<size_t> HeroInfoUIView::Isfind() const
{
    std::vector<int> souls;
    const DataPool* data = pool();
    const ObjectManager* objects = data ? data->getObjectManager() : nullptr;
    const ObjectSelf* me = objects ? objects->getSelf() : nullptr;
    const PlayerData* player = me ? me->playerData() : nullptr;
    if (player)
        for (const ObjectHero* hero : *player->GetFightHero())
            if (const HeroAttrTable* row = hero ? hero->getTableData() : nullptr)
                souls.push_back(row->heroKey());
    std::vector<size_t> active;
    for (size_t j = 0; j < mDowerRows.size(); ++j) {
        // Two flags are needed because all stays true for a talent whose needs are all -1; any
        // keeps such a talent from counting as active.
        bool any = false;
        bool all = true;
        for (int k = 0; k < HeroDowerTable::NEEDS; ++k) {
            const int need = mDowerRows[j].need(k);
            if (need == -1)
                continue;
            any = true;
            all = all && std::ranges::find(souls, need) != souls.end();
        }
        if (any && all)
            active.push_back(j);
    }
    return active;
}

// Turns an equipment type into its name for the slot lines; an unknown type gives an empty string.
std::string HeroInfoUIView::GetTypeByindex(int type)
{
    switch (type) {
    case 1: return kit::text(TYPE_BLADE);
    case 2: return kit::text(TYPE_AXE);
    case 3: return kit::text(TYPE_STAFF);
    default: return {};
    }
}

void HeroInfoUIView::qianwangBtnCallBack(Node* sender)
{
    log::debug("HeroInfoUIView::qianwangBtnCallBack");
    onButtonRecommend(sender);
}

// Opens the talent popup in the middle of the window and builds its table afresh, so the green
// rows match the present team and equipment. It needs a hero that is still selected.
void HeroInfoUIView::onButtonRecommend(Node*)
{
    if (mBusy)
        return;
    click();
    const NodePtr popup = recommend.lock();
    if (!shownHero() || !popup)
        return;
    if (const LabelPtr name = heroNameRecom.lock())
        name->setString(mHero->GetName());
    const Size window = kit::windowSize();
    popup->setPosition(window.width / 2, window.height / 2);
    popup->setLocalZOrder(POPUP_Z);
    popup->setVisible(true);
    if (const auto back = backupBtn.lock())
        back->setEnabled(false);
    // Set after the checks above, so a tap that opens nothing can't leave the screen locked.
    // onButtonRecommedClose releases it.
    mBusy = true;
    if (mTalentTable)
        mTalentTable->removeFromParent();
    const Size box = popup->contentSize();
    // Held weakly for the same reason as in buildSlots: the view keeps the table, and the table
    // keeps this function.
    const std::weak_ptr<HeroInfoUIView> self = std::static_pointer_cast<HeroInfoUIView>(shared_from_this());
    // Talents come first, then one row per slot. The number is copied into the table, so it stays
    // as it was when the popup opened.
    const auto rows = static_cast<unsigned>(mDowerRows.size() + SLOTS);
    mTalentTable = TableList::create(
        {box.width, box.height * TABLE_HEIGHT}, {box.width * CELL_WIDTH, box.height * CELL_HEIGHT},
        [rows] { return rows; },
        [self](TableViewCell& cell, unsigned index) {
            if (const auto view = self.lock())
                view->buildTalentCell(cell, index);
        });
    mTalentTable->setPosition(0, box.height * TABLE_Y);
    mTalentTable->setName("talent-table");
    popup->addChild(mTalentTable, 1);
}

// Fills one row with a name on the left and its description on the right, green when active. It is
// called by the table and sizes everything from the popup's present content size.
void HeroInfoUIView::buildTalentCell(TableViewCell& cell, unsigned index)
{
    const NodePtr popup = recommend.lock();
    if (!popup)
        return;
    const Size box = popup->contentSize();
    const float height = box.height * CELL_HEIGHT;
    if (auto background = kit::stretched("QV_TFbg.png", kit::FRAME_INSETS)) {
        background->setContentSize({box.width * CELL_WIDTH, height * 0.92f});
        background->setPosition(box.width / 2, height / 2);
        cell.addChild(background);
    }
    std::string left;
    std::string right;
    bool active = false;
    const size_t n = mDowerRows.size();
    if (index < n) {
        // Asked again for each talent row, so a row shows the team as it is when the cell is
        // built.
        const std::vector<size_t> found = Isfind();
        active = std::ranges::find(found, index) != found.end();
        left = std::string(mDowerRows[index].name());
        right = std::string(mDowerRows[index].desc());
    } else {
        // Rows after the talents are slots: with 4 talents, row 5 is k = 1, which takes the second
        // bonus text and text id 965. The hero's first exclusive type is put into that line, or an
        // empty string if there is none.
        const size_t k = index - n;
        active = std::ranges::find(mActiveSlots, static_cast<int>(k)) != mActiveSlots.end();
        left = splitPiece(mSlotBonusTexts, k);
        right = formatText(kit::text(FIRST_SLOT_LINE + static_cast<int>(k)),
                           mExclusiveTypes.empty() ? std::string() : GetTypeByindex(mExclusiveTypes.front()));
    }
    const Color3B colour = active ? GREEN : kit::IVORY;
    const auto place = [&](const std::string& text, float x, float width) {
        auto label = kit::label(text, CELL_TEXT, colour, kit::BOLD_FONT);
        label->setDimensions({width, height});
        label->setHorizontalAlignment(TextAlign::Left);
        label->setVerticalAlignment(TextVAlign::Center);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(x, height / 2);
        cell.addChild(label, 1);
    };
    // Fractions of the popup's width: the name covers 0.06 to 0.36 and the description 0.38 to
    // 0.94, so the two columns never overlap.
    place(left, box.width * 0.06f, box.width * 0.3f);
    place(right, box.width * 0.38f, box.width * 0.56f);
}

void HeroInfoUIView::onButtonRecommedNesure(Node* sender)
{
    onButtonRecommedClose(sender);
}

void HeroInfoUIView::_tipsHeroNull()
{
    kit::showTip(Text::NoHeroChosen);
}

// Undoes what onButtonRecommend did: hides the popup, releases mBusy and enables the backup
// button. The table stays attached to the hidden popup until the next opening replaces it.
void HeroInfoUIView::onButtonRecommedClose(Node*)
{
    if (const NodePtr popup = recommend.lock())
        popup->setVisible(false);
    mBusy = false;
    if (const auto back = backupBtn.lock())
        back->setEnabled(true);
    click();
}

// The screen object.

const ScreenDescription HeroInfoUI::DESCRIPTION{.className = "HeroInfoUI",
                                                .name = "heroInfo",
                                                .group = 2,
                                                .layout = "HeroToInfo.layout",
                                                .viewClass = "HeroInfoUIView",
                                                .show = GAME_EVENT_HEROINFO_SHOW,
                                                .close = GAME_EVENT_HEROINFO_CLOSE,
                                                .refresh = GAME_EVENT_HEROINFO_UPDATA,
                                                .guide = true};

// Handles the tutorial's event here and passes the others to Screen. A guide event without
// arguments, or one whose first argument names another screen, is dropped.
void HeroInfoUI::OnGameEvent(const tGameEventData* event)
{
    if (!event)
        return;
    if (event->id() == GAME_EVNET_GUIDE_SHOW) {
        if (event->arguments.empty() || event->arguments[0] != GetName())
            return;
        // The step is stored before the screen is refreshed or shown, because the view asks for it
        // during its update.
        setTipId(tutorialStep());
        if (IsShow() && isCurrentHandler())
            UpData();
        else
            Show(1);
        return;
    }
    Screen::OnGameEvent(event);
}

ScreenFactory heroInfoScreen()
{
    return screenOfClass<HeroInfoUI>();
}

} // namespace zelt
