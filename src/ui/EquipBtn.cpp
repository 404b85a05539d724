/*
 * Builds an item button from layers on one menu item: the grade's frame at the bottom, the icon
 * above it, then the badges and marks that screens add as needed. Creation must succeed before any
 * other method is called, since the badges are placed by the size of that menu item and become its
 * children. A click passes from the item to the button's callback.
 */
#include "ui/EquipBtn.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "ui/GameData.h"
#include "ui/Grades.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/MenuEx.h"

namespace zelt {
namespace {

constexpr const char* WORN = "QV_yiPeiDai.png";
constexpr const char* STRENGTH_BADGE = "QV_EquipStrenglv.png";
constexpr const char* STRENGTH_ARROW = "QV_equip_streng_up.png";
constexpr const char* TICK = "QV_DuiHao.png";
constexpr float BADGE_SCALE = 0.8f;
constexpr float BADGE_INSET = 8;
constexpr float STRENGTH_FONT = 28;
constexpr float BLINK = 1.5f;
constexpr Color3B WHITE_NAME{220, 220, 220};

} // namespace

std::shared_ptr<MenuItemImage> iconButtonItem(Sprite& button, int quality, const std::string& icon,
                                              MenuItem::Callback callback, SpritePtr* iconSprite)
{
    // The item is centred in a button of its own size, so the button's position is the centre of
    // the frame. When the frame cannot be made, null is returned before the button gets a child.
    button.setAnchorPoint({0.5f, 0.5f});
    const std::string frame = gradeFrame(quality);
    auto item = MenuItemImage::create(frame, frame, {}, std::move(callback));
    if (!item)
        return nullptr;
    const Size size = item->contentSize();
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(size.width / 2, size.height / 2);
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->addItem(item);
    menu->setPosition(0, 0);
    button.addChild(menu);
    button.setContentSize(size);
    // A missing icon is no failure: the frame stays clickable, and the caller's iconSprite is left
    // as it was.
    if (SpritePtr look = LoadPvrCczImage::GetSingleton()->CreateSprite(icon)) {
        look->setPosition(size.width / 2, size.height / 2);
        item->addChild(look, 1);
        if (iconSprite)
            *iconSprite = std::move(look);
    }
    return item;
}

std::shared_ptr<EquipBtn> EquipBtn::createInst(int quality, std::string icon, int mergeLevel)
{
    // The shared pointer has to exist before init(), which calls shared_from_this() for the click
    // callback.
    auto button = std::make_shared<EquipBtn>();
    if (!button->init(quality, std::move(icon), mergeLevel))
        return nullptr;
    return button;
}

bool EquipBtn::init(int quality, std::string icon, int mergeLevel)
{
    m_quality = quality;
    m_icon = std::move(icon);
    m_mergeLevel = mergeLevel;
    // The button owns the item through its menu, so the callback holds the button weakly to avoid
    // a cycle. The callback is looked up at each click, so it may be set or changed after
    // creation.
    std::weak_ptr<Node> self = shared_from_this();
    m_item = iconButtonItem(
        *this, quality, m_icon,
        [self](MenuItem&) {
            log::debug("EquipBtn::equipBtnCallBack");
            if (const NodePtr strong = self.lock()) {
                auto& button = static_cast<EquipBtn&>(*strong);
                if (button.m_callback)
                    button.m_callback(button);
            }
        },
        &m_iconSprite);
    if (!m_item)
        return false;
    m_merge = getMergeImg(mergeLevel, quality);
    placeMerge(10);
    setSize(1);
    return true;
}

void EquipBtn::placeMerge(int z)
{
    if (!m_merge)
        return;
    m_merge->setScale(BADGE_SCALE);
    m_merge->setPosition(BADGE_INSET, m_item->contentSize().height - BADGE_INSET);
    m_item->addChild(m_merge, z);
}

void EquipBtn::setSize(float factor)
{
    // The factor comes on top of the window's scale: at a scale of 0.5 a factor of 1.2 gives 0.6.
    // It replaces the earlier size, so calls do not add up.
    setScale(kit::uiScale() * factor);
}

SpritePtr EquipBtn::getMergeImg(int level, int quality)
{
    // Level 0 is the ordinary case of an item without a badge and is not logged. Levels and grades
    // out of range are logged and give no badge either.
    if (level == 0)
        return nullptr;
    if (level < 0 || level > MAX_MERGE_LEVEL) {
        log::debug("EquipBtn::getMergeImg is fail, merge level is {} ", level);
        return nullptr;
    }
    if (quality < LOWEST_GRADE || quality > HIGHEST_GRADE) {
        log::debug("EquipBtn::getMergeImg is fail, quality is {} ", quality);
        return nullptr;
    }
    return LoadPvrCczImage::GetSingleton()->CreateSprite(formatText("QV_EquipJie_%d.png", level));
}

void EquipBtn::refreshMergeLevel(int level)
{
    // The old badge leaves the item before the pointer is replaced, or it would stay visible under
    // the new one. Level 0 just removes it.
    if (m_merge)
        m_merge->removeFromParent(true);
    m_mergeLevel = level;
    m_merge = getMergeImg(level, m_quality);
    placeMerge(2);
}

void EquipBtn::addAdornImg()
{
    if (m_worn)
        return;
    m_worn = Sprite::create(WORN);
    if (!m_worn)
        return;
    const Size mark = m_worn->contentSize();
    // Top right, inside the frame's rim: the strengthen badge takes the bottom edge and the refine badge the top left.
    m_worn->setPosition(m_item->contentSize().width - BADGE_INSET - mark.width / 2,
                        m_item->contentSize().height - BADGE_INSET - mark.height / 2);
    m_item->addChild(m_worn, 3);
}

void EquipBtn::addStrengLevel(int level)
{
    // The badge is made once; a later call with another level changes nothing.
    if (m_strengthLabel)
        return;
    m_strengthBadge = Sprite::create(STRENGTH_BADGE);
    // A missing picture is replaced by an empty sprite, because the arrow and the words need a
    // parent.
    if (!m_strengthBadge)
        m_strengthBadge = Sprite::create();
    m_strengthBadge->setScaleX(BADGE_SCALE);
    const Size badge = m_strengthBadge->contentSize();
    m_strengthBadge->setPosition(m_item->contentSize().width / 2, badge.height / 2);
    m_item->addChild(m_strengthBadge, 2);
    m_strengthArrow = Sprite::create(STRENGTH_ARROW);
    if (m_strengthArrow) {
        m_strengthArrow->setAnchorPoint({0, 0});
        m_strengthBadge->addChild(m_strengthArrow);
    }
    m_strengthLabel = Label::create(formatText(kit::text(STRENGTH_TEXT), level), kit::BODY_FONT, STRENGTH_FONT);
    m_strengthLabel->setScale(BADGE_SCALE);
    m_strengthLabel->setAnchorPoint({0, 0.5f});
    // The strengthening level is held against the player's level: for a player of level 12, 11
    // shows green with a blinking arrow, while 12 shows amber, with the capped wording put around
    // the text and the arrow hidden.
    if (level < GameData::shared().level()) {
        m_strengthLabel->setColor(kit::GREEN);
        if (m_strengthArrow)
            m_strengthArrow->runAction(repeatForever(sequence(fadeOut(BLINK), fadeIn(BLINK))));
    } else {
        m_strengthLabel->setString(formatText(kit::text(STRENGTH_CAPPED_TEXT), m_strengthLabel->string()));
        m_strengthLabel->setColor(kit::AMBER);
        if (m_strengthArrow)
            m_strengthArrow->setVisible(false);
    }
    // The words end where the badge's round right end begins and start after the arrow; longer words shrink to fit.
    const float arrow = m_strengthArrow ? m_strengthArrow->contentSize().width : 0;
    // With a badge of 100 by 20 and an arrow 10 wide, the room is 100 - 10 - 10 = 80. Words 120
    // wide take 96 at the usual scale, so they shrink to 80 and start at 10, right after the
    // arrow. Words 50 wide keep their scale, take 40 and start at 50, so both end at 90.
    const float room = badge.width - arrow - badge.height / 2;
    const float wide = m_strengthLabel->contentSize().width * BADGE_SCALE;
    if (wide > room && wide > 0)
        m_strengthLabel->setScale(BADGE_SCALE * room / wide);
    const float shown = m_strengthLabel->contentSize().width * m_strengthLabel->scaleX();
    m_strengthLabel->setPosition(badge.width - badge.height / 2 - shown, badge.height / 2);
    m_strengthBadge->addChild(m_strengthLabel);
    // A tick added before the badge was placed for the whole card, so it has to move up now.
    placeTick();
}

void EquipBtn::placeTick()
{
    if (!m_tick)
        return;
    // Centred in the room above the strengthen badge, so the badge hides none of it.
    const Size card = m_item->contentSize();
    // On a card 100 high with a badge 20 high, the tick's centre is at 20 + 40 = 60; without a
    // badge it is at 50.
    const float badgeTop = m_strengthBadge ? m_strengthBadge->contentSize().height : 0;
    m_tick->setPosition(card.width / 2, badgeTop + (card.height - badgeTop) / 2);
}

void EquipBtn::addChoiceImg()
{
    if (m_tick)
        return;
    m_tick = Sprite::create(TICK);
    if (!m_tick)
        return;
    // The tick starts hidden, and showChoiceImg() does nothing until this method has made it.
    placeTick();
    m_tick->setVisible(false);
    m_item->addChild(m_tick, 10);
}

void EquipBtn::showChoiceImg(bool shown)
{
    if (m_tick)
        m_tick->setVisible(shown);
}

bool EquipBtn::choiceImgVisible() const
{
    return m_tick && m_tick->isVisible();
}

Color3B EquipBtn::getEquipNameColor() const
{
    // A grade out of range is only logged; the lookup still runs, with WHITE_NAME handed along as
    // the second colour.
    if (m_quality < LOWEST_GRADE || m_quality > HIGHEST_GRADE)
        log::debug("EquipBtn::getEquipNameColor() is fail, quality is {}", m_quality);
    return gradeColour(m_quality, WHITE_NAME);
}

} // namespace zelt
