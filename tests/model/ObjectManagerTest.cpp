/*
 * Checks how the object manager makes, finds, lists and destroys heroes, players, skills and
 * items, and that nothing in the model still points at an object once it is gone. Tests work
 * through the pool of a ModelRig: they create objects by kind and guid, hang them into slots,
 * containers, bags and selections, then destroy them or release the pool and look at each place
 * that held them. The listing tests rest on the difference between owned objects, which have a
 * guid, and display objects, which stand for a table row. A pointer held across a destruction or a
 * release must not be followed.
 */
#include "model/ObjectManager.h"

#include "ModelRig.h"
#include "model/ItemEquip.h"
#include "model/ObjectFactoryManager.h"
#include "model/ObjectSelf.h"
#include "model/ObjectSkill.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "protocol/Guid.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::ModelRig;

// Reaches above the low 32 bits, so a lookup that cut its key to 32 bits would search for 7.
constexpr uint64_t HERO_GUID = 0x0000000100000007ull;

// Hero 5 has one skill, 501, and the other two heroes are bare rows. Both pieces of equipment go
// to point 2.
ModelRig heroRig()
{
    return ModelRig({testing::heroAttrTable({{{0, "5"}, {38, "501"}, {40, "-1"}}, {{0, "16"}}, {{0, "44"}}}),
                     testing::equipTable({{{0, "10010001"}, {7, "2"}}, {{0, "10010002"}, {7, "2"}}}),
                     testing::skillTable({{{0, "501"}, {3, "1"}}})});
}

TEST(ObjectManagerTest, FindsOrMakesObjectsByKindAndKey)
{
    ModelRig rig = heroRig();
    ObjectManager& objects = *rig.pool->getObjectManager();
    Object* hero = objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetType(), OBJECT_TYPE_HERO);
    // Creating with a known kind and guid finds the object and does not make a second one.
    EXPECT_EQ(objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID), hero);
    objects.DestroyObject(hero);
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_HERO, HERO_GUID), nullptr);
    EXPECT_NE(objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID), hero);

    Object* self = objects.CreateObject(OBJECT_TYPE_SELF, 1);
    // There is one self object: the key is ignored both in creating and in finding it.
    EXPECT_EQ(objects.CreateObject(OBJECT_TYPE_SELF, 2), self);
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_SELF, 99), self);
    EXPECT_EQ(objects.getSelf(), self);

    // Skills without a guid cannot be told apart by key, so each call makes a new one and numbers
    // it one higher. The number then serves as the key, and a search for NO_GUID finds nothing.
    auto* first = static_cast<ObjectSkill*>(objects.CreateObject(OBJECT_TYPE_SKILL, NO_GUID));
    auto* second = static_cast<ObjectSkill*>(objects.CreateObject(OBJECT_TYPE_SKILL, NO_GUID));
    ASSERT_NE(first, second);
    EXPECT_EQ(second->GetSkillIndex(), first->GetSkillIndex() + 1);
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_SKILL, NO_GUID), nullptr);
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_SKILL, first->GetSkillIndex()), first);
    EXPECT_EQ(objects.CreateObject(OBJECT_TYPE_INVALID, 1), nullptr);
}

TEST(ObjectManagerTest, TheFirstFactoryOfAKindStays)
{
    ObjectFactoryManager factories;
    factories.RegisterFactory(ObjectHero::__getFactory());
    // This factory would make skills under the hero kind. It is registered second and must be
    // turned away, which the cast below confirms on an object that was really made.
    factories.RegisterFactory(FactoryOf<ObjectSkill, OBJECT_TYPE_HERO>::instance());
    EXPECT_EQ(factories.FindFactory(OBJECT_TYPE_HERO), ObjectHero::__getFactory());
    EXPECT_NE(dynamic_cast<ObjectHero*>(factories.CreateInstance(OBJECT_TYPE_HERO, 1).get()), nullptr);
    EXPECT_FALSE(factories.HasFactory(OBJECT_TYPE_FARM));
    // A kind without a factory yields null and no exception.
    EXPECT_EQ(factories.CreateInstance(OBJECT_TYPE_FARM, 1), nullptr);
}

