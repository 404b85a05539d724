/*
 * Draws one screen with three pages: the player's own tree, the wood shop and the list of trees to
 * rob. The current page lives in the data pool, not in the view; the page buttons store it there
 * and call onDataUpdate(true), which drops the old list and builds the page anew. Growing and
 * buying first open a dialog, whose answer comes back to dialogDidClick and is told apart by the
 * dialog's tag. Nodes from the layout are held weakly and locked before each use, so a node that
 * is gone is skipped.
 */
#include "screens/activity/WarTreeUI.h"

#include "base/Format.h"
#include "base/Saturate.h"
#include "logic/SendLogicPacket.h"
#include "model/AdventureRules.h"
#include "model/DataPool.h"
#include "model/HandOver.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/PlayerData.h"
#include "model/ShopData.h"
#include "model/WoodsData.h"
#include "screens/activity/AdventureScreens.h"
#include "screens/activity/AdventureTexts.h"
#include "screens/home/HomePlayer.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/UtilTools.h"
#include "tables/rows/Wood.h"
#include "ui/DialogBuyView.h"
#include "ui/GameData.h"
#include "ui/Grades.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"
#include "ui/StandardRow.h"

namespace zelt {
namespace {

using namespace adventure;

constexpr const char* TIMER = "war-tree";
constexpr float TIMER_INTERVAL = 1.0f;
constexpr const char* ZERO_TIME = "00:00:00";
constexpr const char* ROB_CAPTION = "QV_WAR_GoToLD.png";
constexpr const char* REFRESH_CAPTION = "QV_WAR_Refresh.png";
constexpr const char* BUY_CAPTION = "QV_Txt_GouMai.png";
constexpr const char* ROB_BUTTON_CAPTION = "QV_Txt_robBtn.png";
constexpr const char* WOOD_PICTURE = "QV_TXT_WW.png";
constexpr const char* PRESTIGE_PICTURE = "QV_Txt_getPrestige.png";
constexpr const char* BUTTON = "QV_ComTwoBtn_Nor.png";
constexpr const char* BUTTON_PRESSED = "QV_ComTwoBtn_Sel.png";
constexpr const char* BUTTON_GREY = "QV_ComTwoBtn_Gray.png";
// The cell builders write half of these two sizes out as 0.49 and 0.0675 to find a cell's middle,
// so a change here needs the same change there.
constexpr float CELL_WIDTH = 0.98f;
constexpr float CELL_HEIGHT = 0.135f;
constexpr float TEXT_SIZE = 24;
/// The width a good's name may take, of the window's.
constexpr float NAME_ROOM = 0.37f;
constexpr Color3B WHITE{255, 255, 255};
// Bounds the walk over a rob record's m_defenderIds, so it must not exceed the size of that array.
constexpr int HEROES = 6;
/// Where the rob record carries the robberies of the day and their limit.
constexpr size_t ROBBED_VALUE = 4;
constexpr size_t ROB_LIMIT_VALUE = 5;
constexpr int SECONDS_AN_HOUR = 3600;
/// The Wood.tab values the screen reads, from the first value column.
enum WoodValue : int { PER_HOUR = 0, LEVEL_NEEDED = 1, GROW_COST = 2, GROW_SECONDS = 3 };

// Asks the data pool at every call and gives null without a pool. Callers use the pointer within
// their own call and do not keep it.
WoodsData* woods()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->GetWoodData() : nullptr;
}

SelfWoodData* ownTree()
{
    WoodsData* data = woods();
    return data ? data->GetSelfWoodData() : nullptr;
}

// A level without a row in the table gives 0 for every value, so a caller cannot tell a missing
// row from a stored 0. onButtonUpTree therefore looks up the next level's row itself.
int woodValue(int level, WoodValue value)
{
    const auto row = findRow<WoodTable>(level);
    return row ? row->value(value) : 0;
}

void setTime(const std::weak_ptr<BitmapLabel>& weak, const std::string& text)
{
    if (const auto label = weak.lock())
        label->setString(text);
}

void setNumber(const std::weak_ptr<BitmapLabel>& weak, int value)
{
    setTime(weak, std::to_string(value));
}

void showNode(const std::weak_ptr<Node>& weak, bool shown)
{
    if (const auto node = weak.lock())
        node->setVisible(shown);
}

template <class Item>
void enable(const std::weak_ptr<Item>& weak, bool enabled)
{
    if (const auto item = weak.lock())
        item->setEnabled(enabled);
}

void setCaption(const std::weak_ptr<Sprite>& weak, const char* picture)
{
    // The name is tried as a sprite frame first, and only when that is refused is it loaded as a
    // picture of its own. If the loading fails too, no texture is set.
    if (const auto sprite = weak.lock())
        if (!sprite->setSpriteFrame(picture))
            if (TexturePtr texture = LoadPvrCczImage::GetSingleton()->addImage(picture))
                sprite->setTexture(std::move(texture));
}

/// What a good of the shop shows: its look with the grade of its kind.
ItemLook lookOf(const Item& good)
{
    const GameData& data = GameData::shared();
    ItemLook look;
    // Common items are searched before equipment, so an id found among both takes the common
    // item's look. A good found in neither gets grade 0.
    if (auto common = data.findCommonItem(good.GetTableID()))
        look = *common;
    else if (auto equipment = data.findEquipment(good.GetTableID()))
        look = *equipment;
    else
        look.grade = 0;
    // The entry found above mainly lends its grade: these fields are overwritten with the shop's
    // own, so the price in the buy dialog and in the cost check is the shop's.
    look.tableId = good.GetTableID();
    look.icon = good.GetIcon();
    look.name = good.GetName();
    look.description = good.GetInfo();
    // The price becomes unsigned, where -1 would turn into 4294967295, so negative prices are
    // raised to 0 first.
    look.price = static_cast<unsigned>(std::max(good.GetPrice(), 0));
    return look;
}

} // namespace

