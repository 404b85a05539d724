/*
 * Gives handlers and senders null-tolerant access to the model, the events and the shown screens.
 * The accessors build on one another, from pool to objects to self to player data, so one missing
 * link makes every later one null.
 */
#include "logic/LogicSupport.h"

#include "logic/GameFlow.h"

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "services/EventSystem.h"
#include "services/UtilTools.h"

#include <algorithm>

namespace zelt::logic {

DataPool* pool()
{
    DataPool* data = DataPool::GetSingleton();
    // A pool that exists but is not ready counts as missing, which holds for everything reached
    // through it.
    return data && data->isReady() ? data : nullptr;
}

ObjectManager* objects()
{
    DataPool* data = pool();
    return data ? data->getObjectManager() : nullptr;
}

ObjectSelf* self()
{
    ObjectManager* manager = objects();
    return manager ? manager->getSelf() : nullptr;
}

PlayerData* playerData()
{
    ObjectSelf* player = self();
    return player ? player->playerData() : nullptr;
}

CopySceneManager* campaign()
{
    DataPool* data = pool();
    return data ? data->getCopySceneManager() : nullptr;
}

void push(GAME_EVENT_ID event)
{
    // Without an event system the event is dropped, not kept for later.
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(event, EventSystem::NULL_EVENT_PARAM);
}

void push(GAME_EVENT_ID event, std::vector<std::string> arguments)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(event, arguments);
}

bool screenShown(std::initializer_list<std::string_view> classNames)
{
    const GameFlow* flow = GameFlow::GetSingleton();
    return flow && std::ranges::any_of(classNames, [flow](std::string_view name) { return flow->isScreenShown(name); });
}

void tip(int textId)
{
    const char* text = UtilTools::GET_TEXT_FROM_LANG(textId);
    // Null is tested first, as a string cannot be built from it.
    if (text && *text)
        push(GAME_EVENT_TIP_UPDATA, {text});
}

} // namespace zelt::logic
