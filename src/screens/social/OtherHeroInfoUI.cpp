/*
 * Shows the roster of the player selected in the data pool, one hero at a time. A full update
 * rebuilds the strip of heads and then the page, while a tap on a head comes through pick and
 * redraws the page under the same strip. Both paths meet in showHero, which settles the roster
 * position, fills the layout's fixed labels and pictures, and hands values, equipment and skills
 * to its helpers. What is made for one hero hangs on a page node, carries a tag or is tracked by a
 * weak pointer, so that the next hero can replace it.
 */
#include "screens/social/OtherHeroInfoUI.h"

#include "base/Format.h"
#include "base/Saturate.h"
#include "model/GameHelper.h"
#include "model/ItemEquip.h"
#include "model/ObjectHero.h"
#include "model/ObjectPlayer.h"
#include "model/ObjectSkill.h"
#include "screens/social/SocialPlayer.h"
#include "screens/social/SocialScreens.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/HeroColorToCost.h"
#include "tables/rows/Skill.h"
#include "ui/ItemLookup.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>

namespace zelt {
namespace {

/// The type icons of the hero cards (the large card backs of the hero's own detail carry the same names with "A"
/// and "B" added).
constexpr const char* TYPE_BADGES[] = {"QV_card_att_agi_big.png", "QV_card_att_str_big.png",
                                       "QV_card_att_int_big.png", "QV_card_sss_int_big.png",
                                       "QV_card_exp_int_big.png", "QV_card_gold_int_big.png"};
// Ordered from quality 1 upwards: quality 3 takes index 2, the B picture, and quality 5 the S.
constexpr const char* LETTERS[] = {"QV_hero_ABCDS_D.png", "QV_hero_ABCDS_C.png", "QV_hero_ABCDS_B.png",
                                   "QV_hero_ABCDS_A.png", "QV_hero_ABCDS_S.png"};
constexpr const char* NAME_PLATE = "QV_Hero_NameA_";
constexpr const char* BONUS_FONT = "n_largeGreen.fnt";
constexpr Color3B BONUS_COLOUR{247, 206, 0};
constexpr float VALUE_SCALE = 0.8f;
/// A skill's name is shown to this many bytes at most.
constexpr size_t SKILL_NAME_BYTES = 127;
/// Another player's piece: the equipment information offers nothing to do with it.
constexpr mEquipInfo FROM_OTHER_PLAYER = static_cast<mEquipInfo>(3);
// Lies over the frame at 1 and the icon at 2, so that neither covers the level mark.
constexpr int OVER_PAGE = 10;
// The width a type badge is brought to, before the UI scale is applied.
constexpr float BADGE_SIDE = 48;

// The player is asked of the pool at each use and not kept in the view. The result may be null,
// which callers must check.
const ObjectPlayer* otherPlayer()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->GetSelectPlayer() : nullptr;
}

// A label that was not bound is passed over, so one absent member does not stop the rest of the
// page.
void setText(const std::shared_ptr<Label>& label, const std::string& text)
{
    if (label)
        label->setString(text);
}

// The scale set here reaches further than this label: setBonus copies it and measures the label
// with it, so values must be set before their bonuses.
void setValue(const std::shared_ptr<BitmapLabel>& label, int value)
{
    if (!label)
        return;
    label->setString(formatText("%d", value));
    label->setScale(VALUE_SCALE);
}

} // namespace

// The view must be owned by a shared pointer, as it is here, because buildStrip calls
// shared_from_this.
std::shared_ptr<OherHeroInfoUIView> OherHeroInfoUIView::create()
{
    auto view = std::make_shared<OherHeroInfoUIView>();
    view->m_scale = kit::uiScale();
    return view;
}

