/*
 * Shows the equipment in the bag as a paged grid in one of three modes, and turns taps into an
 * information screen, an upgrade screen or a sale. The mode and page number live in the shared
 * DataPool, while the filter, the ticked guids and the grid belong to the view. Tab, filter and
 * page handlers change that state first and then call onDataUpdate(true), which drops the old grid
 * and has showEquip filter, sort and draw again. A sale runs from ticks in onCellTap through the
 * dialog of onButtonEquipSell to dialogDidClick, which sends the request.
 */
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/EquipmentFacts.h"
#include "model/ItemEquip.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentSupport.h"
#include "tables/Text.h"
#include "ui/Kit.h"

#include "base/Format.h"
#include "base/Log.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int COMPOUND_STEP = 102;
constexpr int FIRST_PIECE_STEP = 103;
constexpr int CLOSE_STEP = 108;
constexpr int DIALOG_Z = 10;
constexpr int FILTER_Z = 100;
constexpr int RED = 6;
constexpr int PURPLE = 4;
constexpr Color3B EMPTY_TEXT{225, 0, 0};
constexpr mShopShowUIType ITEM_SHOP{1};
constexpr mMainNavgType NAV_STORE{4};

/// The list's own screen object: its show event starts on page 1, and every event is logged.
class EquipmenToStrengthenUI : public Screen<EquipmenToStrengthenUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    EquipmenToStrengthenUI() : Screen(DESCRIPTION) {}

    void OnGameEvent(const tGameEventData* event) override
    {
        log::debug("start stringthen");
        // The page is reset before the base class handles the event, so a view that draws in
        // response already reads page 1. Other events, such as a refresh, leave the page where the
        // player turned it.
        if (event->id() == GMAE_EVENT_EQUIP_STRENGTHEN_SHOW)
            if (DataPool* data = equip::pool())
                data->m_equipPageNum = 1;
        Screen::OnGameEvent(event);
    }
};

const ScreenDescription EquipmenToStrengthenUI::DESCRIPTION{.className = "EquipmenToStrengthenUI",
                                                            .name = "equipmentToStrengthen",
                                                            .group = 1,
                                                            .layout = "EquipmenToStrengthen.layout",
                                                            .viewClass = "EquipmenToStrengthenUIView",
                                                            .show = GMAE_EVENT_EQUIP_STRENGTHEN_SHOW,
                                                            .close = GMAE_EVENT_EQUIP_STRENGTHEN_CLOSE,
                                                            .refresh = GMAE_EVENT_EQUIP_STRENGTHEN_UPDATA,
                                                            .guide = true};

// Gives -1 when there is no pool. That matches none of the LIST_ modes, so onDataUpdate draws no
// grid and the switches on the mode fall through to their default.
int modeNow()
{
    const DataPool* data = equip::pool();
    return data ? data->getEquipShowUI() : -1;
}

} // namespace

std::shared_ptr<EquipmenToStrengthenUIView> EquipmenToStrengthenUIView::create()
{
    // init() runs once a shared_ptr owns the view, and a failure there gives the caller null
    // instead of a half-prepared view.
    auto view = std::make_shared<EquipmenToStrengthenUIView>();
    return view->init() ? view : nullptr;
}

bool EquipmenToStrengthenUIView::init()
{
    addGuideStep(COMPOUND_STEP, &EquipmenToStrengthenUIView::onButtonComposition, std::string("list-tab-compound"));
    addGuideStep(CLOSE_STEP, &EquipmenToStrengthenUIView::onButtonClose, std::string("list-back"));
    tutorial().add(FIRST_PIECE_STEP, [this] {
        // The step points at the first button, so it needs a grid that is built, has at least one
        // piece and stands on page 1. Otherwise it shows no guide.
        if (!m_grid || m_grid->buttons().empty() || m_grid->page() != 1)
            return;
        const auto button = m_grid->buttons().front();
        // The guide layer keeps this callback, so it holds the view weakly: a tap after the view
        // is gone does nothing, and the layer does not keep the view alive.
        const std::weak_ptr<EquipmenToStrengthenUIView> self =
            std::static_pointer_cast<EquipmenToStrengthenUIView>(shared_from_this());
        const uint64_t guid = m_grid->pieces().front();
        showGuide(guidelinesLayer::createLayer(
            FIRST_PIECE_STEP, shared_from_this(),
            [self, guid, button](Node*) {
                if (const auto view = self.lock())
                    view->onCellTap(guid, *button);
            },
            button, true));
    });
    return true;
}

