#pragma once

#include "tables/rows/EquipManufacture.h"

#include <optional>
#include <vector>

namespace zelt {

class Item;
class ItemEquip;

/// One material line of a recipe.
struct stMaterialItem {
    Item* item = nullptr; ///< the material's display item, not owned
    int needed = 0;
    /// The bag holds enough, after the lines before it that need the same material.
    bool enough = false;
    int owned = 0; ///< the whole count in the bag
};

/// True for an item of one table id.
struct TableIdEqual {
    int tableId;
    bool operator()(const Item* item) const;
};

/// A cache of display items made for table ids, at most one each, destroyed through the object manager.
class DisplayItems {
public:
    /// The cached item of the id, else a new one; null when no item can be made of the id.
    Item* get(int tableId);
    Item* find(int tableId) const;
    void release();
    void forget(const Item* item);

private:
    std::vector<Item*> m_items;
};

/// Answers the questions of equipment manufacture from the recipe tables.
class EquipMaker {
public:
    EquipMaker() = delete;

    /// The recipe that makes the item; -1 for none.
    static int __FindEquipWithId(int tableId);
    /// The first recipe that takes the item as a material; -1 for none.
    static int __FindEquipWithMaterialId(int tableId);
    /// The id itself when something leads on from it; -1 otherwise.
    static int __FindProductEquipWithId(int tableId);
    static std::optional<EquipManufactureTable> getProductTableData(int tableId);
    static Item* _FindItemByTableID(int tableId);

    /// The material lines of the recipe that makes `product`, and its wood cost.
    static void getMaterial(const Item* product, std::vector<stMaterialItem>& out, int& cost);
    /// The display items of what `item` leads to.
    static void getProduct(const Item* item, std::vector<Item*>& out);
    /// The bag equipment that can start a recipe, one per table id.
    static void getIronsmithEquip(std::vector<ItemEquip*>& out);

    static void Release();
    static void forget(const Item* item);

private:
    static DisplayItems sm_items;
};

} // namespace zelt