std::shared_ptr<WarTreeUIView> WarTreeUIView::create()
{
    auto view = std::make_shared<WarTreeUIView>();
    return view->init() ? view : nullptr;
}

bool WarTreeUIView::init()
{
    m_scale = kit::uiScale();
    // The timer keeps ticking on every page and the callback decides each time whether there is
    // work. Changing pages thus needs no starting or stopping of it.
    schedule(
        TIMER,
        [this](float) {
            if (page() == TREE_PAGE)
                timerStep();
        },
        TIMER_INTERVAL);
    return true;
}

// The names in quotes are those of the layout and must match it, even where the method is called
// something else: "normalRec" opens the grow question, "perfectRec" enters or refreshes the rob
// list, and "onButtonShop" leads to onButtonStore.
void WarTreeUIView::bind(LayoutBinder& layout)
{
    layout.member("mMainStatus", mMainStatus);
    bindStatusBar(layout, "mMainStatus");
    layout.member("mMainNavg", mMainNavg);
    layout.member("onBtnTree", onBtnTree);
    layout.member("onBtnShop", onBtnShop);
    layout.member("upTreeBtn", upTreeBtn);
    layout.member("TreeNode", TreeNode);
    layout.member("ShopNode", ShopNode);
    layout.member("BtnNode", BtnNode);
    layout.member("mLv", mLv);
    layout.member("mCD", mCD);
    layout.member("mCurNum", mCurNum);
    layout.member("mProtect", mProtect);
    layout.member("mUpTime", mUpTime);
    layout.member("mOneHourNum", mOneHourNum);
    layout.member("mCurww", mCurww);
    layout.member("mBtnsp", mBtnsp);
    layout.member("upTreeBtnTxt", upTreeBtnTxt);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("onButtonTree", &WarTreeUIView::onButtonTree);
    layout.onTap("onButtonShop", &WarTreeUIView::onButtonStore);
    layout.onTap("onButtonBack", &WarTreeUIView::onButtonBack);
    layout.onTap("normalRec", &WarTreeUIView::onButtonUpTree);
    layout.onTap("perfectRec", &WarTreeUIView::onButtonGoToLD);
    layout.onTap("onButtonHeroBook", &WarTreeUIView::onButtonHeroBook);
    layout.onTap("onButtonCharge", &WarTreeUIView::onButtonCharge);
}

void WarTreeUIView::onLayoutLoaded()
{
    slideIn(mAction.lock().get(), mAction1.lock().get());
    // A partial update touches only the status and navigation bars. The page itself is built by a
    // full one, from a page button or the update event.
    onDataUpdate(false);
}