void EquipmenToStrengthenUIView::bind(LayoutBinder& layout)
{
    // The strings are the names the layout file uses for its nodes and tap handlers, so renaming
    // one here without the layout breaks the connection.
    bindBars(layout);
    layout.member("SelectUINode", SelectUINode);
    layout.member("ShowEquipNode", ShowEquipNode);
    layout.member("pageNum", pageNum);
    layout.member("onBtnEquipList", onBtnEquipList);
    layout.member("onBtnEquipHC", onBtnEquipHC);
    layout.member("onBtnEquipSell", onBtnEquipSell);
    layout.member("onSprite", onSprite);
    layout.member("actionCaption", m_actionCaption);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("onButtonEquipList", &EquipmenToStrengthenUIView::CButtonListEvent);
    layout.onTap("onButtonEquipHC", &EquipmenToStrengthenUIView::onButtonComposition);
    layout.onTap("onButtonEquipSell", &EquipmenToStrengthenUIView::onButtonSell);
    layout.onTap("onButtonEquipBack", &EquipmenToStrengthenUIView::onButtonClose);
    layout.onTap("onButtonEquipSel", &EquipmenToStrengthenUIView::onButtonSelect);
    layout.onTap("onButtonEquip", &EquipmenToStrengthenUIView::onButtonEquipOperte);
    // These controls share one handler, which tells them apart by the tag of the sender.
    for (const char* filter : {"CCheckBoxCloseEvent", "CCheckBoxWeaponEvent", "CCheckBoxClothesEvent", "BtnYouType",
                               "CCheckBoxBeltEvent", "BtnZuoType", "CCheckBoxNecklaceEvent"})
        layout.onTap(filter, &EquipmenToStrengthenUIView::onButtonEquipSelect);
    layout.onTap("onButtonTurnLeft", &EquipmenToStrengthenUIView::onButtonDef);
    layout.onTap("onButtonTurnRight", &EquipmenToStrengthenUIView::onButtonAdd);
}

void EquipmenToStrengthenUIView::onLayoutLoaded()
{
    slideIn(mAction.get(), mAction1.get());
    showSelectUI(false);
    // A partial update refreshes only the bars. The grid waits for a full update.
    onDataUpdate(false);
}

std::vector<ItemEquip*> EquipmenToStrengthenUIView::initEquipList() const
{
    std::vector<ItemEquip*> pieces;
    for (ItemEquip* piece : equip::bagPieces()) {
        // A filter of -1 lets all equip points through; a filter of 3, for example, keeps only
        // pieces whose equip point is 3.
        if (m_filter != -1 && piece->getEquipPoint() != m_filter)
            continue;
        // This check follows the mode in the pool, not the getter that called. getEquipSellList
        // therefore leaves worn pieces out only while the pool is in LIST_SELL.
        if (modeNow() == LIST_SELL && piece->isEquiped())
            continue;
        pieces.push_back(piece);
    }
    return pieces;
}

namespace {

std::vector<uint64_t> sortedGuids(std::vector<ItemEquip*> pieces, bool (*order)(const Item*, const Item*))
{
    // The sort is stable, so pieces that the order ranks as equal keep their bag order and do not
    // swap places between rebuilds.
    std::stable_sort(pieces.begin(), pieces.end(), order);
    // The result holds guids instead of pointers, so a later tap looks its piece up again and
    // copes with one that has left the bag.
    std::vector<uint64_t> guids;
    guids.reserve(pieces.size());
    for (const ItemEquip* piece : pieces)
        guids.push_back(piece->GetGuid());
    return guids;
}

} // namespace

