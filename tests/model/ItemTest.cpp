/*
 * Checks equipment and common items built from small tables: bonuses, names, sub-classes, drop
 * sources, sale prices and the state taken from a server record. Items come from the rig's
 * ObjectManager, which picks the class from the table id, and the tests then set star, refine
 * level or record and read the derived values. Those values combine the item's own row with rows
 * of other tables, so a changed cell in itemRig() can move the results of several tests.
 */
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"

#include "ModelRig.h"
#include "model/EquipmentFacts.h"
#include "model/ObjectManager.h"
#include "protocol/ItemData.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelt {
namespace {

using testing::Cells;
using testing::ModelRig;

// The leading digits carry the class: 12030000 is class 12 with table type 3, while ids beginning
// with 10 make an ItemEquip.
constexpr int SWORD = 10010001;
constexpr int RING = 10010002;
constexpr int BOOK = 12030000;

/// A sword of quality 3 with strengthening attack 150, and a refine table whose level 2 gives quality 3 ten
/// percent; the ring carries additional attribute pairs (3, 20) and (-1, 7) and a negative base attack.
ModelRig itemRig()
{
    // A refine row is found by the level in column 1, not by its key: the row with key 1 serves
    // level 2. Column 4 is the percent for quality 1 and column 6 the one for quality 3; column 5
    // is the level's experience. The sword's column 27 names row 7 of ItemRuler.tab.
    return ModelRig({
        testing::equipTable({
            {{0, std::to_string(SWORD)},
             {1, "Sword"},
             {4, "sword.png"},
             {5, "3"},
             {6, "12"},
             {7, "1"},
             {8, "40"},
             {12, "-1"},
             {13, "-1"},
             {14, "-1"},
             {15, "-1"},
             {16, "-1"},
             {17, "-1"},
             {18, "-1"},
             {19, "-1"},
             {24, "500"},
             {27, "7"},
             {33, "4"},
             {34, "1"},
             {35, "-1"},
             {36, "150"},
             {40, "3"},
             {44, "-1"}},
            {{0, std::to_string(RING)},
             {8, "-5"},
             {9, "30"},
             {12, "3"},
             {13, "20"},
             {14, "-1"},
             {15, "7"},
             {16, "-1"},
             {17, "-1"},
             {18, "-1"},
             {19, "-1"},
             {33, "5"},
             {34, "-3"},
             {40, "2"}},
        }),
        testing::plainTable("Equipbuquan.tab", 9,
                            {{{0, "1"}, {1, "2"}, {4, "25"}, {5, "300"}, {6, "10"}},
                             {{0, "2"}, {1, "3"}, {4, "2147483647"}, {5, "2147483647"}, {6, "2147483647"}}}),
        testing::plainTable("ItemRuler.tab", 10, {{{0, "7"}, {2, "1"}, {3, "0"}, {9, "1"}}}),
        testing::commonItemTable(
            {{{0, std::to_string(BOOK)}, {1, "Book"}, {12, "-1"}, {13, "3"}, {15, "80"}, {22, "-1"}}}),
        {"AttributeData.tab", 2, {{1, "STRING"}}, {{{0, "3"}, {1, "Speed"}}}},
        {"Lang.tab", 3, {{1, "STRING"}}, {{{0, "502"}, {1, "Defence"}, {2, "1"}}, {{0, "505"}, {1, ": "}, {2, "1"}}}},
    });
}

// Yields null when the id makes something other than equipment. The guid is derived from the table
// id, so two calls with one id share a guid.
ItemEquip* makeEquip(ObjectManager& objects, int tableId)
{
    return dynamic_cast<ItemEquip*>(objects.CreateItem(tableId, 0x100000000ull + static_cast<uint32_t>(tableId)));
}

TEST(ItemTest, EquipmentBonusesFollowTheStarAndTheRefineLevel)
{
    ModelRig rig = itemRig();
    ItemEquip* sword = makeEquip(*rig.pool->getObjectManager(), SWORD);
    ASSERT_NE(sword, nullptr);
    sword->SetStar(3);
    EXPECT_FLOAT_EQ(sword->getSAddAttNum(), 1.5f); // no refine row for level 0: factor 1
    sword->SetCompletionLvl(2);
    // Factor 1.1: trunc(1.1 x trunc(150 x 3 / 100)) = trunc(4.4) = 4; trunc(1.1 x 40) = 44.
    EXPECT_EQ(sword->getSAttackP(), 4);
    EXPECT_EQ(sword->getBAttackP(), 44);
    // The sum of the strengthened 4 and the base 44.
    EXPECT_EQ(sword->getTAttackP(), 48);
    // One star's share is 150 / 100 = 1.5, times the refine factor 1.1; unlike the attack points
    // it keeps its fraction.
    EXPECT_FLOAT_EQ(sword->getSAddAttNum(), 1.65f);
    EXPECT_EQ(sword->getTDefenseP(), 0);
    sword->SetStar(0);
    // Without stars there is nothing to strengthen, whatever the refine level.
    EXPECT_EQ(sword->getSAttackP(), 0);
    sword->SetCompletionExp(40);
    // 300 is the experience in the row of refine level 2, and 40 is what was just set.
    EXPECT_EQ(sword->getEquipAddCommondExp(), 300 + 1 + 40);

    // Qualities without a refine column get no bonus: the ring's quality is 2.
    ItemEquip* ring = makeEquip(*rig.pool->getObjectManager(), RING);
    ring->SetCompletionLvl(2);
    for (const int quality : {2, 5})
        EXPECT_EQ(ring->getEquipProperty(2, quality), 0) << quality;
    // The quality is an argument here, so the ring can be asked about quality 1, whose percent is
    // in column 4.
    EXPECT_EQ(ring->getEquipProperty(2, 1), 25);
    // Quality 2 has no percent, so the base defence of 30 stays as the table has it even at refine
    // level 2.
    EXPECT_EQ(ring->getBDefenseP(), 30);
}

TEST(ItemTest, EquipmentBonusesOfExtremeTableAndServerValuesAreHeldToTheRange)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    ModelRig rig = itemRig();
    ItemEquip* sword = makeEquip(*rig.pool->getObjectManager(), SWORD);
    ASSERT_NE(sword, nullptr);
    // Refine level 3's row holds the largest percent and experience a cell can.
    sword->SetCompletionLvl(3);
    sword->SetStar(255);
    sword->SetCompletionExp(MAX);
    // The factor is about 21474837, so 40 times it is near 859 million and still fits an int.
    EXPECT_GT(sword->getBAttackP(), 0);
    // trunc(150 x 255 / 100) = 382, and 382 times the factor is over 8 billion, past the range of
    // int, so the result is held at its maximum.
    EXPECT_EQ(sword->getSAttackP(), MAX);
    EXPECT_EQ(sword->getTAttackP(), MAX); // the sum of both, held
    EXPECT_EQ(sword->getEquipAddCommondExp(), MAX);
    // What the attack's strengthening comes to at the largest level, which its table value times the level is past.
    EXPECT_GT(equipment::strengthenedAt(*sword, 0, MAX), 0);
}

