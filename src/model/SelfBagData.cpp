/*
 * Maps the server's bag slots to item pointers in two containers, without owning the items.
 * `SetBagSize` has to create the slots before `AddItemToBag` can fill them, and adding or swapping
 * also writes the slot and container back into the item. Methods that take a destroy flag empty
 * the slot and, if it is set, hand the item to the object manager for destruction.
 */
#include "model/SelfBagData.h"

#include "base/Saturate.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"

#include <algorithm>

namespace zelt {

void SelfBagData::Initial()
{
    // This removes the slots too, so the size is 0 and adding fails until `SetBagSize` runs again.
    for (auto& container : m_containers)
        container.clear();
}

std::vector<Item*>* SelfBagData::slots(EM_ITEM_CONTAINER_TYPE container)
{
    return container >= 0 && container < CONTAINERS ? &m_containers[static_cast<size_t>(container)] : nullptr;
}

const std::vector<Item*>* SelfBagData::slots(EM_ITEM_CONTAINER_TYPE container) const
{
    return container >= 0 && container < CONTAINERS ? &m_containers[static_cast<size_t>(container)] : nullptr;
}

Item** SelfBagData::slot(unsigned index, EM_ITEM_CONTAINER_TYPE container)
{
    std::vector<Item*>* list = slots(container);
    // The pointer leads into the vector, so it must not be kept across a `SetBagSize` that grows
    // the container.
    return list && index < list->size() ? &(*list)[index] : nullptr;
}

void SelfBagData::destroy(Item* item)
{
    const DataPool* pool = DataPool::GetSingleton();
    if (item && pool && pool->getObjectManager())
        pool->getObjectManager()->DestroyItem(item);
}

unsigned SelfBagData::GetBagSize(EM_ITEM_CONTAINER_TYPE container) const
{
    const std::vector<Item*>* list = slots(container);
    return list ? static_cast<unsigned>(list->size()) : 0;
}

void SelfBagData::SetBagSize(EM_ITEM_CONTAINER_TYPE container, unsigned size)
{
    if (std::vector<Item*>* list = slots(container); list && list->size() < size)
        list->resize(size, nullptr);
}

Item* SelfBagData::getItem(unsigned index, EM_ITEM_CONTAINER_TYPE container) const
{
    const std::vector<Item*>* list = slots(container);
    return list && index < list->size() ? (*list)[index] : nullptr;
}

bool SelfBagData::AddItemToBag(unsigned index, EM_ITEM_CONTAINER_TYPE container, Item* item, int destroyOld)
{
    Item** target = slot(index, container);
    if (!target)
        return false;
    // Adding the item a slot already holds must not destroy it, hence the comparison. Without
    // `destroyOld` the old item only loses its slot.
    if (destroyOld && *target != item) {
        Item* old = *target;
        *target = nullptr;
        destroy(old);
    }
    *target = item;
    if (item) {
        item->SetItemVectorPos(index);
        item->SetItemVectorType(container);
    }
    return true;
}

bool SelfBagData::DelItemFromBag(int index, EM_ITEM_CONTAINER_TYPE container, int destroyItem)
{
    if (index < 0)
        return false;
    Item** target = slot(static_cast<unsigned>(index), container);
    if (!target)
        return false;
    Item* old = *target;
    *target = nullptr;
    if (destroyItem)
        destroy(old);
    return true;
}

void SelfBagData::ClearBag(EM_ITEM_CONTAINER_TYPE container, int destroyItems)
{
    std::vector<Item*>* list = slots(container);
    if (!list)
        return;
    // The slots themselves stay, so the bag size is unchanged.
    for (Item*& item : *list) {
        Item* old = item;
        item = nullptr;
        if (destroyItems)
            destroy(old);
    }
}

bool SelfBagData::SwapItem(unsigned slotA, EM_ITEM_CONTAINER_TYPE containerA, unsigned slotB,
                           EM_ITEM_CONTAINER_TYPE containerB)
{
    Item** a = slot(slotA, containerA);
    Item** b = slot(slotB, containerB);
    if (!a || !b)
        return false;
    std::swap(*a, *b);
    // After the swap `*b` holds what was in slot A, so it takes the position of slot B. An empty
    // slot has no item to update, which makes this a plain move.
    if (*b) {
        (*b)->SetItemVectorPos(slotB);
        (*b)->SetItemVectorType(containerB);
    }
    if (*a) {
        (*a)->SetItemVectorPos(slotA);
        (*a)->SetItemVectorType(containerA);
    }
    return true;
}

int SelfBagData::getItemNumByTableId(int tableId) const
{
    int count = 0;
    for (const auto& container : m_containers)
        for (const Item* item : container)
            if (item && item->GetTableID() == tableId)
                count = saturatingAdd(count, clampedCast<int>(item->GetCount()));
    // The sum stops at the limits of int instead of overflowing.
    return count;
}

void SelfBagData::forget(const Item* item)
{
    for (auto& container : m_containers)
        std::ranges::replace(container, item, static_cast<Item*>(nullptr));
}

} // namespace zelt
