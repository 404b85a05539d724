/*
 * Turns a role into its stored bytes and back through the one field list, and looks up its heroes,
 * stages and free item positions.
 */
#include "devserver/Role.h"

#include <algorithm>

namespace zelt::devserver {

std::vector<uint8_t> Role::image()
{
    std::vector<uint8_t> bytes;
    Wire wire = Wire::writing(bytes);
    fields(wire);
    return bytes;
}

std::optional<Role> Role::fromImage(std::span<const uint8_t> bytes)
{
    Role role;
    Wire wire = Wire::reading(bytes);
    role.fields(wire);
    // Bytes left over are refused just like a failed read.
    if (!wire.ok() || wire.offset() != bytes.size())
        return std::nullopt;
    return role;
}

bool Role::ownsHero(X_GUID guid) const
{
    return std::ranges::any_of(m_heroes, [&](const PlacedHero& placed) { return placed.m_hero.m_guid == guid; });
}

int16_t Role::freePosition(const Items& items)
{
    // Gaps are filled first: with items at 0, 1 and 3 the answer is 2.
    for (int16_t pos = 0; pos < ITEM_CONTAINER_SIZE; ++pos)
        if (std::ranges::none_of(items, [&](const PlacedItem& item) { return item.m_pos == pos; }))
            return pos;
    return -1;
}

StageState* Role::stage(int32_t id)
{
    for (size_t i = 0; i < m_stages.size(); ++i)
        if (m_stages[i].m_copySceneId == id)
            return &m_stages[i];
    return nullptr;
}

} // namespace zelt::devserver
