/*
 * Lists the bag pieces that fit the chosen slot of the selected hero and passes a tapped piece on
 * to the information screen. The slot, the hero, the page number and the tapped piece are shared
 * through DataPool; the view itself holds only the grid and its labels. A full onDataUpdate
 * filters with getContinue, orders with sortAdronEquip and builds a new grid, and the page buttons
 * change the page number and go through the same rebuild. A tap ends in itemInfoCallBack, which
 * records the piece and its origin before it closes this screen and opens the next.
 */
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/EquipmentFacts.h"
#include "model/ItemEquip.h"
#include "model/ObjectHero.h"
#include "model/SelfBagData.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentSupport.h"
#include "services/EventSystem.h"
#include "tables/Text.h"
#include "ui/Kit.h"

#include "base/Log.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int FIRST_PIECE_STEP = 67;
/// The tutorial step in which tapping the worn piece wears it at once.
constexpr int WEAR_AT_ONCE_STEP = 36;

/// The picker's own screen object: its show event starts on page 1, and every event is logged.
class EquipmentAdronUI : public Screen<EquipmentAdronUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    EquipmentAdronUI() : Screen(DESCRIPTION) {}

    void OnGameEvent(const tGameEventData* event) override
    {
        log::debug("start adron");
        // Set before the base class sees the event, so that a view drawing in response starts from
        // page 1; a refresh keeps the current page.
        if (event->id() == GAME_EVENT_EQUIP_ADRON_SHOW)
            if (DataPool* data = equip::pool())
                data->m_adornPageNum = 1;
        Screen::OnGameEvent(event);
    }
};

const ScreenDescription EquipmentAdronUI::DESCRIPTION{.className = "EquipmentAdronUI",
                                                      .name = "EquipmentAdron",
                                                      .group = 3,
                                                      .layout = "EquipmenToAdorn.layout",
                                                      .viewClass = "EquipmentAdronUIView",
                                                      .show = GAME_EVENT_EQUIP_ADRON_SHOW,
                                                      .close = GEME_EVENT_EQUIP_ADRON_CLOSE,
                                                      .refresh = GAME_EVENT_EQUIP_ADRON_UPDATA,
                                                      .guide = true};

} // namespace

bool EquipmentAdronUIView::getContinue(const ItemEquip* piece, int point, const ObjectHero* hero)
{
    // The null checks come first, so the later terms can use both pointers. A worn piece is left
    // out only if this hero is not the one wearing it, so the hero's own piece stays in the list.
    return !piece || piece->getEquipPoint() != point || !hero || (piece->isEquiped() && !hero->ISEquiped(piece));
}

bool EquipmentAdronUIView::sortAdronEquip(const ItemEquip* a, const ItemEquip* b)
{
    // Comparing a piece with itself, or with null, gives false, as the sort needs for items that
    // do not precede each other.
    return a && b && a != b && equipment::adornFirst(equipment::sortKeysOf(*a), equipment::sortKeysOf(*b));
}

std::shared_ptr<EquipmentAdronUIView> EquipmentAdronUIView::create()
{
    auto view = std::make_shared<EquipmentAdronUIView>();
    // The step is stored in the view's own tutorial, so it captures a plain pointer; a shared one
    // would make the view keep itself alive.
    view->tutorial().add(FIRST_PIECE_STEP, [raw = view.get()] {
        EquipGrid* grid = raw->grid();
        // The guide needs a first button to point at, and it appears only on page 1.
        if (!grid || grid->buttons().empty() || grid->page() != 1)
            return;
        const auto button = grid->buttons().front();
        const uint64_t guid = grid->pieces().front();
        const std::weak_ptr<EquipmentAdronUIView> self =
            std::static_pointer_cast<EquipmentAdronUIView>(raw->shared_from_this());
        raw->showGuide(guidelinesLayer::createLayer(
            FIRST_PIECE_STEP, raw->shared_from_this(),
            [self, guid](Node*) {
                if (const auto view = self.lock())
                    view->itemInfoCallBack(guid);
            },
            button, true));
    });
    return view;
}

void EquipmentAdronUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("showArea", showArea);
    layout.member("pageNum", pageNum);
    layout.onTap("adornBackButton", &EquipmentAdronUIView::onBackButon);
    layout.onTap("leftDef", &EquipmentAdronUIView::onButtonDef);
    layout.onTap("rightAdd", &EquipmentAdronUIView::onButtonAdd);
}

