// Which answer a request to use items reaches: every kind of use has one road, whatever the other features file.
#include "devserver/ItemUses.h"
#include "devserver/HeroGrowthRules.h"

#include <gtest/gtest.h>

namespace zelt::devserver {
namespace {

constexpr int32_t EXPERIENCE_ITEM = 12021001;
constexpr int32_t STAMINA_POTION = 12051050;
constexpr int32_t ARMOUR = 10000010;

// Gives an item the GUID its caller picks, so that the cases below can name it by a small number;
// the count of one matches the count a request asks to use.
PlacedItem placed(int32_t tableId, uint64_t guid)
{
    PlacedItem item;
    item.m_item.m_tableId = tableId;
    item.m_item.m_guid = X_GUID(guid);
    item.m_item.m_count = 1;
    return item;
}

// Needs no server or world: itemUseOf is handed a role and a request and names the road, so
// nothing is consumed and the same role serves all the cases.
TEST(ItemUses, EachUseHasItsOwnRoad)
{
    Role role;
    role.m_commonItems.add(placed(EXPERIENCE_ITEM, 1));
    role.m_commonItems.add(placed(HeroGrowthRules::FIRST_SOUL_STONE, 2));
    role.m_commonItems.add(placed(HeroGrowthRules::LAST_SOUL_STONE, 3));
    role.m_commonItems.add(placed(STAMINA_POTION, 4));
    role.m_equipment.add(placed(ARMOUR, 5));
    // No hero is added to the role, so the cases with this target show the road following from a
    // target being named, not from the role owning it.
    const X_GUID hero(900);
    struct Case {
        const char* what;
        Role::Container container;
        X_GUID target;
        uint64_t item; // 0 names none
        ItemUse use;
    };
    // Several rows differ in one thing alone: item 2 with a hero is Feed and without one
    // SoulStoneTrade, while item 1 without a hero falls to BagItem.
    const Case cases[] = {
        {"experience on a hero", Role::CommonItems, hero, 1, ItemUse::Feed},
        {"a soul stone on a hero is fed, and refused there", Role::CommonItems, hero, 2, ItemUse::Feed},
        {"a green soul stone on no hero", Role::CommonItems, X_GUID(), 2, ItemUse::SoulStoneTrade},
        {"a red soul stone on no hero", Role::CommonItems, X_GUID(), 3, ItemUse::SoulStoneTrade},
        {"a potion", Role::CommonItems, X_GUID(), 4, ItemUse::BagItem},
        {"experience on no hero is the bag's, which refuses it", Role::CommonItems, X_GUID(), 1, ItemUse::BagItem},
        {"an item the role does not have", Role::CommonItems, X_GUID(), 77, ItemUse::BagItem},
        {"nothing named", Role::CommonItems, X_GUID(), 0, ItemUse::BagItem},
        {"wearing a piece", Role::Equipment, hero, 5, ItemUse::Wear},
        {"taking everything off", Role::Equipment, hero, 0, ItemUse::Wear},
        {"a piece on no hero", Role::Equipment, X_GUID(), 5, ItemUse::Wear},
    };
    for (const Case& c : cases) {
        CGUseItemPacket request;
        request.m_containerType = uint8_t(c.container);
        request.m_targetGuid = c.target;
        // For 0 the list stays empty, which is another request than naming GUID 77, an item the
        // role lacks.
        if (c.item)
            request.m_items.add({-1, X_GUID(c.item), 1});
        EXPECT_EQ(itemUseOf(role, request), c.use) << c.what;
    }
}

} // namespace
} // namespace zelt::devserver