void OherHeroInfoUIView::bind(LayoutBinder& layout)
{
    layout.member("heroUpPart", heroUpPart);
    layout.member("heroMidPart", heroMidPart);
    layout.member("mHeroImagePos", mHeroImagePos);
    layout.member("heroNameSprite", heroNameSprite);
    layout.member("newHeroType", newHeroType);
    layout.member("heroLevelText", heroLevelText);
    layout.member("herofightnum", herofightnum);
    layout.member("mHeroDesc", mHeroDesc);
    layout.member("mHeroHP", mHeroHP);
    layout.member("heroMpText", heroMpText);
    layout.member("mHeroAttc", mHeroAttc);
    layout.member("mHeroDef", mHeroDef);
    // Slots count from 0 in the code and from 1 in the layout: slot 0 is mEquipmentPos1 with
    // equipMenu_1, slot 5 ends in 6. The taps share one handler, which tells them apart by the
    // sender's tag.
    for (int slot = 0; slot < SLOTS; ++slot) {
        layout.member(formatText("mEquipmentPos%d", slot + 1), mEquipmentPos[size_t(slot)]);
        layout.onTap(formatText("equipMenu_%d", slot + 1), &OherHeroInfoUIView::onEquipment);
    }
    layout.member("mSkillText1", mSkillText1);
    layout.member("mSkillText2", mSkillText2);
    layout.member("MpXiaoHaoOne", MpXiaoHaoOne);
    layout.member("skillExplain_1", skillExplain_1);
    layout.member("skillExplain_2", skillExplain_2);
    layout.onTap("onButtonClose", &OherHeroInfoUIView::onButtonClose);
}

void OherHeroInfoUIView::onLayoutLoaded()
{
    fitBadge();
    onDataUpdate(false);
}

void OherHeroInfoUIView::fitBadge()
{
    // The type badges are drawn for the hero's own card; here they stand as a small mark beside the name.
    if (newHeroType && newHeroType->contentSize().width > 0)
        newHeroType->setScale(BADGE_SIDE * m_scale / newHeroType->contentSize().width);
}

// Only a full update draws a hero. The partial one sent by onLayoutLoaded leaves the layout as it
// was loaded.
void OherHeroInfoUIView::onDataUpdate(bool full)
{
    if (full)
        showHero(true);
}

void OherHeroInfoUIView::buildStrip()
{
    // The old node takes the strip and the hero page with it, so showHero has to hang a new page
    // on the new node afterwards.
    if (m_stripNode)
        m_stripNode->removeFromParent();
    m_stripNode = std::make_shared<Node>();
    addChild(m_stripNode, 5);
    const ObjectPlayer* other = otherPlayer();
    // Without a player the size is 0, so the loop below never reaches through the null pointer.
    const unsigned size = other ? other->GetHeroVectorSize(EM_HERO_CONTAINER_TYPE(0)) : 0;
    std::vector<StripHero> places;
    for (unsigned position = 0; position < size; ++position)
        places.push_back(stripHeroOf(other->getHero(position, EM_HERO_CONTAINER_TYPE(0))));
    const Size window = kit::windowSize();
    // The view owns the strip and the strip holds this callback. A shared pointer in it would make
    // a cycle that keeps both alive.
    const std::weak_ptr<OherHeroInfoUIView> self = std::static_pointer_cast<OherHeroInfoUIView>(shared_from_this());
    m_strip = HeroStrip::create(std::move(places), {0.82f * window.width, 0.2f * window.height}, [self](int position) {
        if (const auto view = self.lock())
            view->pick(position);
    });
    // A roster longer than five turns the strip's pages by a drag, as every strip does, so that each hero can be
    // picked.
    m_strip->setPosition({0.09f * window.width, 0.805f * window.height});
    m_stripNode->addChild(m_strip);
}

void OherHeroInfoUIView::pick(int position)
{
    // The position is static and outlives the view, so the next player's page opens at the same
    // place if their roster is long enough.
    heroIndex = position;
    showHero(false);
}