TEST(ItemTest, EquipmentReadsItsRowWithNegativeCellsAsZero)
{
    ModelRig rig = itemRig();
    ObjectManager& objects = *rig.pool->getObjectManager();
    ItemEquip* ring = makeEquip(objects, RING);
    // The ring's base attack cell is -5.
    EXPECT_EQ(ring->getTabAttack(), 0);
    // Of the ring's two pairs, (3, 20) is kept and (-1, 7) is dropped because -1 names no
    // attribute.
    ASSERT_EQ(ring->getAttrs().size(), 1u);
    EXPECT_EQ(ring->getAddAttr(ATTRIBUTE_SPEED), 20);
    EXPECT_EQ(ring->getAddAttr(EM_ATTRIBUTE{4}), 0);
    // The first line joins texts 502 and 505 of Lang.tab with the base defence, the second takes
    // its name from AttributeData.tab. The attack, being 0, gets no line.
    EXPECT_EQ(ring->getAddAttr(), (std::vector<std::string>{"Defence: 30", "Speed+20"}));
    // The -3 in the ring's column 34 marks a material.
    EXPECT_TRUE(ring->isMaterial());

    ItemEquip* sword = makeEquip(objects, SWORD);
    EXPECT_EQ(sword->GetName(), "Sword");
    EXPECT_EQ(sword->GetIcon(), "sword.png");
    EXPECT_EQ(sword->getNeedLevel(), 3);
    EXPECT_EQ(sword->getLoadCost(), 12);
    EXPECT_EQ(sword->GetPrice(), 500);
    EXPECT_FALSE(sword->CanLevelUp());
    EXPECT_FALSE(sword->isAdditionForHero(5));
    // Rule n reads column n + 2 of row 7: rule 0 is column 2 and rule 7 is column 9. Rule 8 would
    // be column 10, past the table's ten columns, and gives 0.
    EXPECT_EQ(sword->Rule(0), 1);
    EXPECT_EQ(sword->Rule(7), 1);
    EXPECT_EQ(sword->Rule(8), 0);

    // An id without a row still makes an item. Its getters fall back to neutral values, and the
    // equip point falls back to -1.
    ItemEquip* unknown = makeEquip(objects, 10999999);
    EXPECT_EQ(unknown->GetName(), "");
    EXPECT_EQ(unknown->getEquipPoint(), -1);
    EXPECT_EQ(unknown->GetLevel(), 0);
    EXPECT_EQ(unknown->Rule(0), 0);
}

