/*
 * Lays out one page of equipment buttons from a list of GUIDs. setPieces and showPage both end in
 * build, which drops the old buttons and makes new ones from a fresh lookup, so a changed piece
 * shows its new state after the next build. The marks callback is asked during build and has to be
 * set before it, while the tap callback is read at the moment of a tap and can be set or replaced
 * later.
 */
#include "ui/EquipGrid.h"

#include "model/DataPool.h"
#include "model/EquipmentRules.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"

namespace zelt {

std::shared_ptr<EquipGrid> EquipGrid::create(const Shape& shape)
{
    auto grid = std::make_shared<EquipGrid>();
    grid->m_shape = shape;
    grid->setAnchorPoint({0.5f, 0.5f});
    grid->setContentSize(shape.size);
    return grid;
}

ItemEquip* EquipGrid::lookUp(uint64_t guid)
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    return objects ? dynamic_cast<ItemEquip*>(objects->FindItem(guid)) : nullptr;
}

int EquipGrid::pageCount() const
{
    return equipment::pageCount(m_guids.size(), perPage());
}

std::string EquipGrid::pageLabel() const
{
    return std::to_string(m_page) + "/" + std::to_string(pageCount());
}

void EquipGrid::setPieces(std::vector<uint64_t> guids, int page)
{
    // The list is stored first because showPage derives the page count, and so the clamping, from
    // it.
    m_guids = std::move(guids);
    showPage(page);
}

void EquipGrid::showPage(int page)
{
    m_page = equipment::clampPage(page, pageCount());
    build();
}

void EquipGrid::build()
{
    for (const auto& button : m_buttons)
        button->removeFromParent(true);
    m_buttons.clear();
    const float cellWidth = m_shape.size.width / static_cast<float>(m_shape.columns);
    const float cellHeight = m_shape.size.height / static_cast<float>(m_shape.rows);
    // Pages count from 1: page 3 of a 5 by 4 grid starts at index 40 and stops before 60.
    const size_t first = static_cast<size_t>(m_page - 1) * static_cast<size_t>(perPage());
    // The grid owns the buttons and they own the tap callback, so a strong pointer in it would
    // keep the grid alive for good.
    const std::weak_ptr<EquipGrid> self = std::static_pointer_cast<EquipGrid>(shared_from_this());
    int cell = 0;
    for (size_t index = first; index < m_guids.size() && index < first + static_cast<size_t>(perPage()); ++index) {
        const uint64_t guid = m_guids[index];
        const ItemEquip* piece = lookUp(guid);
        // A skipped piece does not advance `cell`, so later buttons close the gap, while `index`
        // remains the place in the whole list.
        if (!piece)
            continue;
        const EquipTable* row = piece->getTableData();
        auto button = EquipBtn::createInst(row ? row->quality() : 0, piece->GetIcon(), piece->GetCompletionLvl());
        if (!button)
            continue;
        // Cell 7 of 5 columns is column 2, row 1: its centre lies 2.5 cell widths from the left
        // and 1.5 cell heights below the top, before the lift.
        button->setPosition(cellWidth * (static_cast<float>(cell % m_shape.columns) + 0.5f),
                            m_shape.size.height - cellHeight * (static_cast<float>(cell / m_shape.columns) + 0.5f) +
                                m_shape.lift);
        button->setName(m_prefix + "-" + std::to_string(cell));
        const Marks marks = m_marks ? m_marks(*piece, index) : Marks{};
        if (marks.worn)
            button->addAdornImg();
        if (marks.tickable) {
            button->addChoiceImg();
            button->showChoiceImg(marks.ticked);
        }
        button->addStrengLevel(piece->GetStart());
        button->setSelector([self, guid, index](EquipBtn& sender) {
            if (const auto grid = self.lock(); grid && grid->m_tap)
                grid->m_tap(guid, index, sender);
        });
        addChild(button, 1);
        m_buttons.push_back(std::move(button));
        ++cell;
    }
}

} // namespace zelt