void OherHeroInfoUIView::showHero(bool rebuildStrip)
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON);
    const ObjectPlayer* other = otherPlayer();
    if (!other)
        return;
    // This has to come before the page is made, which hangs on the strip's node. A pick leaves the
    // strip alone, as it runs inside the strip's own callback.
    if (rebuildStrip)
        buildStrip();
    const auto container = EM_HERO_CONTAINER_TYPE(0);
    // The position may stem from a longer roster: 7 kept from a player with eight heroes falls
    // back to 0 for one with three. An empty roster also gives 0, and the null check below deals
    // with that.
    if (heroIndex < 0 || heroIndex >= static_cast<int>(other->GetHeroVectorSize(container)))
        heroIndex = 0;
    const ObjectHero* hero = other->getHero(static_cast<unsigned>(heroIndex), container);
    if (!hero)
        return;
    // Kept for onEquipment, which asks this hero for the tapped piece. The view does not own it.
    m_hero = hero;
    if (m_page)
        m_page->removeFromParent();
    m_page = std::make_shared<Node>();
    m_stripNode->addChild(m_page);

    // Half the size is taken off the position: a part at (300, 400) of 200 by 100 gives (200,
    // 350). showEquipment falls back on this for a place without a parent.
    const Vec2 corner = heroUpPart ? heroUpPart->position() -
                                         Vec2{heroUpPart->contentSize().width / 2, heroUpPart->contentSize().height / 2}
                                   : Vec2{};
    if (heroUpPart && mHeroImagePos) {
        // The old picture is removed before the new one is looked up, so a hero without a picture
        // does not show the last one's.
        heroUpPart->removeChildByTag(PICTURE_TAG);
        if (SpritePtr picture = kit::picture(hero->GetBody())) {
            picture->setPosition(mHeroImagePos->position());
            picture->setScale(0.8f * m_scale);
            heroUpPart->addChild(picture, mHeroImagePos->localZOrder(), PICTURE_TAG);
        }
    }
    if (heroLevelText)
        heroLevelText->setString(formatText("%d", hero->GetLevel()));
    const HeroAttrTable* row = hero->getTableData();
    // The last digit of the card code chooses the badge: 1203 gives 3 and so TYPE_BADGES[2].
    // Taking the absolute value keeps the digit positive for a negative code. A hero without a
    // table row gets 0, which leaves the badge unchanged.
    const int typeDigit = row ? std::abs(row->cardCode()) % 10 : 0;
    if (newHeroType && typeDigit >= 1 && typeDigit <= 6) {
        // The badge is first sought as a sprite frame and, failing that, loaded as a picture of
        // its own. The new image may have another width, so the badge is fitted again afterwards.
        if (!newHeroType->setSpriteFrame(std::string_view(TYPE_BADGES[typeDigit - 1])))
            if (TexturePtr badge = LoadPvrCczImage::GetSingleton()->addImage(TYPE_BADGES[typeDigit - 1]))
                newHeroType->setTexture(std::move(badge));
        fitBadge();
    }
    if (heroNameSprite)
        if (const auto colour = findRow<HeroColorToCostTable>(hero->GetGrowRate()))
            if (TexturePtr plate = LoadPvrCczImage::GetSingleton()->getTexture2D(
                    std::string(NAME_PLATE) + std::string(colour->colourWord()) + ".png"))
                heroNameSprite->setTexture(std::move(plate));
    setText(mHeroDesc, hero->GetName());

    // The letter belongs to the name label's parent and is only watched from here. It goes even if
    // the new hero's quality lies outside 1 to 5 and brings no letter.
    if (const auto letter = m_letter.lock())
        letter->removeFromParent();
    m_letter.reset();
    const int quality = static_cast<int>(hero->GetQuality());
    if (mHeroDesc && mHeroDesc->parent() && quality >= 1 && quality <= 5)
        if (SpritePtr letter = kit::picture(LETTERS[quality - 1])) {
            letter->setAnchorPoint({0.5f, 0.55f});
            letter->setScale(0.8f * m_scale);
            // Across, the letter follows the window and not the name's length: in a window 540
            // wide it stands at 400. Only its height comes from the name label.
            letter->setPosition({kit::windowSize().width * 20 / 27, mHeroDesc->position().y});
            mHeroDesc->parent()->addChild(letter, mHeroDesc->localZOrder() + 2);
            m_letter = letter;
        }
    showValues(*hero, corner);
    if (herofightnum)
        herofightnum->setString(formatText("%d", hero->getHeroFightValue(-1)));
    showEquipment(*hero, corner);
    showSkills(*hero);
}