// Without a data pool the tree page is assumed, so the timer and the full update still have a
// valid page to work with.
int WarTreeUIView::page()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? static_cast<int>(pool->getTreeShowUI()) : TREE_PAGE;
}

void WarTreeUIView::onDataUpdate(bool full)
{
    if (const NodePtr bar = mMainStatus.lock())
        if (auto* status = dynamic_cast<StatusBarSlot*>(bar.get()))
            status->onDataUpdate(full);
    if (const NodePtr bar = mMainNavg.lock())
        if (auto* navigation = dynamic_cast<NavigationBarSlot*>(bar.get()))
            navigation->setTouch(true);
    if (!full)
        return;
    timerStep();
    // Both onShop and onRobList put a new list into m_list. The old one has to leave its parent
    // first, or it would stay on screen beneath the new page with nothing here pointing to it.
    if (m_list) {
        m_list->removeFromParent(true);
        m_list.reset();
    }
    // Nodes that belong to one page only are hidden for all, and then the page shows its own: the
    // grow button and its caption for the tree, the wood amount for the shop, none of them for the
    // rob list.
    showNode(upTreeBtn, false);
    showNode(upTreeBtnTxt, false);
    showNode(mCurww, false);
    switch (page()) {
    case TREE_PAGE:
        showNode(upTreeBtn, true);
        showNode(upTreeBtnTxt, true);
        onTree();
        break;
    case SHOP_PAGE: onShop(); break;
    case ROB_PAGE: onRobList(); break;
    default: break;
    }
}

void WarTreeUIView::onTree()
{
    // The button of the page being shown is disabled, so it cannot be tapped to reload itself; the
    // other one stays open.
    enable(onBtnTree, false);
    enable(onBtnShop, true);
    showNode(ShopNode, false);
    showNode(TreeNode, true);
    showNode(BtnNode, true);
    setCaption(mBtnsp, ROB_CAPTION);
    // The nodes are already switched at this point, so without tree data the page still appears,
    // with its labels left as they were.
    const SelfWoodData* tree = ownTree();
    if (!tree)
        return;
    setNumber(mLv, tree->getLevel());
    setNumber(mCurNum, tree->getRecord().m_third);
    setNumber(mOneHourNum, woodValue(tree->getLevel(), PER_HOUR));
    timerStep();
}

// Runs from the timer and from full updates. It reads the remaining times from the tree data and
// only formats them; nothing is counted down here. A time that is not running shows ZERO_TIME.
void WarTreeUIView::timerStep()
{
    const SelfWoodData* tree = ownTree();
    if (!tree)
        return;
    // The two cool-downs are tested for being above zero before they get here, but the growing
    // time is not: a tree may still count as growing with a time below zero, which as unsigned
    // would become a huge duration.
    const auto ms = [](int value) { return static_cast<unsigned>(std::max(value, 0)); };
    setTime(mCD, tree->GetRobCD() > 0 ? robCooldownText(ms(tree->GetRobCD())) : ZERO_TIME);
    setTime(mProtect,
            tree->GetSafeCD() > 0 ? UtilTools::ConvertMillisecondToTimeString(ms(tree->GetSafeCD())) : ZERO_TIME);
    setTime(mUpTime,
            tree->isGrowing() ? UtilTools::ConvertMillisecondToTimeString(ms(tree->getGrowTime())) : ZERO_TIME);
}

// Shared by the shop and the rob list, with the shop flag choosing which builder fills a cell. The
// count is captured by value and stays fixed for the life of the list, so a changed number of rows
// needs a new list, which a full update makes.
std::shared_ptr<TableList> WarTreeUIView::makeList(Size size, Vec2 at, unsigned count, bool shop)
{
    const Size window = kit::windowSize();
    // The view owns the list and the list's callback refers back to the view. A shared pointer
    // here would close that circle and keep both alive; the weak one lets the view go.
    const std::weak_ptr<WarTreeUIView> self = std::static_pointer_cast<WarTreeUIView>(shared_from_this());
    auto list = TableList::create(
        size, {CELL_WIDTH * window.width, CELL_HEIGHT * window.height}, [count] { return count; },
        [self, shop](TableViewCell& cell, unsigned index) {
            if (const auto view = self.lock())
                shop ? view->buildShopCell(cell, index) : view->buildRobCell(cell, index);
        });
    list->setPosition(at);
    return list;
}

