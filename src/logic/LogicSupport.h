#pragma once

#include "services/GameEventId.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

class CopySceneManager;
class DataPool;
class ObjectManager;
class ObjectSelf;
class PlayerData;

/// What the senders and handlers reach in the model; each is null when it is not there.
namespace logic {

DataPool* pool();
ObjectManager* objects();
ObjectSelf* self();
PlayerData* playerData();
CopySceneManager* campaign();

void push(GAME_EVENT_ID event);
void push(GAME_EVENT_ID event, std::vector<std::string> arguments);
/// The language text of `textId` as a tip; an empty text shows nothing.
void tip(int textId);
/// Whether one of the screens of these classes is shown; false without the game above.
bool screenShown(std::initializer_list<std::string_view> classNames);

} // namespace logic
} // namespace zelt
