/*
 * Small helpers for the home screens that put up with services that do not exist yet: selfData
 * gives null if any link from the data pool to the player is absent, while playClick and push then
 * do nothing.
 */
#include "screens/home/HomePlayer.h"

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"

namespace zelt::home {

PlayerData* selfData()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->playerData() : nullptr;
}

void playClick()
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
}

void push(int eventId)
{
    // The plain int is cast unchecked, so callers must pass a real GAME_EVENT_ID value.
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(static_cast<GAME_EVENT_ID>(eventId));
}

} // namespace zelt::home
