/*
 * Checks the two item containers of the player's bag. Items are created and counted by the object
 * manager, while the bag holds plain pointers to them and writes container and position back into
 * each item it places. The last argument of the add and clear calls decides whether the item that
 * gives way is also destroyed. The size of a container has to be set before anything can be placed
 * in it.
 */
#include "model/SelfBagData.h"

#include "ModelRig.h"
#include "model/ObjectManager.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

constexpr int POTION = 12000001;

class SelfBagDataTest : public ::testing::Test {
protected:
    // Both references point into rig, so rig must stay declared before them.
    SelfBagDataTest() : objects(*rig.pool->getObjectManager()), bag(*rig.pool->getBagData()) {}

    Item* potion(uint64_t guid, uint32_t count)
    {
        Item* item = objects.CreateItem(POTION, guid);
        item->SetCount(count);
        return item;
    }

    testing::ModelRig rig;
    ObjectManager& objects;
    SelfBagData& bag;
};

TEST_F(SelfBagDataTest, GrowsButNeverShrinks)
{
    bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 40);
    // A smaller request is ignored, so 40 stays. Container value 2 is unknown: setting its size
    // does nothing and reading it gives 0.
    bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 30);
    bag.SetBagSize(static_cast<EM_ITEM_CONTAINER_TYPE>(2), 30);
    EXPECT_EQ(bag.GetBagSize(EM_ITEM_CONTAINER_EQUIP), 40u);
    EXPECT_EQ(bag.GetBagSize(EM_ITEM_CONTAINER_COMMON), 0u);
    EXPECT_EQ(bag.GetBagSize(static_cast<EM_ITEM_CONTAINER_TYPE>(2)), 0u);
}

TEST_F(SelfBagDataTest, RefusesSlotsOutsideTheBag)
{
    // Size 4 allows positions 0 to 3, which makes 4 the first one refused by every call below.
    bag.SetBagSize(EM_ITEM_CONTAINER_COMMON, 4);
    Item* item = potion(1, 1);
    EXPECT_FALSE(bag.AddItemToBag(4, EM_ITEM_CONTAINER_COMMON, item, 0));
    EXPECT_FALSE(bag.AddItemToBag(0, EM_ITEM_CONTAINER_INVALID, item, 0));
    EXPECT_FALSE(bag.DelItemFromBag(-1, EM_ITEM_CONTAINER_COMMON, 0));
    EXPECT_FALSE(bag.DelItemFromBag(4, EM_ITEM_CONTAINER_COMMON, 0));
    EXPECT_FALSE(bag.SwapItem(0, EM_ITEM_CONTAINER_COMMON, 4, EM_ITEM_CONTAINER_COMMON));
    EXPECT_EQ(bag.getItem(4, EM_ITEM_CONTAINER_COMMON), nullptr);
    // A refused add must not touch the item, or the item would claim a place that it does not
    // have.
    EXPECT_EQ(item->GetItemVectorType(), EM_ITEM_CONTAINER_INVALID);
}

TEST_F(SelfBagDataTest, SwapsIntoAnEmptySlotAndTellsTheItems)
{
    bag.SetBagSize(EM_ITEM_CONTAINER_COMMON, 6);
    bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 2);
    Item* item = potion(1, 1);
    ASSERT_TRUE(bag.AddItemToBag(3, EM_ITEM_CONTAINER_COMMON, item, 0));
    EXPECT_EQ(item->GetItemVectorPos(), 3u);
    // The target is empty, so the swap amounts to a move: slot 3 becomes null and the item's own
    // position follows to 5.
    ASSERT_TRUE(bag.SwapItem(3, EM_ITEM_CONTAINER_COMMON, 5, EM_ITEM_CONTAINER_COMMON));
    EXPECT_EQ(bag.getItem(3, EM_ITEM_CONTAINER_COMMON), nullptr);
    EXPECT_EQ(bag.getItem(5, EM_ITEM_CONTAINER_COMMON), item);
    EXPECT_EQ(item->GetItemVectorPos(), 5u);
    // Across containers both the type and the position stored in the item have to change.
    ASSERT_TRUE(bag.SwapItem(5, EM_ITEM_CONTAINER_COMMON, 1, EM_ITEM_CONTAINER_EQUIP));
    EXPECT_EQ(item->GetItemVectorType(), EM_ITEM_CONTAINER_EQUIP);
    EXPECT_EQ(item->GetItemVectorPos(), 1u);
}

TEST_F(SelfBagDataTest, CountsStacksInBothContainers)
{
    bag.SetBagSize(EM_ITEM_CONTAINER_COMMON, 3);
    bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 3);
    bag.AddItemToBag(0, EM_ITEM_CONTAINER_COMMON, potion(1, 5), 0);
    bag.AddItemToBag(2, EM_ITEM_CONTAINER_EQUIP, potion(2, 7), 0);
    // Adds up stack counts and not slots: 5 in one container and 7 in the other make 12.
    EXPECT_EQ(bag.getItemNumByTableId(POTION), 12);
    EXPECT_EQ(bag.getItemNumByTableId(POTION + 1), 0);
}

TEST_F(SelfBagDataTest, DestroysWhatItIsToldToAndForgetsWhatOthersDestroy)
{
    bag.SetBagSize(EM_ITEM_CONTAINER_COMMON, 3);
    Item* first = potion(1, 1);
    Item* second = potion(2, 1);
    bag.AddItemToBag(0, EM_ITEM_CONTAINER_COMMON, first, 0);
    const size_t before = objects.itemCount();
    // The 1 asks for the displaced item to be destroyed, so the manager's count falls by one.
    bag.AddItemToBag(0, EM_ITEM_CONTAINER_COMMON, second, 1);
    EXPECT_EQ(objects.itemCount(), before - 1);
    EXPECT_EQ(bag.getItem(0, EM_ITEM_CONTAINER_COMMON), second);

    bag.AddItemToBag(1, EM_ITEM_CONTAINER_COMMON, second, 0); // the same item in two slots
    // The manager destroys the item without the bag being asked. Each slot that holds it must be
    // emptied, not just the first match, or the bag would still hand out a destroyed item.
    objects.DestroyItem(second);
    EXPECT_EQ(bag.getItem(0, EM_ITEM_CONTAINER_COMMON), nullptr);
    EXPECT_EQ(bag.getItem(1, EM_ITEM_CONTAINER_COMMON), nullptr);

    bag.AddItemToBag(2, EM_ITEM_CONTAINER_COMMON, potion(3, 1), 0);
    bag.ClearBag(EM_ITEM_CONTAINER_COMMON, 1);
    EXPECT_EQ(bag.GetBagSize(EM_ITEM_CONTAINER_COMMON), 3u);
    // Counted from before: first and second are gone, the third potion was added, and clearing
    // destroyed it, which gives two fewer. The size stays 3 because clearing empties slots and
    // does not remove them.
    EXPECT_EQ(objects.itemCount(), before - 2);
}

} // namespace
} // namespace zelt