void WarTreeUIView::onShop()
{
    enable(onBtnTree, true);
    enable(onBtnShop, false);
    showNode(TreeNode, false);
    showNode(BtnNode, false);
    showNode(ShopNode, true);
    showNode(mCurww, true);
    const DataPool* pool = DataPool::GetSingleton();
    // Not owned, and fetched again each time the shop page is built; buildShopCell reads the goods
    // through it.
    m_shop = pool ? pool->getShopData() : nullptr;
    if (const auto wood = mCurww.lock()) {
        wood->setFontName(kit::BODY_FONT);
        const PlayerData* data = home::selfData();
        wood->setString(std::to_string(data ? data->GetWood() : 0));
    }
    const unsigned goods = m_shop ? m_shop->GetShopSize(EM_SHOP_PRESTIGE) : 0;
    // An empty or absent shop leaves m_list null, so list() returns null as well.
    if (goods == 0)
        return;
    const Size window = kit::windowSize();
    m_list =
        makeList({window.width, 0.535f * window.height}, {0.0075f * window.width, 0.18f * window.height}, goods, true);
    addChild(m_list);
    m_list->reload();
}

void WarTreeUIView::onRobList()
{
    // The rob list is neither the tree's page nor the shop's: both page buttons lead away from it.
    enable(onBtnTree, true);
    enable(onBtnShop, true);
    showNode(ShopNode, false);
    showNode(TreeNode, false);
    // BtnNode is not touched on this page. onButtonGoToLD moves here only from the tree page,
    // whose onTree has shown that node. Its button now carries the refresh picture, since a tap on
    // it here asks for the list again.
    setCaption(mBtnsp, REFRESH_CAPTION);
    WoodsData* data = woods();
    const Size window = kit::windowSize();
    // Unlike the shop, this page makes its list even when there is no data, with a count of 0.
    m_list = makeList({window.width, 0.485f * window.height}, {0.0075f * window.width, 0.225f * window.height},
                      data ? static_cast<unsigned>(data->GetRobWoodCount()) : 0u, false);
    // The list goes into the mAction layer when the layout has one, and otherwise straight into
    // the view, so it is shown either way.
    if (const auto action = mAction.lock())
        action->addChild(m_list);
    else
        addChild(m_list);
    m_list->reload();
}

void WarTreeUIView::buildShopCell(TableViewCell& cell, unsigned index)
{
    // A row whose good is missing is left as an empty cell.
    const Item* good = m_shop ? m_shop->getItem(EM_SHOP_PRESTIGE, index) : nullptr;
    if (!good)
        return;
    const Size window = kit::windowSize();
    const float w = window.width;
    const float h = window.height;
    const Vec2 c{0.49f * w, 0.0675f * h};
    const ItemLook look = lookOf(*good);
    row::background(cell, c, {CELL_WIDTH * w, CELL_HEIGHT * h});
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    // With the menu at the cell's origin, positions inside it equal positions in the cell, so a
    // button and a caption drawn beside it as a child of the cell can share the same coordinates.
    menu->setPosition({0, 0});
    cell.addChild(menu, 1);

    row::framedIcon(cell, look.icon, gradeFrame(look.grade), c + Vec2{-0.38f * w, 0}, m_scale, 1);
    const std::weak_ptr<WarTreeUIView> self = std::static_pointer_cast<WarTreeUIView>(shared_from_this());
    kit::CaptionedButton buy =
        row::button(*menu, cell, c + Vec2{0.33f * w, -0.005f * h}, BUY_CAPTION, m_scale, [self](MenuItem& sender) {
            if (const auto view = self.lock())
                view->buyCallBack(&sender);
        });
    if (buy.item) {
        // The button carries a whole ItemLook, and buyCallBack asks for exactly that type:
        // std::any_cast to a pointer gives null for any other, and the tap would then do nothing.
        buy.item->setUserData(look);
        buy.item->setName("buy-" + std::to_string(index));
    }
    // The name is placed at 0.49 - 0.28 = 0.21 of the window's width. With NAME_ROOM it can reach
    // 0.21 + 0.37 = 0.58, which is left of the middle of the wood picture at 0.49 + 0.13 = 0.62.
    LabelPtr name = row::text(cell, look.name, c + Vec2{-0.28f * w, 0.03f * h}, 0, gradeColour(look.grade, kit::IVORY),
                              TEXT_SIZE, kit::BODY_FONT, 1);
    // A long name is drawn smaller rather than under the price.
    kit::fitInto(*name, {NAME_ROOM * w, 0});
    LabelPtr description =
        row::text(cell, look.description, c + Vec2{-0.28f * w, -0.025f * h}, 0, WHITE, 20, kit::BODY_FONT, 1);
    description->setDimensions({0.45f * w, 0});
    description->setHorizontalAlignment(TextAlign::Left);
    if (SpritePtr wood = kit::picture(WOOD_PICTURE)) {
        wood->setPosition(c + Vec2{0.13f * w, 0.03f * h});
        wood->setScale(m_scale);
        cell.addChild(wood, 1);
    }
    row::text(cell, formatText(kit::text(WoodPrice), good->GetPrice()), c + Vec2{0.16f * w, 0.032f * h}, 0, WHITE,
              TEXT_SIZE, kit::BODY_FONT, 1);
}

