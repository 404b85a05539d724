/*
 * Builds one altar per sacrifice row and turns the item ids of an altar's cost and awards into
 * names through the object manager.
 */
#include "model/HeroAltarData.h"

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/SacrificeAward.h"

namespace zelt {
namespace {

/// The name of an item table id; false without a row.
bool itemName(int id, std::string& name)
{
    const DataPool* pool = DataPool::GetSingleton();
    if (!pool || !pool->getObjectManager())
        return false;
    // The lookup fills these three as well; only the name is used here.
    std::string color;
    std::string icon;
    int level = 0;
    return pool->getObjectManager()->getItemInfoById(id, name, color, icon, level);
}

} // namespace

void HeroAltarData::Initial()
{
    // Emptied first so that a repeated call does not double the altars.
    m_altars.clear();
    for (const SacrificeTable row : rowsOf<SacrificeTable>())
        m_altars.emplace_back(row);
}

std::string HeroAltar::getCostItemName() const
{
    std::string name;
    return itemName(getCostItem(), name) ? name : "";
}

std::vector<std::string> HeroAltar::getAwardItems(bool alternative) const
{
    std::vector<std::string> names;
    // The altar's row stores a line position in the award table, not an id, hence rowAt.
    const auto awards = rowAt<SacrificeAwardTable>(alternative ? m_row.alternativeAwardLine() : m_row.awardLine());
    if (!awards)
        return names;
    // Ids without a name are skipped, so positions in the result need not match those in the
    // lists.
    for (int list = 0; list < SacrificeAwardTable::LISTS; ++list)
        for (const int id : awards->items(list))
            if (std::string name; itemName(id, name))
                names.push_back(name);
    return names;
}

} // namespace zelt
