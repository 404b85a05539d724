/*
 * Tests EquipMaker's lookups in the recipe and guide tables, the material list it builds for an
 * item, and its choice of equipment from the bag. The three tables below describe one small chain:
 * ore and coal make a blade, and a sword makes a greatsword. getMaterial compares a recipe with
 * the common bag and fills its lines with display items that EquipMaker makes and keeps. Those
 * live until EquipMaker::Release, so pointers taken from the lines must not be used after it.
 */
#include "model/EquipMaker.h"

#include "ModelRig.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/SelfBagData.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

constexpr int ORE = 12000001;
constexpr int COAL = 12000002;
constexpr int SWORD = 10000001;      // a material that can start a recipe from the bag
constexpr int BLADE = 10000002;      // made of ore and coal
constexpr int GREATSWORD = 10000003; // made from the sword

// Recipe 1 asks for ore twice, 3 and 3, and then for 1 coal. Its third material is -1 although the
// fourth is set, so an unused place must be skipped and must not end the list. Recipe 2 needs one
// sword and 50 wood.
TableText recipes()
{
    // id . product (material count) x5 wood fromBag
    return {"EquipManufacture.tab",
            15,
            {},
            {{{0, "1"},
              {2, std::to_string(BLADE)},
              {3, std::to_string(ORE)},
              {4, "3"},
              {5, std::to_string(ORE)},
              {6, "3"},
              {7, "-1"},
              {9, std::to_string(COAL)},
              {10, "1"},
              {11, "-1"},
              {13, "-1"}},
             {{0, "2"},
              {2, std::to_string(GREATSWORD)},
              {3, std::to_string(SWORD)},
              {4, "1"},
              {5, "-1"},
              {7, "-1"},
              {9, "-1"},
              {11, "-1"},
              {13, "50"},
              {14, "1"}}}};
}

// Column 35 is what sets the three apart: the sword has 1 and can be levelled up, the other two
// have -1 and cannot.
TableText equipment()
{
    return {"Equip.tab",
            45,
            {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}},
            {{{0, std::to_string(SWORD)}, {1, "Sword"}, {35, "1"}},
             {{0, std::to_string(BLADE)}, {1, "Blade"}, {35, "-1"}},
             {{0, std::to_string(GREATSWORD)}, {1, "Greatsword"}, {35, "-1"}}}};
}

// The greatsword stands in the first product column and the blade after a run of -1, so a reader
// has to go past the gaps to find both.
TableText guide()
{
    return {"EquipGuide.tab",
            9,
            {},
            {{{0, std::to_string(SWORD)},
              {1, std::to_string(GREATSWORD)},
              {2, "-1"},
              {3, "-1"},
              {4, "-1"},
              {5, "-1"},
              {6, "-1"},
              {7, std::to_string(BLADE)},
              {8, "-1"}}}};
}

class EquipMakerTest : public ::testing::Test {
protected:
    // The references are bound from the rig, which works because the rig is declared above them
    // and members are initialised in order of declaration. The bags get four slots here because
    // own puts items into slots 0 to 3.
    EquipMakerTest() : objects(*rig.pool->getObjectManager()), bag(*rig.pool->getBagData())
    {
        bag.SetBagSize(EM_ITEM_CONTAINER_COMMON, 4);
        bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 4);
    }

    // Puts a real item, not a display one, into the bag. Each call takes a new guid, from 101
    // upwards, so two items of one table id remain separate objects.
    Item* own(int tableId, uint32_t count, unsigned slot, EM_ITEM_CONTAINER_TYPE container)
    {
        Item* item = objects.CreateItem(tableId, ++guid);
        item->SetCount(count);
        bag.AddItemToBag(slot, container, item, 0);
        return item;
    }

    testing::ModelRig rig{{recipes(), equipment(), guide()}};
    ObjectManager& objects;
    SelfBagData& bag;
    uint64_t guid = 100;
};