std::vector<uint64_t> EquipmenToStrengthenUIView::getEquipList() const
{
    return sortedGuids(initEquipList(), sortStrengthenEquip);
}

std::vector<uint64_t> EquipmenToStrengthenUIView::getEquipCompoundList() const
{
    return sortedGuids(initEquipList(), sortCompoundEquip);
}

std::vector<uint64_t> EquipmenToStrengthenUIView::getEquipSellList() const
{
    return sortedGuids(initEquipList(), sortSellEquip);
}

std::vector<uint64_t> EquipmenToStrengthenUIView::listOf(int mode) const
{
    // Any mode other than 0 or 1 gives the sell list, so the range has to be checked beforehand,
    // as onDataUpdate does.
    return mode == LIST_STRENGTHEN ? getEquipList()
           : mode == LIST_COMPOUND ? getEquipCompoundList()
                                   : getEquipSellList();
}

namespace {

// Adapts an order on sort keys to the Item signature that the public comparators have. If either
// argument is null or not equipment the answer is false both ways round, which a sort reads as
// equal.
bool ordered(const Item* a, const Item* b, bool (*first)(const equipment::SortKeys&, const equipment::SortKeys&))
{
    const auto* x = dynamic_cast<const ItemEquip*>(a);
    const auto* y = dynamic_cast<const ItemEquip*>(b);
    return x && y && first(equipment::sortKeysOf(*x), equipment::sortKeysOf(*y));
}

} // namespace

bool EquipmenToStrengthenUIView::sortStrengthenEquip(const Item* a, const Item* b)
{
    return ordered(a, b, equipment::strengthenFirst);
}

bool EquipmenToStrengthenUIView::sortCompoundEquip(const Item* a, const Item* b)
{
    return ordered(a, b, equipment::compoundFirst);
}

bool EquipmenToStrengthenUIView::sortSellEquip(const Item* a, const Item* b)
{
    return ordered(a, b, equipment::sellFirst);
}

bool EquipmenToStrengthenUIView::isHaveEquip(int tableId)
{
    // Searches the whole bag, whatever filter or mode the list is showing.
    const auto pieces = equip::bagPieces();
    return std::any_of(pieces.begin(), pieces.end(), [tableId](const ItemEquip* piece) {
        return piece->GetTableID() == tableId && !piece->isEquiped();
    });
}

// Redraws in a fixed order: bars, removal of the old grid and its ticks, then the new grid, the
// page label and the guide. Without `full` it stops after the bars and keeps grid and ticks.
void EquipmenToStrengthenUIView::onDataUpdate(bool full)
{
    refreshBars(false);
    if (!full)
        return;
    log::debug("UpData stringthen");
    if (m_grid) {
        m_grid->removeFromParent(true);
        m_grid.reset();
    }
    // Ticks do not outlive the buttons that showed them. Page turns, filter choices and tab
    // switches all rebuild through here, so each of them empties the sale selection.
    m_sale.clear();
    const int mode = modeNow();
    DataPool* data = equip::pool();
    // showEquip uses the mode as an index into a table of three texts, so -1 or anything above 2
    // must stop here.
    if (!data || mode < LIST_STRENGTHEN || mode > LIST_SELL)
        return;
    showEquip(mode);
    // The grid exists at this point, because showEquip leaves without creating one only when the
    // pool is missing, which was ruled out above.
    equip::setText(pageNum.get(), m_grid->pageLabel());
    guidFUNC();
}

