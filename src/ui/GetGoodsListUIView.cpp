/*
 * Shows a popup listing received rewards, currencies first and then items, with a confirm button.
 * RewardList::of turns the received goods into displayable entries; createGoodsList stores them
 * and builds the popup, whose table then asks back for cell counts, sizes and contents. The row
 * counts worked out in initGoodsList steer the popup's height, its inner frame, scrolling and the
 * mapping from table row to reward. While on stage the popup takes the touches itself and passes
 * them on to the menu or the table. Confirming completes the owner's tutorial tip, if it has one,
 * and removes the popup.
 */
#include "ui/GetGoodsListUIView.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/MenuItem.h"
#include "model/GetGoods.h"
#include "ui/Grades.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/ModalDialogView.h"
#include "ui/Pictures.h"
#include "ui/UI.h"

#include <algorithm>
#include <utility>

namespace zelt {

// Amounts below zero become 0 and so get no row later. An id is looked up as a common item first
// and as equipment only if that fails; an id known to neither is left out of the list.
RewardList RewardList::of(const GetGoods& goods)
{
    RewardList rewards;
    rewards.gold = std::max(goods.getGold(), 0);
    rewards.gems = std::max(goods.getJewel(), 0);
    rewards.exp = std::max(goods.getEXP(), 0);
    const GameData& data = GameData::shared();
    for (int i = 0; i < goods.getItemNum(); ++i) {
        const mResolveItem entry = goods.getResolveItem(i);
        if (auto common = data.findCommonItem(entry.tableId))
            rewards.items.push_back({.item = *common, .container = COMMON, .count = entry.count});
        else if (auto equipment = data.findEquipment(entry.tableId))
            rewards.items.push_back({.item = *equipment, .container = EQUIPMENT, .count = entry.count});
    }
    return rewards;
}
namespace {

constexpr const char* INNER_FRAME = "QV_FightCountBg.png";
constexpr const char* ROW_BACKGROUND = "QV_itemGoods_Bg.png";
constexpr const char* CURRENCY_FRAME = "QV_wupinkuang.png";
constexpr const char* GOLD_ICON = "QV_chengjiujinbibiao.png";
constexpr const char* GEMS_ICON = "QV_charge_gembiao_60.png";
constexpr const char* EXP_ICON = "QV_Exp_Icon.png";
constexpr uint8_t SHADE = kit::DIALOG_SHADE;
constexpr float TEXT_SIZE = 24;
constexpr float ICON_SCALE = 0.85f;
constexpr Color3B COUNT_COLOUR{166, 196, 23};

} // namespace

// The rewards, owner and scale are stored before initGoodsList, which reads the rewards and the
// scale. Building happens after make_shared because it calls shared_from_this, which needs an
// owning pointer to exist.
std::shared_ptr<GetGoodsListUIView> GetGoodsListUIView::createGoodsList(const RewardList& goods,
                                                                        const std::shared_ptr<BaseView>& owner)
{
    auto popup = std::make_shared<GetGoodsListUIView>();
    popup->m_goods = goods;
    popup->m_owner = owner;
    popup->m_scale = kit::uiScale();
    popup->initGoodsList();
    return popup;
}

// The order matters: the row counts fix the size, and the background, title and table all read the
// size. Setting a background before the rows are counted would leave out the inner frame.
void GetGoodsListUIView::initGoodsList()
{
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    const Size window = kit::windowSize();
    // Each comparison adds 1 or 0: gold 50, gems 0 and experience 10 give two currency rows, and
    // three items then make five rows.
    m_currencyRows = (m_goods.gold > 0) + (m_goods.gems > 0) + (m_goods.exp > 0);
    m_rows = static_cast<int>(m_goods.items.size()) + m_currencyRows;
    m_scrollable = m_rows > 2;
    // Indexed by the row count, capped at 3: no rows take 0.18 of the window height, seven rows
    // take 0.48.
    const float heights[] = {0.18f, 0.28f, 0.38f, 0.48f};
    const Size size{window.width * 0.8f, window.height * heights[std::min(m_rows, 3)]};
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(window.width * 0.1f, window.height * 0.3f);

    m_shade = ColorLayer::create({0, 0, 0, SHADE}, window);
    m_shade->setCascadeColorEnabled(true);
    // Cancels the popup's own offset set above, so a change to one needs the same change to the
    // other.
    m_shade->setPosition(-window.width * 0.1f, -window.height * 0.3f);
    addChild(m_shade, 0);
    setBackground(Picture::DialogPanel);
    setTitleText(kit::text(TITLE_TEXT).c_str());

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    addChild(m_menu, 2);
    // The popup owns the menu, the menu the button and the button this callback; a weak pointer
    // keeps that chain from closing into a cycle.
    std::weak_ptr<Node> self = shared_from_this();
    auto ok = kit::captionedButton(Picture::Confirm, [self](MenuItem& sender) {
        if (const NodePtr popup = self.lock())
            static_cast<GetGoodsListUIView&>(*popup).onButtonEnsure(&sender);
    });
    if (ok.item) {
        ok.item->setName(CONFIRM_NAME);
        ok.item->setScale(m_scale);
        ok.item->setPosition(size.width / 2, ok.item->contentSize().width * 0.28f);
        m_menu->addItem(ok.item);
        // The caption is a child of the popup, not of the button. Both positions agree because the
        // menu sits at the popup's origin.
        if (ok.caption) {
            ok.caption->setPosition(ok.item->position());
            addChild(ok.caption, 12);
        }
    }

    // In a window 1000 high the list is 98 high without rows, 100 for one, 200 for two and 294
    // from three on. A row with its gap takes 99, so two rows fit without scrolling and three, at
    // 297, just do not.
    const float tableHeight = m_rows == 0   ? window.height * 0.098f
                              : m_rows <= 2 ? window.height * static_cast<float>(m_rows) * 0.1f
                                            : window.height * 0.294f;
    m_listSize = {size.width * 0.75f, tableHeight};
    m_table =
        TableViewExDelegate::tableFor(std::static_pointer_cast<GetGoodsListUIView>(shared_from_this()), m_listSize);
    m_table->setDirection(ScrollDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::FillOrder::TopDown);
    m_table->setPosition(size.width * 0.125f, size.height * 1.03f - (tableHeight + window.width * 0.135f));
    addChild(m_table, SceneManger::TOP_Z);
    m_table->setTouchEnabled(m_scrollable);
    // Loading comes last, since the cells are built from the row counts, the content size and the
    // scale.
    m_table->reloadData();
}

void GetGoodsListUIView::setTitleText(const char* text)
{
    if (!text)
        return;
    // A later call only changes the text; the label keeps the position it got from the popup's
    // size at the first call.
    if (m_title) {
        m_title->setString(text);
        return;
    }
    const Size window = kit::windowSize();
    m_title = kit::label(text, TEXT_SIZE, kit::GOLD);
    m_title->setPosition(contentSize().width / 2, contentSize().height - window.height * 0.05f);
    addChild(m_title, 3);
}

void GetGoodsListUIView::setBackground(const char* frameName)
{
    if (!frameName)
        return;
    // The old background goes before the new one is made, so a picture that cannot be loaded
    // leaves the popup without any.
    if (m_background)
        m_background->removeFromParent(true);
    const Size size = contentSize();
    m_background = kit::stretched(frameName, {0.2f, 0.25f, 0.6f, 0.5f});
    if (!m_background)
        return;
    m_background->setContentSize(size);
    m_background->setPosition(size.width / 2, size.height / 2);
    addChild(m_background, 1);
    if (m_rows <= 0)
        return;
    if (auto inner = kit::stretched(INNER_FRAME, kit::FRAME_INSETS)) {
        // The inner frame takes 0.4 of the popup's height for one row, 0.55 for two and 0.65 from
        // three on, matching the steps in which the popup itself grows.
        const float share = m_rows == 1 ? 0.4f : m_rows == 2 ? 0.55f : 0.65f;
        inner->setContentSize({size.width * 0.8f, size.height * share});
        inner->setPosition(m_background->position().x, m_background->position().y + size.height * 0.025f);
        addChild(inner, 2);
    }
}

// Null leaves the current strip in place. Otherwise the old strip is removed first, and a picture
// that cannot be loaded leaves none. Size and position are taken from the popup's size at the time
// of the call.
void GetGoodsListUIView::setTitleBackground(const char* fileName)
{
    if (!fileName)
        return;
    if (m_titleBackground)
        m_titleBackground->removeFromParent(true);
    const Size window = kit::windowSize();
    m_titleBackground = kit::stretched(fileName, kit::ROW_INSETS);
    if (!m_titleBackground)
        return;
    m_titleBackground->setContentSize({contentSize().width * 0.9f, window.height * 0.1f});
    m_titleBackground->setPosition(contentSize().width / 2, contentSize().height - window.height * 0.04f);
    addChild(m_titleBackground, 2);
}

void GetGoodsListUIView::closeGoodsListView()
{
    m_owner.reset();
    // The parent may hold the last reference, so this one keeps the popup alive until the method
    // has returned.
    const NodePtr hold = shared_from_this();
    removeFromParent(true);
}

void GetGoodsListUIView::onButtonEnsure(Node*)
{
    // An owner that is already gone, or has no screen or no tip, only skips the tip; the popup
    // closes either way. The tip has to come before closing, which clears the owner.
    if (const auto owner = m_owner.lock()) {
        const UI* screen = owner->screen();
        if (screen && screen->getTipId() != -1 && GameData::shared().completeTip)
            GameData::shared().completeTip();
    }
    closeGoodsListView();
}

// Even cells hold a reward and odd ones are the gaps between them: in a window 1000 high they are
// 90 and 9 high.
Size GetGoodsListUIView::tableCellSizeForIndex(TableView&, unsigned index)
{
    const float height = kit::windowSize().height * (index % 2 == 0 ? 0.5f : 0.05f) * 0.18f;
    return {contentSize().width * 0.75f, height};
}

unsigned GetGoodsListUIView::numberOfCellsInTableView(TableView&)
{
    // Each reward brings its own gap cell, so three rows make six cells and the last one is a gap.
    return static_cast<unsigned>(m_rows * 2);
}

TableViewCellPtr GetGoodsListUIView::tableCellAtIndex(TableView& table, unsigned index)
{
    TableViewCellPtr cell = table.dequeueCell();
    // A reused cell still carries the row it showed before and must be emptied, also when it now
    // serves as a gap.
    if (cell)
        cell->removeAllChildren(true);
    else
        cell = TableViewCell::create();
    if (index % 2 == 0) {
        const Size size = tableCellSizeForIndex(table, index);
        // Halving the even cell index gives the reward row: cell 4 shows row 2.
        addItem(*cell, {size.width / 2, size.height / 2}, index / 2);
    }
    return cell;
}

void GetGoodsListUIView::tableCellTouched(TableView&, TableViewCell& cell)
{
    log::debug("cell touched at index: {}", cell.index());
}

// Maps a row to its reward. With no gold, 30 gems and 500 experience, row 0 is the gems, row 1 the
// experience and row 2 the first item. The test for a currency being present must stay the same as
// the one behind m_currencyRows, or the item rows shift.
void GetGoodsListUIView::addItem(Node& cell, Vec2 centre, unsigned row)
{
    struct Currency {
        int amount;
        const char* icon;
        int text;
    };
    const Currency currencies[] = {
        {m_goods.gold, GOLD_ICON, GOLD_TEXT}, {m_goods.gems, GEMS_ICON, GEMS_TEXT}, {m_goods.exp, EXP_ICON, EXP_TEXT}};
    unsigned present = 0;
    for (const Currency& currency : currencies) {
        if (currency.amount <= 0)
            continue;
        // Compares before counting up, so the first currency present answers to row 0.
        if (present++ == row)
            return itemInfo(cell, centre, currency.icon, kit::text(currency.text), currency.amount, CURRENCY, nullptr);
    }
    const int j = static_cast<int>(row) - m_currencyRows;
    if (j < 0 || j >= static_cast<int>(m_goods.items.size()))
        return;
    const RewardList::Entry& entry = m_goods.items[static_cast<size_t>(j)];
    // An entry refused here leaves its cell blank but still takes up space, because the row count
    // was taken from the whole list.
    if (entry.count < 1 || !entry.hasItem ||
        (entry.container != RewardList::COMMON && entry.container != RewardList::EQUIPMENT))
        return;
    itemInfo(cell, centre, entry.item.icon, entry.item.name, entry.count,
             entry.container == RewardList::COMMON ? COMMON_ITEM : EQUIPMENT, &entry);
}

// Draws one reward around the centre `c`: name above, count below, icon to the left. `entry` is
// null for a currency, which then gets the plain frame and an amber name. Without an icon the
// frame, the grade colour and the badge are left out too, while name and count still appear.
void GetGoodsListUIView::itemInfo(Node& cell, Vec2 c, const std::string& icon, const std::string& name, int count,
                                  ItemType type, const RewardList::Entry* entry)
{
    const Size window = kit::windowSize();
    const float w = contentSize().width;
    const float h = contentSize().height;
    const float rowWidth = w * 0.75f;
    if (auto back = kit::stretched(ROW_BACKGROUND, kit::ROW_INSETS)) {
        back->setContentSize({rowWidth, window.height * 0.09f});
        back->setPosition(c);
        cell.addChild(back, 0);
    }
    auto nameLabel = Label::create(name, kit::BODY_FONT, TEXT_SIZE);
    nameLabel->setAnchorPoint({0, 0.5f});
    nameLabel->setPosition(c.x - w * 0.15f, c.y + h * 0.05f);
    nameLabel->setColor(kit::AMBER);
    cell.addChild(nameLabel, 3);

    // Currency icons are created directly from their file name, item icons through the shared
    // image loader.
    SpritePtr iconSprite =
        type == CURRENCY ? Sprite::create(icon) : LoadPvrCczImage::GetSingleton()->CreateSprite(icon);
    if (iconSprite) {
        iconSprite->setPosition(c.x - rowWidth * 0.35f, c.y);
        iconSprite->setScale(m_scale * ICON_SCALE);
        const bool graded = type != CURRENCY && entry;
        const std::string frameName = graded ? gradeFrame(entry->item.grade) : CURRENCY_FRAME;
        if (SpritePtr frame = LoadPvrCczImage::GetSingleton()->CreateSprite(frameName)) {
            frame->setPosition(iconSprite->position());
            frame->setScale(m_scale * ICON_SCALE);
            cell.addChild(frame, 1);
        }
        cell.addChild(iconSprite, 2);
        if (graded)
            nameLabel->setColor(gradeColour(entry->item.grade, kit::AMBER));
        if (type == EQUIPMENT && entry && entry->completionLevel > 0) {
            if (SpritePtr badge = LoadPvrCczImage::GetSingleton()->CreateSprite(
                    formatText("QV_EquipJie_%d.png", entry->completionLevel))) {
                // The badge is centred on the icon's top left corner, using the icon's scaled
                // size: at a scale of 0.85 an icon 100 points wide puts it 42.5 points left of the
                // icon's centre.
                const Size is = iconSprite->contentSize();
                const float s = iconSprite->scaleX();
                badge->setScale(m_scale * ICON_SCALE);
                badge->setPosition(iconSprite->position().x - is.width * s / 2,
                                   iconSprite->position().y + is.height * s / 2);
                cell.addChild(badge, 3);
            }
        }
    }
    auto countLabel = Label::create(formatText("x%d", count), kit::BODY_FONT, TEXT_SIZE);
    countLabel->setAnchorPoint({0, 0.5f});
    countLabel->setPosition(c.x - w * 0.15f, c.y - h * 0.05f);
    countLabel->setColor(COUNT_COLOUR);
    cell.addChild(countLabel, 3);
}

void GetGoodsListUIView::onEnter()
{
    BaseView::onEnter();
    // Registered on entering and removed again in onExit, so the popup receives touches only while
    // it is on stage.
    TouchDispatcher::shared().add(std::static_pointer_cast<GetGoodsListUIView>(shared_from_this()),
                                  ModalDialogView::MODAL_PRIORITY, true);
}

void GetGoodsListUIView::onExit()
{
    BaseView::onExit();
    TouchDispatcher::shared().remove(static_cast<TouchReceiver*>(this));
}

bool GetGoodsListUIView::touchBegan(const Touch& touch)
{
    // The menu is asked first, and the table only if the menu declined and the list scrolls, so at
    // most one of them follows a touch. The popup claims the touch in any case, even where it hits
    // neither.
    m_menuClaimed = m_menu && m_menu->touchBegan(touch);
    m_tableClaimed = m_scrollable && !m_menuClaimed && m_table && m_table->touchBegan(touch);
    return true;
}

void GetGoodsListUIView::touchMoved(const Touch& touch)
{
    if (m_menuClaimed)
        m_menu->touchMoved(touch);
    else if (m_scrollable && m_tableClaimed)
        m_table->touchMoved(touch);
}

void GetGoodsListUIView::touchEnded(const Touch& touch)
{
    // The claim is cleared before the touch is passed on, because releasing the confirm button can
    // close the popup during that call; nothing of the popup is touched afterwards.
    if (std::exchange(m_menuClaimed, false))
        m_menu->touchEnded(touch);
    else if (m_scrollable && std::exchange(m_tableClaimed, false))
        m_table->touchEnded(touch);
}

// Ends the claim as touchEnded does, but passes on a cancel, so the next touch starts with no
// claim left over.
void GetGoodsListUIView::touchCancelled(const Touch& touch)
{
    if (std::exchange(m_menuClaimed, false))
        m_menu->touchCancelled(touch);
    else if (m_scrollable && std::exchange(m_tableClaimed, false))
        m_table->touchCancelled(touch);
}

} // namespace zelt