TEST(ObjectManagerTest, MakesItemsOfTheFourClassesOnlyAndKeepsNumberingThemAfterARelogin)
{
    ModelRig rig = heroRig();
    ObjectManager* objects = rig.pool->getObjectManager();
    Item* equip = objects->CreateItem(10010001, 1);
    ASSERT_NE(dynamic_cast<ItemEquip*>(equip), nullptr);
    // The class of an item follows from the range its table id lies in. One id above the known
    // ranges, one below them and a negative one are refused.
    for (const int noClass : {14000000, 9000000, -1})
        EXPECT_EQ(objects->CreateItem(noClass, 2), nullptr) << noClass;
    Item* quest = objects->CreateItem(13000001, 3);
    ASSERT_NE(quest, nullptr);
    // The three refused ids in between used up no number, so the indexes are adjacent.
    EXPECT_EQ(quest->GetItemIndex(), equip->GetItemIndex() + 1);
    EXPECT_EQ(objects->FindItem(quest->GetItemIndex()), quest);
    // The item index and the guid go to two overloads. The uint64_t picks the one for guids, as a
    // plain 3 would not.
    EXPECT_EQ(objects->FindItem(uint64_t{3}), quest);

    // Copied out now, since the release destroys the item it is read from.
    const uint32_t last = quest->GetItemIndex();
    rig.pool->Release();
    rig.pool->Initial();
    // Numbering carries on across a release and a new start, so an index noted before cannot name
    // another item afterwards.
    EXPECT_GT(rig.pool->getObjectManager()->CreateItem(12000001, 4)->GetItemIndex(), last);

    std::string name = "x", color, icon;
    // Starts at 7 so that the check shows the failed call setting it to 0, and not leaving it
    // untouched.
    int level = 7;
    EXPECT_FALSE(rig.pool->getObjectManager()->getItemInfoById(15000000, name, color, icon, level));
    EXPECT_EQ(level, 0);
}

TEST(ObjectManagerTest, FindsThePlayersOwnItemsByTableIdNotTheShopsDisplayItems)
{
    ModelRig rig = heroRig();
    ObjectManager& objects = *rig.pool->getObjectManager();
    Item* shown = objects.CreateItem(10010001, NO_GUID); // as the shop makes its goods
    // The item made above has the right table id but no guid, so it does not count as the player's
    // own.
    EXPECT_EQ(objects.GetItemByTableId(10010001), nullptr);
    Item* owned = objects.CreateItem(10010001, 42);
    EXPECT_EQ(objects.GetItemByTableId(10010001), owned);
    EXPECT_NE(shown, owned);
}

TEST(ObjectManagerTest, ADestroyedItemLeavesNoHeroSlotOrSelectionPointingAtIt)
{
    ModelRig rig = heroRig();
    DataPool& pool = *rig.pool;
    ObjectManager& objects = *pool.getObjectManager();
    auto* hero = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID));
    auto* other = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID + 1));
    Item* item = objects.CreateItem(10010001, 42);
    // One item is put in three slots on two heroes, then in the pool's two selections and its
    // selection list. The destruction has to clear each of them, not stop at the first it finds.
    hero->SetEquip(0, 42, true);
    hero->SetEquip(3, 42, true); // the server may name one item twice
    other->SetEquip(1, 42, true);
    ASSERT_EQ(hero->GetEquip(1, true), item); // sorted by its equipment point 2
    pool.SetSelectItem(item);
    pool.setItemEquip(static_cast<ItemEquip*>(item));
    pool.getSelectEquip()->push_back(static_cast<ItemEquip*>(item));

    // From here on `item` points at nothing, so the checks go by guid, slot and selection.
    objects.DestroyItem(item);
    EXPECT_EQ(objects.FindItem(uint64_t{42}), nullptr);
    EXPECT_EQ(hero->GetEquip(0, false), nullptr);
    EXPECT_EQ(hero->GetEquip(3, false), nullptr);
    // The view sorted by point is kept apart from the slots and has to drop the item too.
    EXPECT_EQ(hero->GetEquip(1, true), nullptr);
    EXPECT_EQ(other->GetEquip(1, false), nullptr);
    EXPECT_EQ(pool.GetSelectItem(), nullptr);
    EXPECT_EQ(pool.getItemEquip(), nullptr);
    EXPECT_TRUE(pool.getSelectEquip()->empty());
}

TEST(ObjectManagerTest, ADestroyedPlayerOrHeroLeavesNoSelectionOrContainerPointingAtIt)
{
    ModelRig rig = heroRig();
    DataPool& pool = *rig.pool;
    ObjectManager& objects = *pool.getObjectManager();
    auto* visitor = static_cast<ObjectPlayer*>(objects.CreateObject(OBJECT_TYPE_PLAYER, 900));
    auto* shown = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, 901));
    // The container needs its size before a hero can be placed at a position in it.
    visitor->SetHeroVectorSize(1, EM_HERO_CONTAINER_ROSTER);
    visitor->Add_Hero(0, EM_HERO_CONTAINER_ROSTER, shown, 0);
    pool.setSelectPlayer(visitor);
    // Clearing the players takes their heroes along: hero 901 was filed with the visitor and can
    // no longer be found.
    objects.cleanPlayerMap();
    EXPECT_EQ(pool.GetSelectPlayer(), nullptr);
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_HERO, 901), nullptr); // unfiled by its player

    ObjectHero* fake = objects.FindFakeHero(16);
    // One display hero is put in three places of the pool: the selection, the selection list and
    // the inherit hero.
    pool.SetSelectHero(fake);
    pool.SetSelectHeroList(fake, true);
    pool.setInheritHero(fake);
    objects.DestroyFakeHero(fake);
    // Finding a display hero does not make it again, so 16 stays gone after its destruction.
    EXPECT_EQ(objects.FindFakeHero(16), nullptr);
    EXPECT_EQ(pool.GetSelectHero(), nullptr);
    EXPECT_TRUE(pool.GetSelectHeroList()->empty());
    EXPECT_EQ(pool.getInheritHero(), nullptr);
}