void EquipmenToStrengthenUIView::showEquip(int mode)
{
    DataPool* data = equip::pool();
    if (!data)
        return;
    const Size window = kit::windowSize();
    // Lifted so that the four rows sit in the middle of the panel, clear of its rim and of the bar below.
    m_grid = EquipGrid::create(
        {.columns = 5, .rows = 4, .size = {window.width, window.height * 0.52f}, .lift = window.height * 0.045f});
    // The measures scale with the window: at a height of 1000 the grid is 520 high, placed at y
    // 365 with a lift of 45.
    m_grid->setPosition(window.width / 2, window.height * 0.365f);
    m_grid->setNamePrefix("equip");
    // The view owns the grid and the grid owns the tap handler, so a strong pointer in the handler
    // would form a cycle that keeps both alive.
    const std::weak_ptr<EquipmenToStrengthenUIView> self =
        std::static_pointer_cast<EquipmenToStrengthenUIView>(shared_from_this());
    m_grid->setTap([self](uint64_t guid, size_t, EquipBtn& button) {
        if (const auto view = self.lock())
            view->onCellTap(guid, button);
    });
    m_grid->setMarks([mode](const ItemEquip& piece, size_t) {
        return EquipGrid::Marks{.worn = piece.isEquiped(), .tickable = mode == LIST_SELL};
    });
    // Under mAction the grid moves along with the layer that onLayoutLoaded slides in. Without
    // that layer it hangs directly on the view.
    if (mAction)
        mAction->addChild(m_grid);
    else
        addChild(m_grid);
    std::vector<uint64_t> list = listOf(mode);
    // Read before the list is moved into the grid, since its contents cannot be relied on
    // afterwards.
    const bool empty = list.empty();
    m_grid->setPieces(std::move(list), data->m_equipPageNum);
    data->m_equipPageNum = m_grid->page(); // a filter or a sale may leave fewer pages
    if (empty) {
        // The order must follow the LIST_ constants: index 0 is strengthen, 1 compound and 2 sell.
        static constexpr Text EMPTY[] = {Text::NoEquipment, Text::NothingToCompound, Text::NothingToSellListed};
        m_empty = kit::label(kit::text(static_cast<int>(EMPTY[mode])), 24, EMPTY_TEXT);
        m_empty->setPosition(m_grid->contentSize().width / 2, m_grid->contentSize().height / 2);
        m_empty->setName("equip-empty");
        // As a child of the grid the message disappears with it at the next rebuild.
        m_grid->addChild(m_empty);
    }
    // The sell tab is the mode's own and stays lit; the action button says it sells the ticked pieces.
    equip::setPicture(m_actionCaption.get(), mode == LIST_SELL ? "QV_list_txt_sell_go.png" : "QV_list_txt_action.png");
    if (!empty || mode == LIST_SELL) {
        // The button of the current mode is disabled and the other two enabled. In mode 1, for
        // example, onBtnEquipHC is off while the list and sell buttons accept taps.
        for (auto [button, which] :
             {std::pair{onBtnEquipList.get(), LIST_STRENGTHEN}, std::pair{onBtnEquipHC.get(), LIST_COMPOUND},
              std::pair{onBtnEquipSell.get(), LIST_SELL}})
            if (button)
                button->setEnabled(which != mode);
        equip::setPicture(onSprite.get(), mode == LIST_SELL ? "QV_txt_EquipSell.png" : "QV_merge_get_equip.png");
    }
}

