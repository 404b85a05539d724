/*
 * Adds items to a role's bag in memory, either the whole requested count or none of it. The table
 * that knows the id picks the path: equipment is placed piece by piece, common items top up stacks
 * and then open new ones. Both paths work on a copy of the container and put it back once
 * everything has found a place. Saving the role and telling the client are left to the caller.
 */
#include "devserver/RoleItems.h"

#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// A count travels as one byte.
constexpr int MOST_PER_STACK = 255;

bool giveEquipment(GameWorld& world, X_GUID owner, Role::Items& bag, int32_t tableId, int count)
{
    Role::Items changed = bag;
    for (int piece = 0; piece < count; ++piece) {
        PlacedItem item;
        // The place is sought in the copy, so that pieces placed earlier in this loop count as
        // taken.
        item.m_pos = Role::freePosition(changed);
        item.m_item.m_tableId = tableId;
        item.m_item.m_guid = world.roles.newGuid();
        item.m_item.m_equip.m_owner = owner;
        if (item.m_pos < 0 || !item.m_item.m_guid.IsValid() || !changed.add(item))
            return false;
    }
    bag = std::move(changed);
    return true;
}

// With 120 to give, a stack size of 99 and one stack of 90, the first loop adds 9 there and the
// second opens stacks of 99 and 12. `stackSize` must lie between 1 and 255: at 0 the second loop
// would never lower `count`, and above 255 a count would not fit its byte.
bool giveCommon(GameWorld& world, Role::Items& bag, int32_t tableId, int count, int stackSize)
{
    Role::Items changed = bag;
    for (size_t index = 0; index < changed.size() && count > 0; ++index) {
        PlacedItem stack = changed[index];
        if (stack.m_item.m_tableId != tableId || stack.m_item.m_count >= stackSize)
            continue;
        const int added = std::min(count, stackSize - stack.m_item.m_count);
        stack.m_item.m_count = uint8_t(stack.m_item.m_count + added);
        changed[index] = stack;
        count -= added;
    }
    while (count > 0) {
        PlacedItem stack;
        stack.m_pos = Role::freePosition(changed);
        stack.m_item.m_tableId = tableId;
        stack.m_item.m_guid = world.roles.newGuid();
        stack.m_item.m_count = uint8_t(std::min(count, stackSize));
        if (stack.m_pos < 0 || !stack.m_item.m_guid.IsValid() || !changed.add(stack))
            return false;
        count -= stack.m_item.m_count;
    }
    bag = std::move(changed);
    return true;
}

} // namespace

int stackSizeOf(const GameTables& tables, int32_t tableId)
{
    const auto common = tables.find<CommonItemTable>(tableId);
    // A table count of 0 becomes 1 and one of 999 becomes 255, which leaves 0 to mean an unknown
    // id.
    return common ? std::clamp(common->maxCount(), 1, MOST_PER_STACK) : 0;
}

std::optional<std::set<Role::Container>> giveItem(GameWorld& world, Role& role, int32_t tableId, int count)
{
    if (count <= 0)
        return std::set<Role::Container>{};
    if (world.tables.find<EquipTable>(tableId)) {
        if (!giveEquipment(world, role.m_guid, role.m_equipment, tableId, count))
            return std::nullopt;
        return std::set{Role::Equipment};
    }
    if (const int stackSize = stackSizeOf(world.tables, tableId); stackSize > 0) {
        if (!giveCommon(world, role.m_commonItems, tableId, count, stackSize))
            return std::nullopt;
        return std::set{Role::CommonItems};
    }
    return std::set<Role::Container>{};
}

} // namespace zelt::devserver