void WarTreeUIView::buildRobCell(TableViewCell& cell, unsigned index)
{
    WoodsData* data = woods();
    // The record is looked up anew for each cell; without one the cell stays empty.
    const cRobWoodData* record = data ? data->GetRobWoodData(static_cast<int>(index)) : nullptr;
    if (!record)
        return;
    const Size window = kit::windowSize();
    const float w = window.width;
    const float h = window.height;
    const Vec2 c{0.49f * w, 0.0675f * h};
    row::background(cell, c, {CELL_WIDTH * w, CELL_HEIGHT * h});
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->setPosition({0, 0});
    cell.addChild(menu, 1);

    row::text(cell, std::string(record->m_ownerName.view()), c + Vec2{-0.45f * w, 0.035f * h}, 0, kit::AMBER, TEXT_SIZE,
              kit::BODY_FONT, 1);
    row::text(cell, formatText(kit::text(CandidateTreeLevel), record->m_level), c + Vec2{-0.12f * w, 0.035f * h}, 0.5f,
              WHITE, TEXT_SIZE, kit::BODY_FONT, 1);
    // The owner's level, as the plunder list writes it.
    row::text(cell, formatText("lv.%d", record->m_prestige), c + Vec2{-0.45f * w, -0.025f * h}, 0, WHITE, 20,
              kit::BODY_FONT, 1);
    if (SpritePtr prestige = kit::picture(PRESTIGE_PICTURE)) {
        // Anchored at its left edge, so that the number can follow it: a picture 80 wide at scale
        // 1.5 puts the number 80 * 1.5 + 6 = 126 to the right of that edge. Without the picture
        // the number is left out too.
        prestige->setAnchorPoint({0, 0.5f});
        prestige->setPosition(c + Vec2{0.03f * w, 0.035f * h});
        prestige->setScale(m_scale);
        cell.addChild(prestige, 1);
        row::text(cell, std::to_string(record->m_values[0]),
                  prestige->position() + Vec2{prestige->contentSize().width * m_scale + 6, 0}, 0, WHITE, TEXT_SIZE,
                  kit::BODY_FONT, 2);
    }
    for (int j = 0; j < HEROES; ++j) {
        const int heroId = record->m_defenderIds[static_cast<size_t>(j)];
        // -1 marks an empty place. The position is computed from j, so an empty place leaves a
        // gap: places 0 to 5 sit at 0.15, 0.25 and so on up to 0.65 of the window's width, and a
        // missing third hero leaves 0.35 free.
        if (heroId == -1)
            continue;
        const Vec2 at = c + Vec2{(0.1f * static_cast<float>(j) - 0.34f) * w, -0.025f * h};
        // The picture is tried first because framedIcon would otherwise be asked to draw a frame
        // for a hero whose icon cannot be had.
        if (!kit::picture(ObjectHero::getIconById(heroId)))
            continue;
        row::framedIcon(cell, ObjectHero::getIconById(heroId), row::ITEM_FRAME, at, 0.8f * m_scale, 1);
    }
    const std::weak_ptr<WarTreeUIView> self = std::static_pointer_cast<WarTreeUIView>(shared_from_this());
    auto rob = MenuItemImage::create(BUTTON, BUTTON_PRESSED, BUTTON_GREY, [self](MenuItem& sender) {
        if (const auto view = self.lock())
            view->onButtonRob(&sender);
    });
    if (!rob)
        return;
    const Vec2 at = c + Vec2{0.33f * w, -0.005f * h};
    rob->setPosition(at);
    rob->setScale(m_scale);
    // Stored as int because onButtonRob casts to int; the unsigned index itself would not match
    // there and the tap would be ignored.
    rob->setUserData(static_cast<int>(index));
    rob->setName("rob-" + std::to_string(index));
    // The button stays open while fewer robberies are done than the limit allows: 2 of 3 leaves it
    // enabled, 3 of 3 greys it.
    rob->setEnabled(record->m_values[ROBBED_VALUE] < record->m_values[ROB_LIMIT_VALUE]);
    menu->addItem(rob);
    if (SpritePtr caption = kit::picture(ROB_BUTTON_CAPTION)) {
        caption->setPosition(at);
        caption->setScale(m_scale);
        cell.addChild(caption, row::CAPTION_Z);
    }
}