TEST(ItemTest, SubClassesAndDropSourcesFollowTheirValues)
{
    ModelRig rig({testing::equipTable({{{0, "10000001"}, {34, "-3"}},
                                       {{0, "10000002"}, {34, "5"}},
                                       {{0, "10000003"}, {34, "6"}},
                                       {{0, "10000004"}, {34, "-1"}}}),
                  testing::commonItemTable(
                      {{{0, "12000004"}, {22, "4"}}, {{0, "12000005"}, {22, "5"}}, {{0, "12000006"}, {22, "-1"}}})});
    ObjectManager& objects = *rig.pool->getObjectManager();
    // Column 34 decides the sub-class: -3 is a material and 5 is JINJIE, while both 6 and -1 count
    // as normal.
    const std::vector<std::pair<int, int>> subClasses{{10000001, ItemEquip::SUB_CLASS_MATERIAL},
                                                      {10000002, ItemEquip::SUB_CLASS_JINJIE},
                                                      {10000003, ItemEquip::SUB_CLASS_NORMAL},
                                                      {10000004, ItemEquip::SUB_CLASS_NORMAL}};
    for (const auto& [id, subClass] : subClasses)
        EXPECT_EQ(makeEquip(objects, id)->GetSubClass(), subClass) << id;

    // Column 22 gives the drop type: 4 is basic, 5 is a stage, and -1 is no source.
    const std::vector<std::pair<int, DROP_TYPE>> drops{
        {12000004, DROP_BASIC}, {12000005, DROP_STAGE}, {12000006, DROP_NONE}};
    for (const auto& [id, type] : drops) {
        const auto* item = dynamic_cast<ItemCommon*>(objects.CreateItem(id, 1));
        DROP_TYPE found = DROP_BASIC;
        int source = 99;
        item->getDropInfo(found, source);
        EXPECT_EQ(found, type) << id;
    }
    DROP_TYPE fixed = DROP_NONE;
    int source = 0;
    // This rig has no row for BOOK, so the static lookup answers from the id alone.
    ItemCommon::getDropInfo(BOOK, fixed, source);
    EXPECT_EQ(fixed, DROP_STAGE);
    EXPECT_EQ(source, 100107);
}

TEST(ItemTest, TheSalePriceHoldsOnEveryDayOfItsWindow)
{
    ModelRig rig = itemRig();
    int64_t now = 0;
    SystemTimer timer([] { return uint64_t{0}; }, [&] { return now; });
    Item* book = rig.pool->getObjectManager()->CreateItem(BOOK, 5);
    book->SetFloatPrice(20);
    // The float price of 20 is ignored until sale dates are set; 80 is the price in the book's
    // row.
    EXPECT_EQ(book->GetPrice(), 80); // no sale window

    // Dates are written as year, month and day in one number, and the last day belongs to the
    // window.
    book->SetSaleDates(20270101, 20270131);
    constexpr int64_t JANUARY_31_2027_NOON = 1801368000; // server date, UTC+8: still the 31st
    timer.SetServerTime(JANUARY_31_2027_NOON);
    EXPECT_EQ(book->GetPrice(), 20);
    // The timer reads now by reference, so a day more on the wall clock moves server time to noon
    // on 1 February without setting it again.
    now += 24 * 3600;
    EXPECT_EQ(book->GetPrice(), 80);
}

TEST(ItemTest, TheServerRecordGivesCountsToStacksAndStateToEquipment)
{
    ModelRig rig = itemRig();
    ObjectManager& objects = *rig.pool->getObjectManager();
    ItemData record;
    record.m_tableId = BOOK;
    record.m_bind = 1;
    record.m_count = 7;
    Item* book = objects.CreateItem(BOOK, 9);
    book->SetItemData(&record);
    EXPECT_EQ(book->GetCount(), 7u);
    EXPECT_TRUE(book->isBindEquip());
    EXPECT_EQ(book->GetClass(), 12);
    EXPECT_EQ(book->GetTableType(), 3);

    // The same record is reused, so m_count is still 7 from the book while the equipment part is
    // filled in.
    record.m_tableId = SWORD;
    record.m_equip = {X_GUID(77), 1, 0, 0x104, 2, 33};
    ItemEquip* sword = makeEquip(objects, SWORD);
    sword->SetItemData(&record);
    // 0x104 is 260 = 256 + 4, so the low byte leaves 4.
    EXPECT_EQ(sword->GetStart(), 4); // the low 8 bits of the strengthen level
    EXPECT_EQ(sword->GetItemOwnerGUID(), 77u);
    EXPECT_TRUE(sword->isEquiped());
    EXPECT_EQ(sword->GetCompletionLvl(), 2);
    EXPECT_EQ(sword->GetCompletionExp(), 33);
    sword->SetItemData(nullptr);
    // After a null record the sword counts as a single piece.
    EXPECT_EQ(sword->GetCount(), 1u);
}

} // namespace
} // namespace zelt