void OherHeroInfoUIView::showValues(const ObjectHero& hero, Vec2 corner)
{
    setValue(mHeroHP, hero.getBaseHP(0));
    setValue(heroMpText, hero.getBaseMP(0));
    setValue(mHeroAttc, hero.getBaseAttack(0));
    setValue(mHeroDef, hero.getBaseDefense(0));
    // The bonus slots 0 to 3 are health, mana, attack and defence, in the order of the values
    // above. Each bonus is placed by its value's finished text, so the values come first.
    setBonus(0, hero.getEquipAddHP(), mHeroHP.get(), corner);
    setBonus(1, hero.getEquipAddMP(), heroMpText.get(), corner);
    setBonus(2, hero.getEquipAddAttack(), mHeroAttc.get(), corner);
    setBonus(3, hero.getEquipAddDefense(), mHeroDef.get(), corner);
}

void OherHeroInfoUIView::setBonus(int slot, int value, const BitmapLabel* beside, Vec2 corner)
{
    // The old bonus goes before the check on the value, so a hero whose equipment adds nothing
    // does not keep the last hero's number.
    if (const auto old = m_bonus[size_t(slot)].lock())
        old->removeFromParent();
    m_bonus[size_t(slot)].reset();
    if (value < 1 || !beside)
        return;
    auto bonus = BitmapLabel::create(formatText("+%d", value), BONUS_FONT);
    bonus->setAnchorPoint({0, 0.5f});
    bonus->setColor(BONUS_COLOUR);
    bonus->setScale(beside->scaleX());
    // The value label lies in a part of the layout but the bonus is a child of the view, so the
    // position passes through world space from one to the other.
    const Vec2 at = beside->parent() ? beside->parent()->convertToWorldSpace(beside->position()) : beside->position();
    // The distance from the label's anchor to its right edge: 100 wide at scale 0.8 gives 40 with
    // the anchor in the middle and 80 with it at the left. The bonus starts 8 further on.
    const float width = beside->contentSize().width * beside->scaleX() * (1 - beside->anchorPoint().x);
    bonus->setPosition(convertToNodeSpace(at) + Vec2{width + 8, 0});
    (void)corner;
    addChild(bonus, beside->localZOrder() + 2);
    m_bonus[size_t(slot)] = bonus;
}

void OherHeroInfoUIView::showEquipment(const ObjectHero& hero, Vec2 corner)
{
    hero.sortEquipList();
    for (int slot = 0; slot < SLOTS; ++slot) {
        const ItemEquip* piece = hero.GetEquip(slot, true);
        const auto& place = mEquipmentPos[size_t(slot)];
        // An empty slot draws nothing. No clearing is needed, since the last hero's pieces went
        // with the old page.
        if (!piece || !place)
            continue;
        SpritePtr icon = kit::picture(piece->GetIcon());
        if (!icon)
            continue;
        const Vec2 at = place->parent() ? place->parent()->convertToWorldSpace(place->position()) : corner;
        const Vec2 local = m_page->convertToNodeSpace(at);
        const float side = place->contentSize().width * place->scaleX();
        // The icon fills four fifths of the place and the frame all of it: in a place 100 wide, an
        // icon of 160 is scaled by 0.5 to 80. The lower limit of 1 avoids dividing by a width of
        // zero.
        const float scale = 0.8f * side / std::max(icon->contentSize().width, 1.0f);
        icon->setPosition(local);
        icon->setScale(scale);
        icon->setName(formatText("other-equip-%d", slot + 1));
        if (SpritePtr frame = kit::picture(qualityFrame(piece->GetstrengPinNum()))) {
            frame->setPosition(local);
            frame->setScale(side / std::max(frame->contentSize().width, 1.0f));
            m_page->addChild(frame, 1);
        }
        m_page->addChild(icon, 2);
        if (const auto mark = GameHelper::getSpriteLevel(piece))
            if (SpritePtr level = kit::picture(mark->picture)) {
                // The mark takes the icon's scale instead of being fitted by its own width, so it
                // keeps its proportion to the icon.
                level->setPosition(local);
                level->setScale(scale);
                m_page->addChild(level, OVER_PAGE);
            }
    }
}