TEST(ObjectManagerTest, ListsOwnedHeroesFirstThenTheOthersByTableId)
{
    ModelRig rig = heroRig();
    ObjectManager& objects = *rig.pool->getObjectManager();
    std::vector<int> ids;
    for (const ObjectHero* hero : objects.getGameHeroes())
        ids.push_back(hero->GetTableID());
    // With no player yet, the list is the display heroes alone, by rising table id.
    EXPECT_EQ(ids, (std::vector<int>{5, 16, 44}));

    auto* self = static_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
    auto* owned = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID));
    owned->SetTableID(44);
    self->SetHeroVectorSize(2, EM_HERO_CONTAINER_ROSTER);
    // Being filed in the roster of self is what makes a hero owned. Position 0 is left empty, and
    // the list must pass over it.
    self->Add_Hero(1, EM_HERO_CONTAINER_ROSTER, owned, 0);
    const auto& heroes = objects.getGameHeroes();
    // Still three: the owned hero of row 44 takes the place of that row's display hero and moves
    // to the front.
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_EQ(heroes[0], owned);
    EXPECT_EQ(heroes[1]->GetTableID(), 5);
    EXPECT_EQ(heroes[2]->GetTableID(), 16);
    // The display hero is matched with the owned one by table id, as the two are different
    // objects.
    EXPECT_TRUE(objects.HasGotHero(objects.FindFakeHero(44)));
    EXPECT_FALSE(objects.HasGotHero(objects.FindFakeHero(5)));
}

TEST(ObjectManagerTest, ListsOwnedEquipmentOncePerTableIdBeforeTheTablesAndWhatAHeroCanWear)
{
    // Load costs: 10010001 costs 5, 10010002 costs 9, 10010003 costs 2, 10010004 is a material.
    ModelRig rig({testing::equipTable({{{0, "10010001"}, {5, "2"}, {6, "5"}, {7, "1"}},
                                       {{0, "10010002"}, {5, "3"}, {6, "9"}, {7, "2"}},
                                       {{0, "10010003"}, {5, "2"}, {6, "2"}, {7, "5"}},
                                       {{0, "10010004"}, {34, "-3"}}})});
    DataPool& pool = *rig.pool;
    ObjectManager& objects = *pool.getObjectManager();
    SelfBagData& bag = *pool.getBagData();
    // The bag must be sized before items go in. Six places for five items leave one empty place
    // for the listing to pass over.
    bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 6);
    std::vector<Item*> owned;
    // The guids run from 100 to 104, as each is 100 plus the number of items made before it.
    for (const int id : {10010001, 10010001, 10010001, 10010003, 10010004})
        owned.push_back(objects.CreateItem(id, 100 + owned.size()));
    for (unsigned slot = 0; slot < owned.size(); ++slot)
        bag.AddItemToBag(slot, EM_ITEM_CONTAINER_EQUIP, owned[slot], 0);

    const auto& normal = objects.getGameEquipsWithType(ItemEquip::SUB_CLASS_NORMAL, false);
    // Five items and four rows come down to three entries: the three of 10010001 are shown once,
    // the material is left out, and 10010002, which nobody owns, is shown by its display item.
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_EQ(normal[0], owned[0]); // the owned ones first, dearest first
    // The entry that stands for several equal items carries their number.
    EXPECT_EQ(static_cast<const ItemEquip*>(normal[0])->GetCounterNum(), 3);
    EXPECT_EQ(normal[1], owned[3]);
    EXPECT_EQ(normal[2], objects.FindFakeItem(10010002));
    EXPECT_TRUE(objects.HasGotEquip(objects.FindFakeItem(10010003)));
    EXPECT_FALSE(objects.HasGotEquip(objects.FindFakeItem(10010002)));

    // Unowned only: of the table's equipment, what the player's level 2 allows, outside slots 5 and 6.
    auto* self = static_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
    // Level 2 rules out 10010002, whose column 5 asks for 3, and 10010003 goes to slot 5. That
    // leaves 10010001, which is listed by its display item although the player has three of them.
    self->playerData()->SetLevel(2);
    const auto& offered = objects.getGameEquipsWithType(ItemEquip::SUB_CLASS_NORMAL, true);
    EXPECT_EQ(offered, (std::vector<const Item*>{objects.FindFakeItem(10010001)}));

    auto* hero = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID));
    // Worn but not in the bag, so it can enter the list below just through the hero's slots.
    Item* worn = objects.CreateItem(10010002, 200);
    hero->SetEquip(0, 200, true);
    hero->SetEquip(1, 101, true);
    // Marks the item as worn, which keeps it out of the free bag items; it is then listed once,
    // with the worn ones.
    static_cast<ItemEquip*>(owned[1])->SetEquiped(1);
    owned[2]->SetBind(1); // bound to nobody in particular
    std::vector<const Item*> usable;
    objects.getHeroCanUseEquips(hero, usable);
    // Free bag items come first, here with costs 2 and 5, and then what the hero wears in slot
    // order. The bound owned[2] and the material owned[4] are missing.
    EXPECT_EQ(usable, (std::vector<const Item*>{owned[3], owned[0], worn, owned[1]}));
}

