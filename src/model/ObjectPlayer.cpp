/*
 * Files a player's heroes in a fixed array of borrowed pointers and keeps a separate size that
 * limits what readers see. Adding and removing both go through place, which accepts positions past
 * that size; such a hero stays hidden from getHero and getHeroNum until the size is raised.
 * Destroying a hero is left to the object manager, reached through unfile. Containers other than
 * the roster are ignored, which lets a subclass add its own.
 */
#include "model/ObjectPlayer.h"

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/PlayerData.h"
#include "model/QuJingData.h"

#include <algorithm>
#include <utility>

namespace zelt {

ObjectPlayer::ObjectPlayer(uint64_t guid) : Object(guid), m_data(std::make_unique<PlayerData>()) {}

ObjectPlayer::~ObjectPlayer() = default;

void ObjectPlayer::unfile(ObjectHero* hero)
{
    DataPool* pool = DataPool::GetSingleton();
    if (ObjectManager* objects = pool ? pool->getObjectManager() : nullptr; objects && hero)
        objects->DestroyObject(hero);
}

void ObjectPlayer::Release()
{
    if (m_data)
        m_data->Release();
    m_data.reset();
    // Covers all 128 positions, not just those below m_rosterSize, because place can fill the ones
    // beyond it.
    for (ObjectHero*& hero : m_roster) {
        unfile(hero);
        hero = nullptr;
    }
    m_rosterSize = 0;
}

void ObjectPlayer::Add_Hero(int pos, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, int destroyOld)
{
    if (container != EM_HERO_CONTAINER_ROSTER)
        return;
    place(m_roster, pos, container, hero, destroyOld);
    // A new hero may belong in the journey's line-up.
    const DataPool* pool = DataPool::GetSingleton();
    if (QuJingData* journey = pool ? pool->GetQuJingData() : nullptr; journey && hero)
        journey->HandlerNewHero(hero);
}

void ObjectPlayer::Del_Hero(int pos, EM_HERO_CONTAINER_TYPE container, int destroyOld)
{
    if (container == EM_HERO_CONTAINER_ROSTER)
        place(m_roster, pos, container, nullptr, destroyOld);
}

void ObjectPlayer::SetHeroVectorSize(unsigned size, EM_HERO_CONTAINER_TYPE container)
{
    // The cap keeps begin() + m_rosterSize inside the array for getHeroNum. Shrinking hides the
    // heroes past the new size but leaves their pointers in place.
    if (container == EM_HERO_CONTAINER_ROSTER)
        m_rosterSize = std::min(size, ROSTER_SIZE);
}

unsigned ObjectPlayer::GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const
{
    return container == EM_HERO_CONTAINER_ROSTER ? m_rosterSize : 0;
}

int ObjectPlayer::SwapHero(unsigned, EM_HERO_CONTAINER_TYPE, unsigned, EM_HERO_CONTAINER_TYPE)
{
    return 1;
}

ObjectHero* ObjectPlayer::getHero(unsigned index, EM_HERO_CONTAINER_TYPE container) const
{
    return container == EM_HERO_CONTAINER_ROSTER && index < m_rosterSize ? m_roster[index] : nullptr;
}

int ObjectPlayer::getHeroNum(EM_HERO_CONTAINER_TYPE container) const
{
    if (container != EM_HERO_CONTAINER_ROSTER)
        return 0;
    return static_cast<int>(std::count_if(m_roster.begin(), m_roster.begin() + m_rosterSize,
                                          [](const ObjectHero* hero) { return hero != nullptr; }));
}

void ObjectPlayer::forgetHero(const ObjectHero* hero)
{
    // Searches past m_rosterSize too, or Release could later hand a dangling pointer to unfile.
    // The cast only matches the element type.
    std::replace(m_roster.begin(), m_roster.end(), const_cast<ObjectHero*>(hero), static_cast<ObjectHero*>(nullptr));
    if (m_data)
        m_data->forgetHero(hero);
}

} // namespace zelt
