/*
 * Draws the player's bag as a scrolling list of rows and acts on a tap on a row's use button. A
 * full data update collects the GUIDs of the items that belong to the current tab into m_items,
 * sorted, and builds a table that calls back into the view for its rows. Rows and taps look the
 * item up again by GUID, so the view keeps no item pointer between calls. m_tab decides which
 * items are listed and whether a row can have a button. Using an item either opens another screen
 * or sends a packet.
 */
#include "engine/Menu.h"
#include "engine/NineSliceSprite.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/GetGoods.h"
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/SelfBagData.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentSupport.h"
#include "services/DataBaseSystem.h"
#include "tables/Text.h"
#include "tables/rows/CommonItem.h"
#include "ui/ItemBtn.h"
#include "ui/ItemLookup.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"

#include "base/Log.h"

#include <algorithm>

namespace zelt {
namespace {

// useCallBack compares against these ids: the two keys and the two pills open a screen instead of
// sending a use packet.
constexpr int SILVER_KEY = 12051018;
constexpr int GOLD_KEY = 12051019;
constexpr int PASSING_PILL = 12051004;
constexpr int PERFECT_PILL = 12051005;
// Both ends belong to the range, so it covers the five ids 12051166 to 12051170.
constexpr int FIRST_SOUL_STONE = 12051166;
constexpr int LAST_SOUL_STONE = 12051170;
constexpr mShopShowUIType KEY_BOXES{2};
constexpr mHeroInfoUIType HERO_INFO_FROM_BAG{4};
constexpr mMainNavgType NAV_BAG{6};
// These three are fractions of the window size. The list is 0.558 high and a row 0.135, so about
// four rows are visible at once.
constexpr float ROW_HEIGHT = 0.135f;
constexpr float LIST_WIDTH = 0.98f;
constexpr float LIST_HEIGHT = 0.558f;
constexpr float TEXT_SIZE = 24;

const ScreenDescription BAG{.className = "BagOwnUI",
                            .group = 0,
                            .layout = "BagOwn.layout",
                            .viewClass = "BagOwnUIView",
                            .show = GAME_EVENT_BAGOWN_SHOW,
                            .refresh = GAME_EVENT_BAGOWN_UPDATA,
                            .tips = GAME_EVENT_TIPITEM_SHOW};

/// The bag's screen object: the reward notice shows its popup while the bag is shown.
class BagOwnUI : public Screen<BagOwnUIView> {
public:
    BagOwnUI() : Screen(BAG) {}

    void OnGameEvent(const tGameEventData* event) override
    {
        // The tips event is consumed here and does not reach the base class. While the bag is
        // hidden or has no view it is dropped, not queued.
        if (event->id() == GAME_EVENT_TIPITEM_SHOW) {
            if (IsShow() && view())
                view()->showRewards();
            return;
        }
        Screen::OnGameEvent(event);
    }
};

/// The quality of an item's id: its common item's, else its equipment's grade, else 0.
int qualityOf(int tableId)
{
    if (const auto row = findRow<CommonItemTable>(tableId))
        return row->quality();
    const auto look = lookUpItem(tableId);
    return look ? look->grade : 0;
}

// Turns a tab into the mode number handed to the item icon. init() does the reverse when it picks
// the starting tab, so the two mappings must be changed together.
int infoModeOf(int tab)
{
    switch (tab) {
    case BagOwnUIView::TOOLS: return 0;
    case BagOwnUIView::SKILL_CARDS: return 1;
    case BagOwnUIView::EXPERIENCE_CARDS: return 2;
    default: return -1;
    }
}

bool usable(const Item& item)
{
    return item.Rule(RULE_USE) != 0;
}

/// The ids whose use may give a hero, so that the hero detail it opens returns to the bag.
bool mayGiveHero(int id)
{
    // The bounds are exclusive: 12050001 to 12050094 and 12051025 to 12051165 pass, as do the two
    // single ids. The gap from 12051166 to 12051170 is the soul stones, which useCallBack accepts
    // only when the stack is large enough.
    return (id > 12050000 && id < 12050095) || (id > 12051024 && id < 12051166) || id == 12051171 || id == 12051172;
}

} // namespace

std::shared_ptr<BagOwnUIView> BagOwnUIView::create()
{
    auto view = std::make_shared<BagOwnUIView>();
    return view->init() ? view : nullptr;
}

bool BagOwnUIView::init()
{
    const DataPool* data = equip::pool();
    const int mode = data ? data->getItemInfoUIType() : -1;
    // Mode 1 opens on skill cards and 2 on experience cards; any other value, including the -1
    // used without a pool, falls back to tools.
    m_tab = mode == 1 ? SKILL_CARDS : mode == 2 ? EXPERIENCE_CARDS : TOOLS;
    return true;
}

void BagOwnUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mExperienceCard", mExperienceCard);
    layout.member("mScend", mScend);
    layout.member("mTools", mTools);
    layout.member("mAction", mAction);
    layout.member("bagOwnNode", bagOwnNode);
    layout.onTap("onButtonExperienceCard", &BagOwnUIView::onButtonExperienceCard);
    layout.onTap("mButtonScend", &BagOwnUIView::onButtonSkillCard);
    layout.onTap("onButtonTools", &BagOwnUIView::onButtonTools);
    layout.onTap("onButtonClose", &BagOwnUIView::onButtonClose);
}