TEST(ObjectManagerTest, ReleasingAndStartingAgainManyTimesLeavesNothingBehind)
{
    ModelRig rig = heroRig();
    DataPool& pool = *rig.pool;
    // The rounds repeat the same guids, so anything left from one round would be found again in
    // the next. The manager is fetched anew each time, as the release ends the one before.
    for (int round = 0; round < 20; ++round) {
        ObjectManager& objects = *pool.getObjectManager();
        auto* self = static_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
        self->SetHeroVectorSize(3, EM_HERO_CONTAINER_ROSTER);
        self->SetHeroVectorSize(1, EM_HERO_CONTAINER_SECOND);
        objects.CreateItem(10010001, 42);
        objects.CreateItem(10010002, 43);
        for (unsigned pos = 0; pos < 3; ++pos) {
            auto* hero = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, HERO_GUID + pos));
            // Row 5 gives each hero skill 501 in slot 0, which the skill selection below needs.
            hero->SetTableID(5);
            hero->SetEquip(0, 42, true); // two heroes name the same item
            hero->SetEquip(1, 43, true);
            self->Add_Hero(static_cast<int>(pos), EM_HERO_CONTAINER_ROSTER, hero, 0);
        }
        // Files one hero in two containers, so the release meets it twice.
        self->Add_Hero(0, EM_HERO_CONTAINER_SECOND, self->getHero(0, EM_HERO_CONTAINER_ROSTER), 0);
        // Just the third place of the line is set, and it names the hero at roster position 1.
        X_GUID line[PlayerData::FIGHT_HEROES];
        line[2] = X_GUID(HERO_GUID + 1);
        self->playerData()->SetFightHero(line);
        // Another player's heroes wear display copies made from table ids.
        auto* visitor = static_cast<ObjectPlayer*>(objects.CreateObject(OBJECT_TYPE_PLAYER, 900));
        auto* shown = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, 901));
        shown->SetEquip(0, 10010002, 2, false);
        visitor->SetHeroVectorSize(1, EM_HERO_CONTAINER_ROSTER);
        visitor->Add_Hero(0, EM_HERO_CONTAINER_ROSTER, shown, 0);
        self->Add_Hero(2, EM_HERO_CONTAINER_ROSTER, nullptr, 1); // unfiles the hero that was there
        // The selections point at the hero in position 0, at self and at one of the hero's skills,
        // three objects that the release destroys.
        pool.SetSelectHero(self->getHero(0, EM_HERO_CONTAINER_ROSTER));
        pool.setSelectPlayer(self);
        pool.SetSelectSkill(self->getHero(0, EM_HERO_CONTAINER_ROSTER)->GetSkill(0));
        // Without this, the null check after the release would also pass for a skill that was
        // never selected.
        ASSERT_NE(pool.GetSelectSkill(), nullptr);

        pool.Release();
        // Looked at before the new start, so it is the release itself that has to clear the
        // selections.
        EXPECT_EQ(pool.GetSelectHero(), nullptr);
        EXPECT_EQ(pool.GetSelectPlayer(), nullptr);
        EXPECT_EQ(pool.GetSelectSkill(), nullptr);
        pool.Initial();
        // The new manager must start without items, display copies included, and without a self.
        EXPECT_EQ(pool.getObjectManager()->itemCount(), 0u);
        EXPECT_EQ(pool.getObjectManager()->getSelf(), nullptr);
    }
}

} // namespace
} // namespace zelt