void OherHeroInfoUIView::showSkills(const ObjectHero& hero)
{
    // A hero without a skill shows none: nothing of the hero shown before stays.
    for (const auto* label : {&mSkillText1, &mSkillText2, &MpXiaoHaoOne, &skillExplain_1, &skillExplain_2})
        setText(*label, "");
    // Both skills show a name and a description, but only the first has a label for its cost.
    for (int index = 0; index < 2; ++index) {
        const ObjectSkill* skill = hero.GetSkill(index);
        if (!skill)
            continue;
        std::string name = skill->GetName();
        if (name.size() > SKILL_NAME_BYTES)
            name.resize(SKILL_NAME_BYTES);
        setText(index == 0 ? mSkillText1 : mSkillText2, name);
        setText(index == 0 ? skillExplain_1 : skillExplain_2, skill->GetDesc());
        // The cost grows with the hero's level, as on the player's own hero.
        if (index == 0 && skill->GetTableData())
            setText(MpXiaoHaoOne, formatText("%d", skill->GetManaCost(hero.GetLevel())));
    }
}

void OherHeroInfoUIView::onButtonClose(Node*)
{
    kit::pushEvent(GAME_EVENT_OTHERHEROINFO_CLOSE);
    kit::clickSound();
}

void OherHeroInfoUIView::onEquipment(Node* sender)
{
    if (!sender || !m_hero)
        return;
    // Tags count from 1, so tag 1 asks for slot 0. The call is the one showEquipment draws with,
    // so the tap finds the piece seen there.
    ItemEquip* piece = m_hero->GetEquip(sender->tag() - 1, true);
    DataPool* pool = DataPool::GetSingleton();
    if (!piece || !pool)
        return;
    // The piece and its origin are stored before the event is pushed, because the event itself
    // carries neither.
    pool->setItemEquip(piece);
    pool->setComfromWhere(FROM_OTHER_PLAYER);
    kit::pushEvent(GAME_EVENT_EQUIP_INFO_SHOW);
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_SELECT);
}

const ScreenDescription OtherHeroInfoUI::DESCRIPTION = {
    .className = "OtherHeroInfoUI",
    .name = "OtherHeroInfo",
    .group = 2,
    .layout = "OtherHeroInfo.layout",
    .viewClass = "OtherHeroInfoUIView",
    .show = GAME_EVENT_OTHERHEROINFO_SHOW,
    .close = GAME_EVENT_OTHERHEROINFO_CLOSE,
    .refresh = GAME_EVENT_OTHERHEROINFO_UPDATA,
};

void OtherHeroInfoUI::CareEvent()
{
    for (const GAME_EVENT_ID id :
         {GAME_EVENT_OTHERHEROINFO_SHOW, GAME_EVENT_OTHERHEROINFO_CLOSE, GAME_EVENT_OTHERHEROINFO_UPDATA})
        careAbout(id);
}

ScreenFactory otherHeroInfoScreen()
{
    return screenOfClass<OtherHeroInfoUI>();
}

} // namespace zelt