void BagOwnUIView::onLayoutLoaded()
{
    DataPool* data = equip::pool();
    // The bag slides in only when it was not already the current navigation page. The old value
    // has to be read before it is overwritten below, or the animation would never play.
    if (!data || data->getMainNavgShowUI() != NAV_BAG)
        slideIn(mAction.get(), bagOwnNode.get());
    if (data)
        data->setMainNavgShowUI(NAV_BAG);
    // A partial update refreshes just the bars; the list is built by a full update.
    onDataUpdate(false);
}

void BagOwnUIView::onDataUpdate(bool full)
{
    refreshBars(false);
    if (!full)
        return;
    if (m_list) {
        m_list->removeFromParent(true);
        m_list.reset();
    }
    // The old table is removed before its rows are cleared, since it reads m_items through the
    // data source methods.
    m_items.clear();
    std::vector<const Item*> items;
    if (const SelfBagData* bag = equip::bag())
        for (unsigned slot = 0; slot < bag->GetBagSize(EM_ITEM_CONTAINER_COMMON); ++slot)
            if (const Item* item = bag->getItem(slot, EM_ITEM_CONTAINER_COMMON); item && item->GetTableType() == m_tab)
                items.push_back(item);
    // The sort is stable, so items that compare equal stay in slot order and do not jump about
    // between updates.
    std::stable_sort(items.begin(), items.end(), itemCanUse);
    // GUIDs are stored instead of pointers, so an item that has left the bag by the time its row
    // is built is looked up afresh rather than read through an old pointer.
    for (const Item* item : items)
        m_items.push_back(item->GetGuid());
    if (m_items.empty())
        return;
    if (m_tab == TOOLS)
        for (auto [button, enabled] :
             {std::pair{mTools.get(), false}, std::pair{mScend.get(), true}, std::pair{mExperienceCard.get(), true}})
            if (button)
                button->setEnabled(enabled);
    const Size window = kit::windowSize();
    // This pointer shares ownership with the view but points at its delegate base, which lets the
    // table take it as data source and as delegate without a second reference count.
    const std::shared_ptr<TableViewExDelegate> self(std::static_pointer_cast<BagOwnUIView>(shared_from_this()),
                                                    static_cast<TableViewExDelegate*>(this));
    m_list = TableViewEx::create(std::shared_ptr<TableViewDataSource>(self, self.get()),
                                 {window.width * LIST_WIDTH, window.height * LIST_HEIGHT});
    m_list->setTableDelegate(std::shared_ptr<TableViewDelegate>(self, self.get()));
    m_list->setDirection(ScrollDirection::Vertical);
    m_list->setVerticalFillOrder(TableView::FillOrder::TopDown);
    m_list->setPosition(window.width * 0.01f, window.height * 0.1385f);
    m_list->setName("bag-list");
    if (mAction)
        mAction->addChild(m_list);
    m_list->reloadData();
}