TEST_F(EquipMakerTest, FindsRecipesByProductAndByMaterial)
{
    // The result is the id of the recipe row, or -1 if no recipe makes the item.
    EXPECT_EQ(EquipMaker::__FindEquipWithId(BLADE), 1);
    EXPECT_EQ(EquipMaker::__FindEquipWithId(ORE), -1);
    EXPECT_EQ(EquipMaker::__FindEquipWithMaterialId(COAL), 1);
    EXPECT_EQ(EquipMaker::__FindEquipWithMaterialId(SWORD), 2);
    EXPECT_EQ(EquipMaker::__FindEquipWithMaterialId(BLADE), -1);
    // This lookup uses the guide table and returns the key of the row, so the sword gives its own
    // id and the blade, which has no row, gives -1.
    EXPECT_EQ(EquipMaker::__FindProductEquipWithId(SWORD), SWORD);
    EXPECT_EQ(EquipMaker::__FindProductEquipWithId(BLADE), -1);
}

TEST_F(EquipMakerTest, ALaterLineOfTheSameMaterialCountsWhatTheEarlierOneTakes)
{
    // The first line takes 3 of the 5 ore and leaves 2, which is short of the 3 that the second
    // line needs. Both lines still show 5 as owned, since that figure is what the bag holds and
    // not what is left.
    own(ORE, 5, 0, EM_ITEM_CONTAINER_COMMON);
    std::vector<stMaterialItem> lines;
    // Starts at 7 so that a cost left unwritten would show up.
    int cost = 7;
    EquipMaker::getMaterial(objects.FindFakeItem(BLADE), lines, cost);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(cost, 0); // the recipe's -1
    EXPECT_TRUE(lines[0].enough);
    EXPECT_FALSE(lines[1].enough);
    EXPECT_EQ(lines[0].owned, 5);
    EXPECT_EQ(lines[1].owned, 5);
    EXPECT_EQ(lines[0].item, lines[1].item); // one display item for the id
    EXPECT_EQ(lines[2].item->GetTableID(), COAL);
    EXPECT_FALSE(lines[2].enough);

    // No recipe makes the sword, so the lines of the previous call must be cleared and the cost
    // set to 0.
    EquipMaker::getMaterial(objects.FindFakeItem(SWORD), lines, cost);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(cost, 0);
    EquipMaker::getMaterial(objects.FindFakeItem(GREATSWORD), lines, cost);
    EXPECT_EQ(cost, 50);
}

TEST_F(EquipMakerTest, ListsWhatAnItemLeadsTo)
{
    // The null entry shows that getProduct clears the vector before filling it.
    std::vector<Item*> products{nullptr};
    EquipMaker::getProduct(objects.FindFakeItem(SWORD), products);
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->GetTableID(), GREATSWORD);
    EXPECT_EQ(products[1]->GetTableID(), BLADE);
    EquipMaker::getProduct(objects.FindFakeItem(BLADE), products);
    EXPECT_TRUE(products.empty());
}

TEST_F(EquipMakerTest, OffersEachKindOfBagEquipmentOnce)
{
    // The two swords share a table id, so just the one in the lowest slot is offered. Slot 1
    // between them is empty, and the search has to pass over it.
    Item* first = own(SWORD, 1, 0, EM_ITEM_CONTAINER_EQUIP);
    own(SWORD, 1, 2, EM_ITEM_CONTAINER_EQUIP);
    own(BLADE, 1, 3, EM_ITEM_CONTAINER_EQUIP); // cannot be levelled up
    std::vector<ItemEquip*> offered;
    EquipMaker::getIronsmithEquip(offered);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], first);
}

TEST_F(EquipMakerTest, KeepsItsDisplayItemsUntilRelease)
{
    std::vector<stMaterialItem> lines;
    int cost = 0;
    EquipMaker::getMaterial(objects.FindFakeItem(BLADE), lines, cost);
    Item* ore = EquipMaker::_FindItemByTableID(ORE);
    ASSERT_NE(ore, nullptr);
    EXPECT_TRUE(ore->IsVirtual());
    // A second call reuses the display item for ore instead of making another, so pointers from
    // the first call stay good.
    EquipMaker::getMaterial(objects.FindFakeItem(BLADE), lines, cost);
    EXPECT_EQ(lines[0].item, ore);

    const size_t items = objects.itemCount();
    EquipMaker::Release();
    EXPECT_EQ(EquipMaker::_FindItemByTableID(ORE), nullptr);
    // Two display items go, one for ore and one for coal: the two ore lines shared theirs. The
    // blade itself is found through the ObjectManager and is not part of this count.
    EXPECT_EQ(objects.itemCount(), items - 2);
}

} // namespace
} // namespace zelt