void WarTreeUIView::buyCallBack(Node* sender)
{
    const ItemLook* good = sender ? std::any_cast<ItemLook>(&sender->userData()) : nullptr;
    if (!good)
        return;
    auto dialog = DialogBuyView::createDialog(*good, this, SHOP_MONEY_WOOD);
    dialog->setTag(BUY_DIALOG);
    // dialogDidClick receives nothing but the dialog, so the good travels along as the dialog's
    // user data, again as an ItemLook.
    dialog->setUserData(*good);
    addChild(dialog, DIALOG_Z);
    kit::clickSound();
}

// Answers both of this view's dialogs. The button number is not read, so a call counts as consent
// to what the tag stands for. Whatever happens, even when the wood does not suffice, the dialog is
// closed at the end.
void WarTreeUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    if (dialog->tag() == GROW_DIALOG) {
        // The first argument differs with the occasion: 1 after the grow question, 2 on entering
        // the rob page, 3 for refreshing it, 4 for robbing a row. The second is the row's index,
        // or -1 where no row is involved.
        SendLogicPacket::AskRobWood(1, -1);
    } else if (dialog->tag() == BUY_DIALOG) {
        const auto* buy = dynamic_cast<DialogBuyView*>(dialog);
        const ItemLook* good = std::any_cast<ItemLook>(&dialog->userData());
        const PlayerData* data = home::selfData();
        const DataPool* pool = DataPool::GetSingleton();
        ShopData* shop = pool ? pool->getShopData() : nullptr;
        if (buy && good && data && shop) {
            // The product is taken in 64 bits, since 100000 pieces at 30000 each make 3000000000,
            // more than a 32-bit int holds.
            const long long cost = static_cast<long long>(buy->getMatNum()) * good->price;
            // Wood equal to the cost is enough: 500 in hand buys for 500, while 499 brings the
            // tip.
            if (data->GetWood() < cost) {
                kit::showTip(kit::text(NotEnoughWood));
            } else {
                // BuyItem wants the shop's own item, but the dialog holds just a look, so the item
                // is found again by its table id in the shop as it is now. A good no longer
                // offered sends nothing.
                for (unsigned i = 0; i < shop->GetShopSize(EM_SHOP_PRESTIGE); ++i)
                    if (const Item* item = shop->getItem(EM_SHOP_PRESTIGE, i);
                        item && item->GetTableID() == good->tableId)
                        SendLogicPacket::BuyItem(EM_SHOP_PRESTIGE, item, buy->getMatNum());
            }
        }
    }
    dialog->closeDialogView();
}

void WarTreeUIView::onButtonRob(Node* sender)
{
    const int* index = sender ? std::any_cast<int>(&sender->userData()) : nullptr;
    WoodsData* data = woods();
    // The index dates from when the row was drawn, so it is checked against the present count:
    // with 5 trees left, index 5 is refused.
    if (!index || !data || *index < 0 || *index >= data->GetRobWoodCount())
        return;
    // The origin of the battle is noted in the data pool before the request goes out, so that it
    // is already there when an answer arrives.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->m_battleFrom = BATTLE_FROM_WOOD_ROB;
    SendLogicPacket::AskRobWood(4, *index);
    kit::clickSound();
}

