#pragma once

#include "model/Item.h"

#include <array>
#include <vector>

namespace zelt {

/// The player's bag: a container of common items and one of equipment, in the server's slots. The items belong to
/// the object manager; a slot holds one or nothing.
class SelfBagData {
public:
    static constexpr int CONTAINERS = 2;

    /// Empties both containers; their items stay with the object manager.
    void Initial();

    unsigned GetBagSize(EM_ITEM_CONTAINER_TYPE container) const;
    /// Grows the container to `size` empty slots; it never shrinks.
    void SetBagSize(EM_ITEM_CONTAINER_TYPE container, unsigned size);
    Item* getItem(unsigned slot, EM_ITEM_CONTAINER_TYPE container) const;
    /// False for a slot or container outside the bag.
    bool AddItemToBag(unsigned slot, EM_ITEM_CONTAINER_TYPE container, Item* item, int destroyOld);
    bool DelItemFromBag(int slot, EM_ITEM_CONTAINER_TYPE container, int destroy);
    void ClearBag(EM_ITEM_CONTAINER_TYPE container, int destroy);
    bool SwapItem(unsigned slotA, EM_ITEM_CONTAINER_TYPE containerA, unsigned slotB, EM_ITEM_CONTAINER_TYPE containerB);
    /// The count of that table id over both containers.
    int getItemNumByTableId(int tableId) const;
    /// Empties the slots that hold an item about to be destroyed.
    void forget(const Item* item);

private:
    std::vector<Item*>* slots(EM_ITEM_CONTAINER_TYPE container);
    const std::vector<Item*>* slots(EM_ITEM_CONTAINER_TYPE container) const;
    Item** slot(unsigned index, EM_ITEM_CONTAINER_TYPE container);
    static void destroy(Item* item);

    std::array<std::vector<Item*>, CONTAINERS> m_containers;
};

} // namespace zelt
