/*
 * Checks that each shop lists the usable rows of its table, in table order and with their prices,
 * and that unknown shops and positions give an empty answer.
 */
#include "model/ShopData.h"

#include "ModelRig.h"
#include "model/Item.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

TEST(ShopDataTest, ListsTheOfferedRowsInOrderWithTheirPrices)
{
    // Column 2 names the item and column 5 is the price reported: the first row gives 30, not the
    // 20 in column 6. The row with item -1 is not offered.
    const TableText offers{"Shopnew.tab",
                           7,
                           {},
                           {{{0, "1"}, {2, "12000001"}, {5, "30"}, {6, "20"}},
                            {{0, "2"}, {2, "-1"}, {5, "99"}},
                            {{0, "3"}, {2, "10000001"}, {5, "500"}, {6, "450"}},
                            {{0, "4"}, {2, "77"}, {5, "1"}}}}; // no item class: skipped
    testing::ModelRig rig{{offers}};
    const ShopData& shop = *rig.pool->getShopData();
    ASSERT_EQ(shop.GetShopSize(EM_SHOP_NEW), 2u);
    EXPECT_EQ(shop.getItem(EM_SHOP_NEW, 0)->GetTableID(), 12000001);
    EXPECT_EQ(shop.getItem(EM_SHOP_NEW, 0)->GetPrice(), 30);
    // Positions count only the rows kept, so table row 3 is found at index 1.
    EXPECT_EQ(shop.getItem(EM_SHOP_NEW, 1)->GetTableID(), 10000001);
    EXPECT_EQ(shop.getItem(EM_SHOP_NEW, 2), nullptr);
    EXPECT_EQ(shop.GetShopSize(EM_SHOP_PRESTIGE), 0u); // its table has no rows
    EXPECT_EQ(shop.getItem(EM_SHOP_PRESTIGE, 0), nullptr);
    EXPECT_EQ(shop.GetShopSize(static_cast<EM_SHOP_IDTYPE>(9)), 0u);
}

} // namespace
} // namespace zelt
