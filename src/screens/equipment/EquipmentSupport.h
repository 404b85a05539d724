#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "services/GameEventId.h"
#include "services/SoundSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelt {

class DataPool;
class Item;
class ItemEquip;
class ObjectHero;
class SelfBagData;

/// What the equipment screens share: the data pool's parts they read, and small steps of their views.
namespace equip {

DataPool* pool();
SelfBagData* bag();
/// The piece of a GUID that still lies in the bag, else null.
ItemEquip* pieceOf(uint64_t guid);
/// The item of a GUID, else null.
Item* itemOf(uint64_t guid);
/// The equipment of the bag in slot order.
std::vector<ItemEquip*> bagPieces();
int playerLevel();

void push(GAME_EVENT_ID id);
void push(GAME_EVENT_ID id, std::string argument);
void sound(GAME_CLICK_EFFECT kind);
/// The language text of an id used as a format with no values.
std::string text(int id);
/// Shows `text` on `label` when both are there.
void setText(Label* label, const std::string& text);
/// Gives `sprite` the picture file `name`.
void setPicture(Sprite* sprite, const char* name);
void setShown(Node* node, bool shown);

} // namespace equip
} // namespace zelt