void EquipmenToStrengthenUIView::onCellTap(uint64_t guid, EquipBtn& button)
{
    DataPool* data = equip::pool();
    ItemEquip* piece = equip::pieceOf(guid);
    // Taps are ignored while the filter panel is open, and also when the guid no longer leads to a
    // piece.
    if (m_selectOpen || !data || !piece)
        return;
    switch (modeNow()) {
    case LIST_STRENGTHEN:
        // The piece and the origin go into the pool before the event is pushed, so whoever handles
        // the event finds both in place.
        data->setItemEquip(piece);
        data->setComfromWhere(mEquipInfo{FROM_EQUIPMENT_LIST});
        equip::push(GAME_EVENT_EQUIP_INFO_SHOW);
        break;
    case LIST_COMPOUND: onButtonCompound(guid); break;
    case LIST_SELL:
        // The tick on the button decides the direction, and m_sale is kept in step with it: a
        // first tap shows the tick and adds the guid, a second hides it and removes the guid.
        if (!button.choiceImgVisible()) {
            button.showChoiceImg(true);
            m_sale.push_back(guid);
        } else {
            button.showChoiceImg(false);
            if (const auto found = std::find(m_sale.begin(), m_sale.end(), guid); found != m_sale.end())
                m_sale.erase(found);
        }
        break;
    default: break;
    }
}

void EquipmenToStrengthenUIView::onButtonCompound(uint64_t guid)
{
    DataPool* data = equip::pool();
    ItemEquip* piece = equip::pieceOf(guid);
    if (m_selectOpen || !data || !piece)
        return;
    data->SetSelectItem(piece);
    equip::push(GAME_EVENT_EQUIP_HECHENG_SHOW);
    equip::sound(CLICK_COMMON);
}

void EquipmenToStrengthenUIView::switchMode(int mode)
{
    // A new mode starts on page 1 without a filter. The mode must be stored before onDataUpdate,
    // which reads it back from the pool. While the filter panel is open, mode and grid stay as
    // they are and only page and filter are reset.
    if (DataPool* data = equip::pool()) {
        data->m_equipPageNum = 1;
        m_filter = -1;
        if (!m_selectOpen) {
            data->setEquipShowUI(mEquipShowUIType{mode});
            onDataUpdate(true);
        }
    }
    equip::sound(CLICK_COMMON);
}

void EquipmenToStrengthenUIView::CButtonListEvent(Node*)
{
    switchMode(LIST_STRENGTHEN);
}

void EquipmenToStrengthenUIView::onButtonComposition(Node*)
{
    switchMode(LIST_COMPOUND);
}

void EquipmenToStrengthenUIView::onButtonSell(Node*)
{
    switchMode(LIST_SELL);
}

void EquipmenToStrengthenUIView::onButtonClose(Node*)
{
    // The filter panel has to be closed first; until then this button does nothing.
    if (m_selectOpen)
        return;
    if (DataPool* data = equip::pool())
        data->m_equipPageNum = 1;
    equip::push(GAME_EVENT_HERO_OPERATE_CLOSE);
    equip::sound(CLICK_COMMON);
    equip::push(GAME_EVENT_MAINPAGE_SHOW, "close");
}

void EquipmenToStrengthenUIView::showSelectUI(bool shown)
{
    // This flag is what makes cell taps, the close button and the mode switch hold back while the
    // panel is up.
    m_selectOpen = shown;
    if (!SelectUINode)
        return;
    if (shown) {
        const Size window = kit::windowSize();
        SelectUINode->setAnchorPoint({0.5f, 0.5f});
        SelectUINode->setPosition(window.width / 2, window.height / 2);
        SelectUINode->setLocalZOrder(FILTER_Z);
    }
    SelectUINode->setVisible(shown);
}

void EquipmenToStrengthenUIView::onButtonSelect(Node*)
{
    if (!m_selectOpen)
        showSelectUI(true);
}

void EquipmenToStrengthenUIView::onButtonEquipSelect(Node* sender)
{
    const int tag = sender ? sender->tag() : -1;
    showSelectUI(false);
    // A negative tag, or no sender, closes the panel and keeps the filter that was set. The page
    // is not reset here, because showEquip writes back the page the grid settles on.
    if (tag >= 0)
        m_filter = tag;
    onDataUpdate(true);
}

void EquipmenToStrengthenUIView::onButtonDef(Node*)
{
    if (DataPool* data = equip::pool()) {
        // On page 1 this gives max(1, 0), so the page stays at 1.
        data->m_equipPageNum = std::max(1, data->m_equipPageNum - 1);
        onDataUpdate(true);
    }
}

