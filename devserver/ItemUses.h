#pragma once

#include "devserver/GameRequests.h"
#include "devserver/Role.h"

#include "protocol/packets/Item.h"

namespace zelt::devserver {

class GameSession;

/// The answers that share the request to use items; `fileItemUses` picks one by what is used.
void feedHero(GameSession& session, Role& role, CGUseItemPacket& request);        // hero training
void tradeSoulStones(GameSession& session, Role& role, CGUseItemPacket& request); // hero growth
void wearEquipment(GameSession& session, Role& role, CGUseItemPacket& request);   // equipment
void useBagItem(GameSession& session, Role& role, CGUseItemPacket& request);      // equipment and bag

/// What a request to use items is, by what it names.
enum class ItemUse { Feed, SoulStoneTrade, Wear, BagItem };
ItemUse itemUseOf(const Role& role, const CGUseItemPacket& request);

} // namespace zelt::devserver
