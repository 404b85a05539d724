#pragma once

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"

#include <cstdint>

namespace zelt::social {

/// The local player's data; null before the role list made the player.
inline PlayerData* player()
{
    DataPool* pool = DataPool::GetSingleton();
    ObjectSelf* self = pool ? pool->getObjectManager()->getSelf() : nullptr;
    return self ? self->playerData() : nullptr;
}

/// The local player's identifier; 0 before there is one.
inline uint64_t selfGuid()
{
    DataPool* pool = DataPool::GetSingleton();
    const ObjectSelf* self = pool ? pool->getObjectManager()->getSelf() : nullptr;
    return self ? self->GetGuid() : 0;
}

} // namespace zelt::social