void EquipmenToStrengthenUIView::onButtonAdd(Node*)
{
    if (DataPool* data = equip::pool()) {
        const int pages = m_grid ? m_grid->pageCount() : 1;
        // On the last page, say 3 of 3, min(4, 3) keeps it at 3. Without a grid the count is taken
        // as 1.
        data->m_equipPageNum = std::min(data->m_equipPageNum + 1, pages);
        onDataUpdate(true);
    }
}

void EquipmenToStrengthenUIView::onButtonEquipOperte(Node*)
{
    DataPool* data = equip::pool();
    if (!data)
        return;
    // The same button leads to the store in the first two modes and starts the sale in the third.
    switch (modeNow()) {
    case LIST_STRENGTHEN:
    case LIST_COMPOUND:
        data->setShopShowUI(ITEM_SHOP);
        data->setMainNavgShowUI(NAV_STORE);
        equip::push(GAME_EVENT_SECRETSTORE_SHOW);
        break;
    case LIST_SELL: onButtonEquipSell(); break;
    default: break;
    }
}

std::string EquipmenToStrengthenUIView::saleText() const
{
    bool red = false;
    bool purple = false;
    std::vector<equipment::SalePiece> sold;
    for (const uint64_t guid : m_sale) {
        const ItemEquip* piece = equip::pieceOf(guid);
        // A ticked piece that can no longer be found counts neither for the warning nor for the
        // total.
        if (!piece)
            continue;
        const EquipTable* row = piece->getTableData();
        // A piece without a table row gets quality 0, which triggers no warning, but it still
        // enters the total.
        const int quality = row ? row->quality() : 0;
        red = red || quality == RED;
        purple = purple || quality == PURPLE;
        sold.push_back(equipment::salePieceOf(*piece));
    }
    std::string warning;
    const auto t = [](Text id) { return kit::text(static_cast<int>(id)); };
    // Ticking one piece of quality 4 and one of quality 6 names both colours in a single warning
    // line above the total. Other qualities give the total alone.
    if (red && purple)
        warning = t(Text::SaleWarningStart) + t(Text::SaleWarnsPurple) + t(Text::SaleWarningAnd) +
                  t(Text::SaleWarnsRed) + "\n";
    else if (red)
        warning = t(Text::SaleWarningStart) + t(Text::SaleWarnsRed) + "\n";
    else if (purple)
        warning = t(Text::SaleWarningStart) + t(Text::SaleWarnsPurple) + "\n";
    return warning + formatText(t(Text::SaleTotal), equipment::saleTotal(sold));
}

void EquipmenToStrengthenUIView::onButtonEquipSell()
{
    // An empty selection still opens a dialog, but with the notice text, another dialog model and
    // its own tag.
    const bool nothing = m_sale.empty();
    const std::string message = nothing ? equip::text(static_cast<int>(Text::NothingToSell)) : saleText();
    if (auto dialog = ModalDialogView::createDialog(message, this, nothing ? DIALOG_CONFIRM : DIALOG_CONFIRM_BACK)) {
        dialog->setTag(nothing ? NOTHING_DIALOG : SALE_DIALOG);
        addChild(dialog, DIALOG_Z);
    }
    equip::sound(CLICK_COMMON);
}

void EquipmenToStrengthenUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!m_sale.empty()) {
        std::vector<const Item*> items;
        for (const uint64_t guid : m_sale)
            if (const Item* item = equip::itemOf(guid))
                items.push_back(item);
        SendLogicPacket::SaleEquip(items);
        // Emptied once the request is sent, so a further click callback finds nothing left to
        // send.
        m_sale.clear();
    }
    if (dialog && dialog->model() != DIALOG_CONFIRM)
        dialog->closeDialogView();
}

ScreenFactory equipmentListScreen()
{
    return screenOfClass<EquipmenToStrengthenUI>();
}

} // namespace zelt
