#pragma once

#include <map>
#include <vector>

namespace zelt {

class Item;

/// The shops whose goods come from a table. A number, as the request senders take it.
using EM_SHOP_IDTYPE = int;
inline constexpr EM_SHOP_IDTYPE EM_SHOP_NEW = 1;
inline constexpr EM_SHOP_IDTYPE EM_SHOP_PRESTIGE = 2;

/// The goods of the table-driven shops, as display items priced from their tables. The items belong to the object
/// manager.
class ShopData {
public:
    /// Builds each shop whose table is loaded.
    void Initial();

    unsigned GetShopSize(EM_SHOP_IDTYPE shop) const;
    Item* getItem(EM_SHOP_IDTYPE shop, unsigned index) const;
    /// Empties the places of an item about to be destroyed.
    void forget(const Item* item);

private:
    template <class Offer>
    void build(EM_SHOP_IDTYPE shop);

    std::map<EM_SHOP_IDTYPE, std::vector<Item*>> m_shops;
};

} // namespace zelt
