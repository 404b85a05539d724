/*
 * Answers the widgets' questions about player and items from the data pool, through a table of
 * replaceable functions. Each function looks the pool up again when called, so the table can be
 * built before the pool exists and holds no pointer into it. While the pool, the player or the
 * item is absent, queries give 0, an empty string or no value, and actions do nothing.
 */
#include "ui/GameData.h"

#include "model/DataPool.h"
#include "model/GuideData.h"
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"

#include <algorithm>

namespace zelt {
namespace {

// Walks from pool to object manager to the player's own object, and gives null as soon as one of
// them is absent.
const PlayerData* localPlayer()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->playerData() : nullptr;
}

ItemCommon* fakeCommonItem(int tableId)
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    // Negative ids are refused before the cast to unsigned, which would turn -1 into 4294967295.
    if (!objects || tableId < 0)
        return nullptr;
    return dynamic_cast<ItemCommon*>(objects->FindFakeItem(static_cast<unsigned>(tableId), ObjectManager::FAKE_COMMON));
}

/// The answers of the data pool.
GameData fromDataPool()
{
    GameData data;
    data.gems = [] {
        const PlayerData* player = localPlayer();
        return player ? player->GetGem() : 0u;
    };
    data.gold = [] {
        const PlayerData* player = localPlayer();
        return player ? player->GetGold() : 0u;
    };
    data.wood = [] {
        const PlayerData* player = localPlayer();
        // Wood is clamped while still signed: -5 cast directly would read as 4294967291.
        return player ? static_cast<unsigned>(std::max(player->GetWood(), 0)) : 0u;
    };
    data.playerLevel = [] {
        const PlayerData* player = localPlayer();
        return player ? static_cast<int>(player->GetLevel()) : 0;
    };
    data.playerName = [] {
        const PlayerData* player = localPlayer();
        return player ? player->getName() : std::string();
    };
    data.completeTip = [] {
        const DataPool* pool = DataPool::GetSingleton();
        if (GuideData* guide = pool ? pool->getGuideData() : nullptr)
            guide->HandleTip(-1);
    };
    data.commonItem = [](int tableId) -> std::optional<ItemLook> {
        const ItemCommon* item = fakeCommonItem(tableId);
        if (!item)
            return std::nullopt;
        const auto* row = item->getTableData();
        // The price is not filled in and stays 0, here and for equipment. An item without a table
        // row counts as grade 1.
        return ItemLook{.tableId = item->GetTableID(),
                        .icon = item->GetIcon(),
                        .name = item->GetName(),
                        .description = item->GetInfo(),
                        .grade = row ? row->quality() : 1,
                        .count = static_cast<int>(item->GetCount())};
    };
    data.equipment = [](int tableId) -> std::optional<ItemLook> {
        const DataPool* pool = DataPool::GetSingleton();
        const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
        const auto* item = objects && tableId >= 0 ? dynamic_cast<const ItemEquip*>(objects->FindFakeItem(
                                                         static_cast<unsigned>(tableId), ObjectManager::FAKE_EQUIP))
                                                   : nullptr;
        if (!item)
            return std::nullopt;
        // The grade comes from the piece itself here, not from a table row as for common items.
        return ItemLook{.tableId = item->GetTableID(),
                        .icon = item->GetIcon(),
                        .name = item->GetName(),
                        .description = item->GetInfo(),
                        .grade = item->GetstrengPinNum(),
                        .count = static_cast<int>(item->GetCount())};
    };
    data.selectCommonItem = [](int tableId, int count) {
        ItemCommon* item = fakeCommonItem(tableId);
        DataPool* pool = DataPool::GetSingleton();
        // Both are checked before anything is written, so the count never changes without the item
        // also becoming the pool's current one.
        if (!item || !pool)
            return;
        item->SetCount(static_cast<uint32_t>(count));
        pool->setItemCommon(item);
    };
    data.setItemInfoMode = [](int mode) {
        if (DataPool* pool = DataPool::GetSingleton())
            pool->setItemInfoUIType(static_cast<mItemInfoUIType>(mode));
    };
    return data;
}

} // namespace

GameData& GameData::shared()
{
    // Built on the first call and kept for the rest of the program; callers share this one object,
    // so a replaced function takes effect for all of them.
    static GameData data = fromDataPool();
    return data;
}

void GameData::reset()
{
    // Assigns into the existing object, so references obtained from shared() stay valid and see
    // the restored functions.
    shared() = fromDataPool();
}

} // namespace zelt
