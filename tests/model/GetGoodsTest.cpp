/*
 * Checks the list of gained items, which adds up amounts by table id and hands out entries by
 * index. It also checks that an entry outlives its item: once the object is destroyed the pointer
 * is null but the table id can still be read.
 */
#include "model/GetGoods.h"

#include "ModelRig.h"
#include "model/ObjectManager.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

constexpr int POTION = 12000001;
constexpr int SWORD = 10000001;

TEST(GetGoodsTest, MergesEntriesOfOneTableId)
{
    testing::ModelRig rig;
    ObjectManager& objects = *rig.pool->getObjectManager();
    // Two separate objects with one table id: the merged entry keeps the first object and counts 2
    // + 3 = 5.
    Item* potion = objects.CreateItem(POTION, 1);
    Item* morePotion = objects.CreateItem(POTION, 2);
    Item* sword = objects.CreateItem(SWORD, 3);

    GetGoods goods;
    goods.addResolveItem(potion, 2, EM_ITEM_CONTAINER_COMMON);
    goods.addResolveItem(morePotion, 3, EM_ITEM_CONTAINER_COMMON);
    goods.addResolveItem(sword, 0, EM_ITEM_CONTAINER_EQUIP);
    // After the amounts 0 and -1 the sword still has one entry, and its count is 0, not -1.
    goods.addResolveItem(sword, -1, EM_ITEM_CONTAINER_EQUIP);
    ASSERT_EQ(goods.getItemNum(), 2);
    const mResolveItem first = goods.getResolveItem(0);
    EXPECT_EQ(first.item, potion);
    EXPECT_EQ(first.count, 5);
    EXPECT_EQ(first.tableId, POTION);
    EXPECT_EQ(goods.getResolveItem(1).count, 0);
    EXPECT_EQ(goods.getResolveItem(1).container, EM_ITEM_CONTAINER_EQUIP);

    // The indexes just outside the two entries give an empty value instead of failing.
    for (const int outside : {-1, 2}) {
        const mResolveItem empty = goods.getResolveItem(outside);
        EXPECT_EQ(empty.item, nullptr);
        EXPECT_EQ(empty.container, EM_ITEM_CONTAINER_INVALID);
        EXPECT_EQ(empty.count, 0);
        EXPECT_EQ(empty.tableId, -1);
    }
}

TEST(GetGoodsTest, ForgetsADestroyedItemButKeepsItsEntry)
{
    testing::ModelRig rig;
    ObjectManager& objects = *rig.pool->getObjectManager();
    Item* potion = objects.CreateItem(POTION, 1);
    auto goods = std::make_unique<GetGoods>();
    goods->setGold(70);
    goods->addResolveItem(potion, 2, EM_ITEM_CONTAINER_COMMON);
    // Taken before the move, which leaves `goods` null. The pool owns the list from then on, so
    // this pointer is valid only while the pool keeps it.
    GetGoods* held = goods.get();
    rig.pool->setGetGoods(std::move(goods));

    objects.DestroyItem(potion);
    EXPECT_EQ(held->getResolveItem(0).item, nullptr);
    EXPECT_EQ(held->getResolveItem(0).tableId, POTION);

    // Drops the entries but not the gold; index 0 is now outside the list and reads as -1.
    held->Release();
    EXPECT_EQ(held->getResolveItem(0).tableId, -1);
    EXPECT_EQ(held->getGold(), 70);
}

} // namespace
} // namespace zelt
