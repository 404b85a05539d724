/*
 * Extends the roster with a second small container and answers questions about the player's heroes
 * and recruits. The storing overrides call the base first, which acts on the roster and ignores
 * the rest, then handle the second container themselves, so such a call changes one container at
 * most. Swapping is built from those same overrides, so each moved hero learns its new container
 * and position. The countdown and the line-up check read PlayerData, which is gone after Release.
 */
#include "model/ObjectSelf.h"

#include "base/Saturate.h"
#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/ItemEquip.h"
#include "model/PlayerData.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/HeroRecruit.h"

#include <algorithm>

namespace zelt {

namespace {

/// Recruits a player can make before the list is refreshed.
constexpr int RECRUITS = 3;

} // namespace

void ObjectSelf::Release()
{
    ObjectPlayer::Release();
    for (ObjectHero*& hero : m_second) {
        unfile(hero);
        hero = nullptr;
    }
}

void ObjectSelf::Tick(unsigned int ms)
{
    // The data pointer is null after Release. The setter stores a negative result as 0: with 500
    // ms left, a tick of 800 gives -300, kept as 0. The clamped cast stops a huge unsigned ms from
    // turning negative and adding time.
    if (PlayerData* data = playerData())
        data->SetRecruitRefreshLefttime(saturatingSub(data->GetRecruitRefreshLefttime(), clampedCast<int>(ms)));
}

void ObjectSelf::Add_Hero(int pos, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, int destroyOld)
{
    ObjectPlayer::Add_Hero(pos, container, hero, destroyOld);
    if (container == EM_HERO_CONTAINER_SECOND)
        place(m_second, pos, container, hero, destroyOld);
}

void ObjectSelf::Del_Hero(int pos, EM_HERO_CONTAINER_TYPE container, int destroyOld)
{
    ObjectPlayer::Del_Hero(pos, container, destroyOld);
    if (container == EM_HERO_CONTAINER_SECOND)
        place(m_second, pos, container, nullptr, destroyOld);
}

void ObjectSelf::SetHeroVectorSize(unsigned size, EM_HERO_CONTAINER_TYPE container)
{
    ObjectPlayer::SetHeroVectorSize(size, container);
    // The size starts at 0, so heroes placed in the second container can't be read until this has
    // raised it.
    if (container == EM_HERO_CONTAINER_SECOND)
        m_secondSize = std::min(size, SECOND_SIZE);
}

unsigned ObjectSelf::GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const
{
    return container == EM_HERO_CONTAINER_SECOND ? m_secondSize : ObjectPlayer::GetHeroVectorSize(container);
}

int ObjectSelf::SwapHero(unsigned a, EM_HERO_CONTAINER_TYPE containerOfA, unsigned b,
                         EM_HERO_CONTAINER_TYPE containerOfB)
{
    const auto known = [](EM_HERO_CONTAINER_TYPE container) {
        return container == EM_HERO_CONTAINER_ROSTER || container == EM_HERO_CONTAINER_SECOND;
    };
    if (!known(containerOfA) || !known(containerOfB))
        return 0;
    if (a >= GetHeroVectorSize(containerOfA) || b >= GetHeroVectorSize(containerOfB))
        return 0;
    // Both pointers are read before either position is emptied, or there would be nothing left to
    // put back. Passing 0 as destroyOld keeps the heroes alive during the move. An empty position
    // swaps like a full one: a hero at roster 5 and nothing at second 1 end as null at roster 5
    // and the hero at second 1, its position set to 1.
    ObjectHero* heroA = getHero(a, containerOfA);
    ObjectHero* heroB = getHero(b, containerOfB);
    Del_Hero(static_cast<int>(a), containerOfA, 0);
    Del_Hero(static_cast<int>(b), containerOfB, 0);
    // A hero that lands in the roster is also passed to the journey by Add_Hero, although the
    // player already had it.
    Add_Hero(static_cast<int>(a), containerOfA, heroB, 0);
    Add_Hero(static_cast<int>(b), containerOfB, heroA, 0);
    return 1;
}

ObjectHero* ObjectSelf::getHero(unsigned index, EM_HERO_CONTAINER_TYPE container) const
{
    if (container == EM_HERO_CONTAINER_SECOND)
        return index < m_secondSize ? m_second[index] : nullptr;
    return ObjectPlayer::getHero(index, container);
}

int ObjectSelf::getHeroNum(EM_HERO_CONTAINER_TYPE container) const
{
    if (container == EM_HERO_CONTAINER_ROSTER)
        return ObjectPlayer::getHeroNum(container);
    return static_cast<int>(std::count_if(m_second.begin(), m_second.begin() + m_secondSize,
                                          [](const ObjectHero* hero) { return hero != nullptr; }));
}

void ObjectSelf::forgetHero(const ObjectHero* hero)
{
    ObjectPlayer::forgetHero(hero);
    std::replace(m_second.begin(), m_second.end(), const_cast<ObjectHero*>(hero), static_cast<ObjectHero*>(nullptr));
}

bool ObjectSelf::HeroIsBattle(const ObjectHero* hero) const
{
    const PlayerData* data = playerData();
    // A null hero must be refused here, because empty line-up positions are null and would match
    // it.
    if (!hero || !data)
        return false;
    const auto& line = *data->GetFightHero();
    return std::find(line.begin(), line.end(), hero) != line.end();
}

ObjectHero* ObjectSelf::getHeroWithTableid(int id) const
{
    // When several heroes share the table id, the one at the lowest position is returned.
    for (unsigned pos = 0; pos < GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++pos)
        if (ObjectHero* hero = getHero(pos, EM_HERO_CONTAINER_ROSTER); hero && hero->GetTableID() == id)
            return hero;
    return nullptr;
}

std::vector<ObjectHero*> ObjectSelf::getHeroWithEquip(int itemTableId) const
{
    std::vector<ObjectHero*> wearers;
    for (unsigned pos = 0; pos < GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++pos) {
        ObjectHero* hero = getHero(pos, EM_HERO_CONTAINER_ROSTER);
        if (!hero)
            continue;
        for (int slot = 0; slot < ObjectHero::EQUIP_SLOTS; ++slot) {
            const ItemEquip* item = hero->GetEquip(slot, false);
            if (item && item->GetTableID() == itemTableId) {
                // The break below only stops a second matching item on one hero; this search
                // covers a hero filed at two roster positions.
                if (std::find(wearers.begin(), wearers.end(), hero) == wearers.end())
                    wearers.push_back(hero);
                break;
            }
        }
    }
    return wearers;
}

bool ObjectSelf::getRecruitHeroCostGold(int& cost) const
{
    cost = 0;
    const PlayerData* data = playerData();
    if (!data || data->GetRecruitHeroCount() == RECRUITS)
        return false;
    // The row belongs to the recruit about to be made: with 1 already made, row 2 gives the price.
    // The cost stays 0 whenever the result is false.
    const auto row = findRow<HeroRecruitTable>(saturatingAdd(data->GetRecruitHeroCount(), 1));
    if (!row)
        return false;
    cost = row->gold();
    return true;
}

int ObjectSelf::getFreshHeroMoney() const
{
    const int price = GameHelper::getConfigValue(CONFIG_FRESH_HERO_MONEY);
    // A negative configured price counts as free.
    return price < 0 ? 0 : price;
}

} // namespace zelt