// Orders usable items first, then higher quality first. A usable item of quality 1 therefore comes
// before an unusable one of quality 5. Null compares as not less, and equal items give false both
// ways, as a sort comparison must.
bool BagOwnUIView::itemCanUse(const Item* a, const Item* b)
{
    if (!a || !b)
        return false;
    if (usable(*a) != usable(*b))
        return usable(*a);
    return qualityOf(a->GetTableID()) > qualityOf(b->GetTableID());
}

Size BagOwnUIView::tableCellSizeForIndex(TableView&, unsigned)
{
    const Size window = kit::windowSize();
    return {window.width * LIST_WIDTH, window.height * ROW_HEIGHT};
}

unsigned BagOwnUIView::numberOfCellsInTableView(TableView&)
{
    return static_cast<unsigned>(m_items.size());
}

TableViewCellPtr BagOwnUIView::tableCellAtIndex(TableView& table, unsigned index)
{
    TableViewCellPtr cell = table.dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A dequeued cell still holds the children of the row it showed before, so it is emptied
    // before being filled. If the item can't be found, the row stays blank.
    cell->removeAllChildren();
    if (index < m_items.size())
        if (const Item* item = equip::itemOf(m_items[index]))
            buildRow(*cell, *item);
    return cell;
}

void BagOwnUIView::buildRow(TableViewCell& cell, const Item& item)
{
    const Size window = kit::windowSize();
    const Size size{window.width * LIST_WIDTH, window.height * ROW_HEIGHT};
    const Vec2 centre{size.width / 2, size.height / 2};
    const float scale = kit::uiScale();
    // Offsets are fractions of the window measured from the centre of the row, not fractions of
    // the row: at(-0.38f, 0) lies 38% of the window width left of centre.
    const auto at = [&](float dx, float dy) {
        return Vec2{centre.x + dx * window.width, centre.y + dy * window.height};
    };
    if (auto background = kit::stretched("QV_CommonOneBg.png", kit::FRAME_INSETS)) {
        background->setContentSize(size);
        background->setPosition(centre);
        cell.addChild(background);
    }
    const int quality = qualityOf(item.GetTableID());
    if (auto icon = ItemBtn::createInst(quality, item.GetIcon(), static_cast<int>(item.GetCount()), item.GetTableID(),
                                        infoModeOf(m_tab))) {
        icon->setPosition(at(-0.38f, 0));
        icon->setUserData(item.GetGuid());
        cell.addChild(icon, 1);
    }
    auto name = kit::label(item.GetName(), TEXT_SIZE, qualityColour(quality));
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(at(-0.28f, 0.026f));
    // A long name is drawn smaller rather than under the count beside it.
    kit::fitInto(*name, {0.28f * window.width, 0});
    cell.addChild(name, 50);
    // Only rows of the tools tab can have a use button; the description is narrowed to half the
    // window width to leave room for it.
    const bool withButton = m_tab == TOOLS && usable(item);
    auto description = kit::label(item.GetInfo(), TEXT_SIZE, kit::IVORY);
    // The dimensions are divided by the scale because the label is scaled by the same factor
    // below. The wrapped text thus ends up 0.5 or 0.75 of the window wide at any scale.
    description->setDimensions({(withButton ? 0.5f : 0.75f) * window.width / scale, 0.08f * window.height / scale});
    description->setHorizontalAlignment(TextAlign::Left);
    description->setAnchorPoint({0, 0.5f});
    description->setScale(scale);
    description->setPosition(at(-0.28f, -0.033f));
    cell.addChild(description, 1);
    auto count = kit::label(kit::text(static_cast<int>(Text::BagCount)) + ": " + std::to_string(item.GetCount()),
                            TEXT_SIZE, kit::IVORY);
    count->setAnchorPoint({0, 0.5f});
    count->setPosition(at(0.03f, 0.026f));
    cell.addChild(count, 1);
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->setPosition(0, 0);
    if (withButton) {
        // The callback holds a weak pointer, so the button does not keep its own view alive, and
        // the GUID, so it does not depend on the item still existing.
        const std::weak_ptr<BagOwnUIView> self = std::static_pointer_cast<BagOwnUIView>(shared_from_this());
        const uint64_t guid = item.GetGuid();
        auto button =
            MenuItemImage::create("QV_ComTwoBtn_Nor.png", "QV_ComTwoBtn_Sel.png", {}, [self, guid](MenuItem&) {
                const auto view = self.lock();
                // A tap that ends a drag of the list is ignored, so scrolling with a finger on the
                // button does not use the item.
                if (view && !(view->m_list && view->m_list->m_bMoved))
                    view->useCallBack(guid);
            });
        if (button) {
            button->setPosition(at(0.35f, 0));
            button->setScale(scale);
            button->setName("bag-use-" + std::to_string(item.GetTableID()));
            menu->addItem(button);
            if (auto caption = kit::picture("QV_TXT_UseItem.png")) {
                caption->setPosition(at(0.35f, 0));
                caption->setScale(scale);
                // The caption sits at order 3, above the menu at order 2, so the button image does
                // not cover it.
                cell.addChild(caption, 3);
            }
        }
    }
    cell.addChild(menu, 2);
}

