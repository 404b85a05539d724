/*
 * Answers manufacture questions from the recipe and guide tables: which recipe makes or takes an
 * item, what it needs and what it leads to. The list queries resolve a table id to a row key, with
 * -1 for none, then load that row. Materials and products are handed out as display items from the
 * one cache sm_items, so callers must not keep those pointers past Release. The bag and the object
 * manager are looked up through DataPool on each use, and without them the answers shrink to zero
 * counts and empty lists.
 */
#include "model/EquipMaker.h"

#include "model/DataPool.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/SelfBagData.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/EquipGuide.h"

#include <algorithm>

namespace zelt {

DisplayItems EquipMaker::sm_items;

namespace {

ObjectManager* objects()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getObjectManager() : nullptr;
}

int bagCount(int tableId)
{
    const DataPool* pool = DataPool::GetSingleton();
    const SelfBagData* bag = pool ? pool->getBagData() : nullptr;
    return bag ? bag->getItemNumByTableId(tableId) : 0;
}

} // namespace

bool TableIdEqual::operator()(const Item* item) const
{
    return item && item->GetTableID() == tableId;
}

Item* DisplayItems::find(int tableId) const
{
    const auto found = std::ranges::find_if(m_items, TableIdEqual{tableId});
    return found == m_items.end() ? nullptr : *found;
}

Item* DisplayItems::get(int tableId)
{
    if (Item* cached = find(tableId))
        return cached;
    ObjectManager* manager = objects();
    Item* made = manager ? manager->CreateItem(tableId, NO_GUID) : nullptr;
    // Only an item that was really made enters the cache, so an id that failed is tried again on
    // the next call.
    if (made) {
        made->SetVirtual(true);
        m_items.push_back(made);
    }
    return made;
}

void DisplayItems::release()
{
    // The list is moved to a local first, so a forget() that arrives while DestroyItem runs erases
    // from the emptied m_items and cannot disturb this loop. The object manager must still exist
    // at this point, since the items are destroyed through it.
    std::vector<Item*> items;
    items.swap(m_items);
    if (ObjectManager* manager = objects())
        for (Item* item : items)
            manager->DestroyItem(item);
}

void DisplayItems::forget(const Item* item)
{
    std::erase(m_items, item);
}

int EquipMaker::__FindEquipWithId(int tableId)
{
    const auto recipe = getProductTableData(tableId);
    return recipe ? recipe->id() : -1;
}

int EquipMaker::__FindEquipWithMaterialId(int tableId)
{
    // Unused material slots hold -1, so pass a real table id: -1 would match the first row that
    // has a free slot.
    const auto recipe = findFirstRow<EquipManufactureTable>([tableId](const EquipManufactureTable& row) {
        for (int slot = 0; slot < EquipManufactureTable::SLOTS; ++slot)
            if (row.material(slot) == tableId)
                return true;
        return false;
    });
    return recipe ? recipe->id() : -1;
}

int EquipMaker::__FindProductEquipWithId(int tableId)
{
    // Guide rows are keyed by the item's own table id, which is why a hit returns tableId and
    // getProduct can use it as the row key.
    const auto guide =
        findFirstRow<EquipGuideTable>([tableId](const EquipGuideTable& row) { return row.id() == tableId; });
    return guide ? tableId : -1;
}

std::optional<EquipManufactureTable> EquipMaker::getProductTableData(int tableId)
{
    return findFirstRow<EquipManufactureTable>(
        [tableId](const EquipManufactureTable& row) { return row.product() == tableId; });
}

Item* EquipMaker::_FindItemByTableID(int tableId)
{
    return sm_items.find(tableId);
}

void EquipMaker::getMaterial(const Item* product, std::vector<stMaterialItem>& out, int& cost)
{
    out.clear();
    cost = 0;
    if (!product)
        return;
    const int recipeId = __FindEquipWithId(product->GetTableID());
    if (recipeId == -1)
        return;
    const auto recipe = findRow<EquipManufactureTable>(recipeId);
    if (!recipe)
        return;
    // A negative wood cost in the table counts as free.
    cost = std::max(recipe->woodCost(), 0);
    for (int slot = 0; slot < EquipManufactureTable::SLOTS; ++slot) {
        const int material = recipe->material(slot);
        if (material == -1)
            continue;
        // A material whose display item cannot be made is left out, so `out` may hold fewer lines
        // than the recipe has used slots.
        Item* item = sm_items.get(material);
        if (!item)
            continue;
        stMaterialItem line;
        line.item = item;
        line.needed = recipe->materialCount(slot);
        line.owned = bagCount(material);
        // Earlier lines of the same material take their share first.
        int available = line.owned;
        for (const stMaterialItem& earlier : out)
            if (earlier.item->GetTableID() == material)
                available -= earlier.needed;
        // With 5 owned and two lines that need 3 each, the first sees 5 available and is enough;
        // the second sees 5 - 3 = 2 and is not, though both report 5 owned.
        line.enough = available >= line.needed;
        out.push_back(line);
    }
}

void EquipMaker::getProduct(const Item* item, std::vector<Item*>& out)
{
    out.clear();
    if (!item)
        return;
    const int key = __FindProductEquipWithId(item->GetTableID());
    if (key == -1)
        return;
    const auto guide = findRow<EquipGuideTable>(key);
    if (!guide)
        return;
    for (int index = 0; index < EquipGuideTable::PRODUCTS; ++index)
        if (const int id = guide->product(index); id != -1)
            if (Item* made = sm_items.get(id))
                out.push_back(made);
}

void EquipMaker::getIronsmithEquip(std::vector<ItemEquip*>& out)
{
    out.clear();
    const DataPool* pool = DataPool::GetSingleton();
    const SelfBagData* bag = pool ? pool->getBagData() : nullptr;
    if (!bag)
        return;
    for (unsigned slot = 0; slot < bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP); ++slot) {
        auto* equip = dynamic_cast<ItemEquip*>(bag->getItem(slot, EM_ITEM_CONTAINER_EQUIP));
        // The cast gives null for a null entry as well as for an item of another kind, so one test
        // covers both.
        if (!equip || !equip->CanLevelUp())
            continue;
        // Just the first recipe that takes the piece is looked at; its fromBag() decides whether
        // the piece is listed.
        const int recipeId = __FindEquipWithMaterialId(equip->GetTableID());
        if (recipeId == -1)
            continue;
        const auto recipe = findRow<EquipManufactureTable>(recipeId);
        if (!recipe || recipe->fromBag() == 0)
            continue;
        // The first piece in slot order stands for its table id. These are the bag's own pieces,
        // not display items from the cache.
        if (std::ranges::none_of(out, TableIdEqual{equip->GetTableID()}))
            out.push_back(equip);
    }
}

void EquipMaker::Release()
{
    sm_items.release();
}
void EquipMaker::forget(const Item* item)
{
    sm_items.forget(item);
}

} // namespace zelt