void EquipmentAdronUIView::onDataUpdate(bool full)
{
    refreshBars(false);
    if (!full)
        return;
    log::debug("UpData adron");
    // The old grid goes before the checks below, so an early return does not leave outdated pieces
    // on screen.
    if (m_grid) {
        m_grid->removeFromParent(true);
        m_grid.reset();
    }
    DataPool* data = equip::pool();
    const SelfBagData* items = equip::bag();
    if (!data || !items || items->GetBagSize(EM_ITEM_CONTAINER_EQUIP) == 0)
        return;
    const int point = static_cast<int>(data->getSelectAdornPart());
    const ObjectHero* hero = data->GetSelectHero();
    std::vector<ItemEquip*> candidates;
    for (ItemEquip* piece : equip::bagPieces())
        if (!getContinue(piece, point, hero))
            candidates.push_back(piece);
    // Pieces that rank equal keep their bag order, which keeps the pages steady from one rebuild
    // to the next.
    std::stable_sort(candidates.begin(), candidates.end(), sortAdronEquip);
    std::vector<uint64_t> guids;
    for (const ItemEquip* piece : candidates)
        guids.push_back(piece->GetGuid());

    const Size window = kit::windowSize();
    // Lifted so that the four rows sit in the middle of the panel, clear of its rim and of the bar below.
    m_grid = EquipGrid::create({.columns = PER_PAGE_COLUMNS,
                                .rows = PER_PAGE_ROWS,
                                .size = {window.width, window.height * 0.52f},
                                .lift = window.height * 0.065f});
    m_grid->setPosition(window.width / 2, window.height * 0.365f);
    m_grid->setNamePrefix("adorn");
    // The grid belongs to the view and keeps the handler, so the handler refers back weakly to
    // avoid an ownership cycle.
    const std::weak_ptr<EquipmentAdronUIView> self = std::static_pointer_cast<EquipmentAdronUIView>(shared_from_this());
    m_grid->setTap([self](uint64_t guid, size_t, EquipBtn&) {
        if (const auto view = self.lock())
            view->itemInfoCallBack(guid);
    });
    m_grid->setMarks([](const ItemEquip& piece, size_t) { return EquipGrid::Marks{.worn = piece.isEquiped()}; });
    addChild(m_grid, 1);
    m_grid->setPieces(std::move(guids), data->m_adornPageNum);
    // The grid may settle on another page than the one asked for, and the next page turn must
    // count from the page that is shown.
    data->m_adornPageNum = m_grid->page();
    equip::setText(pageNum.get(), m_grid->pageLabel());
    // The message label is shown only when the grid drew no buttons, and hidden again as soon as
    // there are some.
    const bool drawn = !m_grid->buttons().empty();
    if (showArea) {
        showArea->setVisible(!drawn);
        if (!drawn)
            showArea->setString(kit::text(static_cast<int>(Text::NoEquipment)));
    }
    guidFUNC();
}

void EquipmentAdronUIView::onButtonDef(Node*)
{
    if (DataPool* data = equip::pool()) {
        // Going left from page 1 gives max(1, 0) and stays at 1.
        data->m_adornPageNum = std::max(1, data->m_adornPageNum - 1);
        onDataUpdate(true);
    }
}

void EquipmentAdronUIView::onButtonAdd(Node*)
{
    DataPool* data = equip::pool();
    if (!data)
        return;
    const int pages = m_grid ? m_grid->pageCount() : 1;
    // Going right from page 2 of 2 gives min(3, 2) and stays at 2.
    data->m_adornPageNum = std::min(data->m_adornPageNum + 1, pages);
    onDataUpdate(true);
}

void EquipmentAdronUIView::itemInfoCallBack(uint64_t guid)
{
    DataPool* data = equip::pool();
    ItemEquip* piece = equip::pieceOf(guid);
    if (!data || !piece)
        return;
    data->setItemEquip(piece);
    // An unworn piece keeps the picker as its origin. A worn one switches to the hero detail
    // origin, except in the tutorial step with a selected hero, where the wear request is sent and
    // the picker origin stays.
    mEquipInfo origin{FROM_PICKER};
    if (piece->isEquiped()) {
        const UI* owner = screen();
        const ObjectHero* hero = data->GetSelectHero();
        if (owner && owner->getTipId() == WEAR_AT_ONCE_STEP && hero) {
            const auto list = equipment::wearListFor(*hero, *piece);
            // The second argument holds a count of 1 for each entry of the list, so three items go
            // out with {1, 1, 1}.
            SendLogicPacket::UseItem(list, std::vector<int>(list.size(), 1), hero);
        } else {
            origin = mEquipInfo{FROM_HERO_DETAIL};
        }
    }
    // The origin is stored before either event is pushed, and this screen's close event goes out
    // ahead of the information screen's show event.
    data->setComfromWhere(origin);
    equip::push(GEME_EVENT_EQUIP_ADRON_CLOSE);
    equip::push(GAME_EVENT_EQUIP_INFO_SHOW);
}

void EquipmentAdronUIView::onBackButon(Node*)
{
    // The grid is taken down right away instead of waiting for the close event to be handled.
    if (m_grid) {
        m_grid->removeFromParent(true);
        m_grid.reset();
    }
    equip::push(GEME_EVENT_EQUIP_ADRON_CLOSE);
}

ScreenFactory equipmentPickerScreen()
{
    return screenOfClass<EquipmentAdronUI>();
}

} // namespace zelt