void BagOwnUIView::switchTab(int tab)
{
    if (tab != m_tab) {
        // The button of the chosen tab is disabled and the other two enabled. Tapping for the
        // current tab skips this but still rebuilds the list.
        for (auto [button, which] : {std::pair{mExperienceCard.get(), EXPERIENCE_CARDS},
                                     std::pair{mScend.get(), SKILL_CARDS}, std::pair{mTools.get(), TOOLS}})
            if (button)
                button->setEnabled(which != tab);
        m_tab = tab;
    }
    equip::sound(CLICK_COMMON);
    onDataUpdate(true);
}

void BagOwnUIView::onButtonExperienceCard(Node*)
{
    switchTab(EXPERIENCE_CARDS);
}

void BagOwnUIView::onButtonSkillCard(Node*)
{
    switchTab(SKILL_CARDS);
}

void BagOwnUIView::onButtonTools(Node*)
{
    switchTab(TOOLS);
}

void BagOwnUIView::onButtonClose(Node*)
{
    equip::sound(CLICK_COMMON);
    equip::push(GAME_EVENT_MAINPAGE_SHOW, "close");
}

void BagOwnUIView::useCallBack(uint64_t guid)
{
    DataPool* data = equip::pool();
    const Item* item = equip::itemOf(guid);
    if (data && item) {
        const int id = item->GetTableID();
        if (id == SILVER_KEY || id == GOLD_KEY) {
            data->setShopShowUI(KEY_BOXES);
            equip::push(GAME_EVENT_SECRETSTORE_SHOW);
        } else if (id == PASSING_PILL || id == PERFECT_PILL) {
            // The selected hero is cleared before the screen opens, so it does not start with a
            // hero left over from elsewhere.
            data->SetSelectHero(nullptr);
            equip::push(GAME_EVENT_INHERIT_SHOW);
        } else {
            // Soul stones count as giving a hero only when the stack reaches the rate for that id.
            // With a rate of 10, a stack of 9 leaves the hero info type alone and a stack of 10
            // sets it.
            const bool soulStoneReady = id >= FIRST_SOUL_STONE && id <= LAST_SOUL_STONE &&
                                        static_cast<int>(item->GetCount()) >= Item::getSkillLevelUpRate(id);
            // The hero info type is set before the packet goes out, so it is already in place when
            // the answer arrives.
            if (soulStoneReady || mayGiveHero(id))
                data->setHeroInfoUIType(HERO_INFO_FROM_BAG);
            if (item->GetTableType() == TOOLS && usable(*item))
                SendLogicPacket::UseItem(item, nullptr);
        }
    }
    equip::sound(CLICK_COMMON);
}

void BagOwnUIView::showRewards()
{
    const DataPool* data = equip::pool();
    // With no pool or no stored goods there is nothing to list, and no popup is made.
    const GetGoods* goods = data ? data->getGetGoods() : nullptr;
    if (!goods)
        return;
    if (auto popup = GetGoodsListUIView::createGoodsList(rewardListOf(*goods), nullptr))
        addChild(popup, GetGoodsListUIView::Z_ORDER);
}

void BagOwnUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (dialog)
        dialog->closeDialogView();
}

ScreenFactory bagScreen()
{
    return screenOfClass<BagOwnUI>();
}

} // namespace zelt