void WarTreeUIView::onButtonTree()
{
    // The page has to be stored before the update, because onDataUpdate learns from the data pool
    // which page to build.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setTreeShowUI(static_cast<mTreeShowUIType>(TREE_PAGE));
    onDataUpdate(true);
}

void WarTreeUIView::onButtonStore()
{
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setTreeShowUI(static_cast<mTreeShowUIType>(SHOP_PAGE));
    onDataUpdate(true);
}

void WarTreeUIView::onButtonBack()
{
    // The screen is closed first and then the activity screen is asked for. The page stored in the
    // data pool is not reset here.
    kit::pushEvent(GAME_EVENT_WARTREE_CLOSE);
    kit::pushEvent(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    kit::clickSound();
}

// Opens the grow question but sends nothing itself; the request follows from dialogDidClick once
// the dialog answers. A player whose level equals the needed one may grow the tree.
void WarTreeUIView::onButtonUpTree()
{
    kit::clickSound();
    const SelfWoodData* tree = ownTree();
    const PlayerData* data = home::selfData();
    if (!tree || !data)
        return;
    if (tree->isGrowing() || data->GetLevel() < woodValue(tree->getLevel(), LEVEL_NEEDED))
        return kit::showTip(kit::text(TreeCannotGrow));
    const int level = tree->getLevel();
    // The addition stops at the largest int instead of overflowing, should the level ever be that
    // high.
    const auto nextRow = findRow<WoodTable>(saturatingAdd(level, 1));
    // The top level has no following row, so the question then names the present hourly yield as
    // the next one.
    const int next = nextRow ? nextRow->value(PER_HOUR) : woodValue(level, PER_HOUR);
    // Divided as a double to keep parts of an hour: 5400 seconds become 1.5 hours, where whole
    // numbers would give 1.
    const double hours = static_cast<double>(woodValue(level, GROW_SECONDS)) / SECONDS_AN_HOUR;
    auto dialog = ModalDialogView::createDialog(
        formatText(kit::text(GrowQuestion), woodValue(level, GROW_COST), hours, next), this, DIALOG_CONFIRM_BACK);
    if (!dialog)
        return;
    dialog->setTag(GROW_DIALOG);
    addChild(dialog, DIALOG_Z);
}

// One button with two uses. On the tree page it asks for the rob list and moves there; on the rob
// page it asks for the list again. Either way a tree below ROB_TREE_LEVEL or a running cool-down
// ends in a tip.
void WarTreeUIView::onButtonGoToLD()
{
    const SelfWoodData* tree = ownTree();
    if (!tree)
        return;
    if (tree->getLevel() < ROB_TREE_LEVEL)
        return kit::showTip(kit::text(TreeTooLowToRob));
    // A cool-down of up to ROB_READY_MS counts as over: 1 lets the player through, 2 does not.
    if (tree->GetRobCD() > ROB_READY_MS)
        return kit::showTip(kit::text(RobResting));
    if (page() == TREE_PAGE) {
        SendLogicPacket::AskRobWood(2, -1);
        if (DataPool* pool = DataPool::GetSingleton())
            pool->setTreeShowUI(static_cast<mTreeShowUIType>(ROB_PAGE));
        // Only the tree is hidden at once. The rob list is not built here but by the next full
        // update, which GAME_EVENT_WARTREE_UPDATA brings through WarTreeUI::OnGameEvent.
        showNode(TreeNode, false);
    } else if (page() == ROB_PAGE) {
        SendLogicPacket::AskRobWood(3, -1);
    }
    kit::clickSound();
}

void WarTreeUIView::onButtonHeroBook()
{
    kit::pushEvent(GAME_EVENT_HEROBOOK_SHOW);
    kit::clickSound();
}

void WarTreeUIView::onButtonCharge()
{
    kit::pushEvent(GAME_EVENT_RECHARGE_SHOW);
    kit::clickSound();
}

void WarTreeUI::OnGameEvent(const tGameEventData* event)
{
    if (event->id() == GAME_EVENT_WARTREE_UPDATA) {
        if (IsShow() && view())
            view()->onDataUpdate(true);
        // The update event ends here even when the screen is not shown, so the base class does not
        // get to handle it a second time.
        return;
    }
    Screen::OnGameEvent(event);
}

ScreenFactory warTreeScreen()
{
    return screenOfClass<WarTreeUI>();
}

} // namespace zelt
