#include "model/ObjectManager.h"

#include "base/Saturate.h"
#include "model/DataPool.h"
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"
#include "model/ObjectFactoryManager.h"
#include "model/ObjectFarm.h"
#include "model/ObjectHero.h"
#include "model/ObjectMonster.h"
#include "model/ObjectSelf.h"
#include "model/ObjectSkill.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"

#include <algorithm>
#include <utility>

namespace zelt {

namespace {

// Running numbers shared by every manager of the process, so that a new login continues them.
uint32_t sm_nextItemIndex = 0;
uint32_t sm_nextSkillIndex = 0;
uint32_t sm_nextFarmIndex = 0;

std::unique_ptr<Item> makeItem(int tableId, uint64_t guid)
{
    switch (tableId / ITEM_CLASS_DIVISOR) {
    case ITEM_CLASS_EQUIP: return std::make_unique<ItemEquip>(guid);
    case ITEM_CLASS_GEM: return std::make_unique<ItemGem>(guid);
    case ITEM_CLASS_COMMON: return std::make_unique<ItemCommon>(guid);
    case ITEM_CLASS_TASK: return std::make_unique<ItemTask>(guid);
    default: return nullptr;
    }
}

bool byTableId(const ObjectHero* a, const ObjectHero* b)
{
    return a->GetTableID() < b->GetTableID();
}

/// Display-only equipment of these slots is not offered as unowned.
constexpr int FIRST_UNOFFERED_POINT = 5;

const ItemEquip* asEquip(const Item* item)
{
    return dynamic_cast<const ItemEquip*>(item);
}

int loadCostOf(const Item* item)
{
    const ItemEquip* equip = asEquip(item);
    return equip ? equip->getLoadCost() : 0;
}

/// The bag's equipment comes before anything else; within one container, dearer items first.
bool equipSortNormal(const Item* a, const Item* b)
{
    if (a->GetItemVectorType() != b->GetItemVectorType())
        return a->GetItemVectorType() == EM_ITEM_CONTAINER_EQUIP;
    return loadCostOf(a) > loadCostOf(b);
}

/// The bag's equipment comes before anything else; within one container, lower levels first.
bool equipSortByLevel(const Item* a, const Item* b)
{
    if (a->GetItemVectorType() != b->GetItemVectorType())
        return a->GetItemVectorType() == EM_ITEM_CONTAINER_EQUIP;
    return a->GetLevel() < b->GetLevel();
}

bool equipSortByLoadCost(const Item* a, const Item* b)
{
    return loadCostOf(a) < loadCostOf(b);
}

const SelfBagData* bag()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getBagData() : nullptr;
}

/// Every item of the equipment bag, in slot order.
template <class Visit>
void forEachBagEquip(Visit visit)
{
    const SelfBagData* equipment = bag();
    if (!equipment)
        return;
    for (unsigned slot = 0; slot < equipment->GetBagSize(EM_ITEM_CONTAINER_EQUIP); ++slot)
        if (Item* item = equipment->getItem(slot, EM_ITEM_CONTAINER_EQUIP))
            visit(item);
}

} // namespace

ObjectManager::ObjectManager() = default;

ObjectManager::~ObjectManager() = default;

void ObjectManager::Initial()
{
    m_factories = std::make_unique<ObjectFactoryManager>();
    for (ObjectFactory* factory :
         {ObjectPlayer::__getFactory(), ObjectMonster::__getFactory(), ObjectSelf::__getFactory(),
          ObjectHero::__getFactory(), ObjectSkill::__getFactory(), ObjectFarm::__getFactory()})
        m_factories->RegisterFactory(factory);
    m_self = nullptr;
    m_players.clear();
    m_heroList.clear();
    m_equipLists.clear();
}

void ObjectManager::Tick(unsigned int ms)
{
    if (m_self)
        m_self->Tick(ms);
}

void ObjectManager::Release()
{
    cleanObjectMap();
    m_factories.reset();
}

ObjectManager::Index* ObjectManager::indexOf(OBJECT_TYPE type)
{
    return const_cast<Index*>(std::as_const(*this).indexOf(type));
}

const ObjectManager::Index* ObjectManager::indexOf(OBJECT_TYPE type) const
{
    switch (type) {
    case OBJECT_TYPE_PLAYER: return &m_players;
    case OBJECT_TYPE_HERO: return &m_heroes;
    case OBJECT_TYPE_MONSTER: return &m_monsters;
    case OBJECT_TYPE_SKILL: return &m_skills;
    case OBJECT_TYPE_FARM: return &m_farms;
    default: return nullptr;
    }
}

uint64_t ObjectManager::keyOf(const Object& object) const
{
    if (object.GetType() == OBJECT_TYPE_SKILL)
        return static_cast<const ObjectSkill&>(object).GetSkillIndex();
    if (object.GetType() == OBJECT_TYPE_FARM)
        return static_cast<const ObjectFarm&>(object).GetFarmIndex();
    return object.GetGuid();
}

Object* ObjectManager::CreateObject(OBJECT_TYPE type, uint64_t guid)
{
    if (Object* found = FindInstance(type, guid))
        return found;
    if (!m_factories)
        return nullptr;
    std::unique_ptr<Object> made = m_factories->CreateInstance(type, guid);
    if (!made)
        return nullptr;
    made->SetObjectType(type);
    Object* object = made.get();
    uint64_t key = guid;
    if (type == OBJECT_TYPE_SKILL) {
        key = sm_nextSkillIndex++;
        static_cast<ObjectSkill*>(object)->SetSkillIndex(static_cast<uint32_t>(key));
    } else if (type == OBJECT_TYPE_FARM) {
        key = sm_nextFarmIndex++;
        static_cast<ObjectFarm*>(object)->SetFarmIndex(static_cast<uint32_t>(key));
    }
    if (type == OBJECT_TYPE_SELF) {
        m_ownSelf.reset(static_cast<ObjectSelf*>(made.release()));
        m_self = m_ownSelf.get();
    } else if (Index* index = indexOf(type)) {
        index->try_emplace(key, std::move(made));
    }
    return object;
}

Object* ObjectManager::FindInstance(OBJECT_TYPE type, uint64_t key) const
{
    if (type == OBJECT_TYPE_SELF)
        return m_self;
    const Index* index = indexOf(type);
    if (!index)
        return nullptr;
    const auto found = index->find(key);
    return found == index->end() ? nullptr : found->second.get();
}

std::unique_ptr<Object> ObjectManager::Detach(Object* object)
{
    if (!object || !m_factories)
        return nullptr;
    if (object->GetType() == OBJECT_TYPE_SELF) {
        if (object != m_self)
            return nullptr;
        m_self = nullptr;
        return std::move(m_ownSelf);
    }
    Index* index = indexOf(object->GetType());
    if (!index)
        return nullptr;
    const auto found = index->find(keyOf(*object));
    if (found == index->end() || found->second.get() != object)
        return nullptr;
    std::unique_ptr<Object> detached = std::move(found->second);
    index->erase(found);
    return detached;
}

void ObjectManager::DestroyObject(Object* object)
{
    if (std::unique_ptr<Object> detached = Detach(object))
        m_detached.push_back(std::move(detached));
}

void ObjectManager::forget(const Object* object)
{
    if (DataPool* pool = DataPool::GetSingleton())
        pool->Forget(object);
    if (object->GetType() == OBJECT_TYPE_ITEM) {
        const auto* equip = dynamic_cast<const ItemEquip*>(object);
        if (!equip || equip->IsVirtual())
            return; // display-only equipment is never worn
        const auto forgetIn = [&](Object* holder) {
            if (auto* hero = dynamic_cast<ObjectHero*>(holder))
                hero->forgetEquip(equip);
        };
        for (auto& [key, hero] : m_heroes)
            forgetIn(hero.get());
        for (auto& detached : m_detached)
            forgetIn(detached.get());
        for (auto& [key, hero] : m_fakeHeroes)
            forgetIn(hero.get());
    } else if (const auto* hero = dynamic_cast<const ObjectHero*>(object)) {
        if (m_self)
            m_self->forgetHero(hero);
        for (auto& [key, player] : m_players)
            static_cast<ObjectPlayer*>(player.get())->forgetHero(hero);
        for (auto& detached : m_detached)
            if (auto* player = dynamic_cast<ObjectPlayer*>(detached.get()))
                player->forgetHero(hero);
    }
}

void ObjectManager::destroy(std::unique_ptr<Object> object)
{
    if (!object)
        return;
    forget(object.get());
    if (m_factories)
        m_factories->DestroyInstance(std::move(object));
    else
        object->Release();
}

void ObjectManager::destroyAll(Index& index)
{
    // One at a time, so that what a release reaches never meets a destroyed object.
    while (!index.empty())
        destroy(std::move(index.extract(index.begin()).mapped()));
}

void ObjectManager::freeDetached()
{
    // Players first, while the heroes they unfile still exist.
    for (size_t at = 0; at < m_detached.size(); ++at)
        if (auto* player = dynamic_cast<ObjectPlayer*>(m_detached[at].get()))
            player->Release();
    while (!m_detached.empty()) {
        std::unique_ptr<Object> object = std::move(m_detached.back());
        m_detached.pop_back();
        forget(object.get());
        if (!dynamic_cast<ObjectPlayer*>(object.get()))
            object->Release();
    }
}

void ObjectManager::cleanPlayerMap()
{
    destroyAll(m_players);
}

void ObjectManager::cleanObjectMap()
{
    while (!m_fakeHeroes.empty())
        destroy(std::move(m_fakeHeroes.extract(m_fakeHeroes.begin()).mapped()));
    for (auto* fakes : {&m_fakeEquips, &m_fakeCommons})
        while (!fakes->empty())
            destroy(std::move(fakes->extract(fakes->begin()).mapped()));
    destroyAll(m_players);
    if (m_self) {
        ObjectSelf* self = m_self;
        destroy(Detach(self));
    }
    destroyAll(m_monsters);
    destroyAll(m_heroes);
    freeDetached();
    destroyAll(m_skills);
    destroyAll(m_farms);
    while (!m_items.empty()) {
        std::unique_ptr<Item> item = std::move(m_items.extract(m_items.begin()).mapped());
        forget(item.get());
        item->Release();
    }
    m_itemsByGuid.clear();
    m_heroList.clear();
    m_equipLists.clear();
}

Item* ObjectManager::CreateItem(int tableId, uint64_t guid)
{
    std::unique_ptr<Item> item = makeItem(tableId, guid);
    if (!item)
        return nullptr;
    const uint32_t index = sm_nextItemIndex++;
    item->SetItemIndex(index);
    item->SetTableId(tableId);
    Item* made = item.get();
    m_items.emplace(index, std::move(item));
    m_itemsByGuid.emplace(guid, index);
    return made;
}

void ObjectManager::DestroyItem(Item* item)
{
    if (!item)
        return;
    const auto found = m_items.find(item->GetItemIndex());
    if (found == m_items.end() || found->second.get() != item)
        return; // a display-only item, or one of another manager
    std::unique_ptr<Item> owned = std::move(found->second);
    m_items.erase(found);
    const auto [first, last] = m_itemsByGuid.equal_range(owned->GetGuid());
    for (auto entry = first; entry != last; ++entry)
        if (entry->second == owned->GetItemIndex()) {
            m_itemsByGuid.erase(entry);
            break;
        }
    forget(owned.get());
    owned->Release();
}

void ObjectManager::DestroyItem(uint32_t itemIndex)
{
    DestroyItem(FindItem(itemIndex));
}

Item* ObjectManager::FindItem(uint32_t itemIndex) const
{
    const auto found = m_items.find(itemIndex);
    return found == m_items.end() ? nullptr : found->second.get();
}

Item* ObjectManager::FindItem(uint64_t guid) const
{
    const auto found = m_itemsByGuid.find(guid);
    return found == m_itemsByGuid.end() ? nullptr : FindItem(found->second);
}

Item* ObjectManager::GetItemByTableId(int tableId) const
{
    for (const auto& [index, item] : m_items)
        if (item->GetTableID() == tableId && item->IsOwned())
            return item.get();
    return nullptr;
}

bool ObjectManager::getItemInfoById(int tableId, std::string& name, std::string& color, std::string& icon,
                                    int& level) const
{
    level = 0;
    switch (tableId / ITEM_CLASS_DIVISOR) {
    case ITEM_CLASS_EQUIP: return Item::getEquipInfoById(tableId, name, color, icon, level);
    case ITEM_CLASS_GEM: return Item::getGemItemInfoById(tableId, name, color, icon, level);
    case ITEM_CLASS_COMMON: return Item::getCommonItemInfoById(tableId, name, color, icon, level);
    case ITEM_CLASS_TASK: return Item::getQuestItemInfoById(tableId, name, color, icon, level);
    default: return false;
    }
}

ObjectHero* ObjectManager::CreateFakeHero(unsigned id)
{
    if (ObjectHero* found = FindFakeHero(id))
        return found;
    auto hero = std::make_unique<ObjectHero>(NO_GUID);
    ObjectHero* made = hero.get();
    m_fakeHeroes.emplace(id, std::move(hero));
    // Shown as the hero the server would make of the row, so that its values and its fight value agree.
    if (made->SetTableID(static_cast<int>(id)))
        made->takeReckonedValues();
    return made;
}

ObjectHero* ObjectManager::FindFakeHero(unsigned id) const
{
    const auto found = m_fakeHeroes.find(id);
    return found == m_fakeHeroes.end() ? nullptr : found->second.get();
}

void ObjectManager::DestroyFakeHero(ObjectHero* hero)
{
    if (!hero)
        return;
    const auto found = m_fakeHeroes.find(static_cast<uint32_t>(hero->GetTableID()));
    if (found == m_fakeHeroes.end() || found->second.get() != hero)
        return; // not one of ours: not ours to delete
    std::unique_ptr<Object> owned = std::move(found->second);
    m_fakeHeroes.erase(found);
    destroy(std::move(owned));
}

Item* ObjectManager::CreateFakeItem(unsigned id, commonOrEquip kind)
{
    if (Item* found = FindFakeItem(id, kind))
        return found;
    std::unique_ptr<Item> item;
    if (kind == FAKE_EQUIP)
        item = std::make_unique<ItemEquip>(NO_GUID);
    else
        item = std::make_unique<ItemCommon>(NO_GUID);
    item->SetTableId(static_cast<int>(id));
    item->SetVirtual(true);
    Item* made = item.get();
    (kind == FAKE_EQUIP ? m_fakeEquips : m_fakeCommons).emplace(id, std::move(item));
    return made;
}

Item* ObjectManager::FindFakeItem(unsigned id, commonOrEquip kind) const
{
    const auto& fakes = kind == FAKE_EQUIP ? m_fakeEquips : m_fakeCommons;
    const auto found = fakes.find(id);
    return found == fakes.end() ? nullptr : found->second.get();
}

void ObjectManager::getItemEquipList(std::vector<Item*>& out) const
{
    out.clear();
    for (const auto& [id, item] : m_fakeEquips)
        out.push_back(item.get());
}

bool ObjectManager::HasGotHero(const ObjectHero* hero) const
{
    if (!hero || !m_self)
        return false;
    for (unsigned pos = 0; pos < m_self->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++pos)
        if (const ObjectHero* own = m_self->getHero(pos, EM_HERO_CONTAINER_ROSTER);
            own && own->GetTableID() == hero->GetTableID())
            return true;
    return false;
}

bool ObjectManager::isHeroEquip(const ObjectHero* hero, const Item* item) const
{
    if (!item || !m_self)
        return false;
    for (unsigned pos = 0; pos < m_self->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++pos) {
        const ObjectHero* other = m_self->getHero(pos, EM_HERO_CONTAINER_ROSTER);
        if (other && other != hero && isThisHeroEquip(other, item))
            return true;
    }
    return false;
}

bool ObjectManager::isThisHeroEquip(const ObjectHero* hero, const Item* item) const
{
    if (!hero || !item)
        return false;
    for (int slot = 0; slot < ObjectHero::EQUIP_SLOTS; ++slot)
        if (hero->GetEquip(slot, false) == item)
            return true;
    return false;
}

const std::vector<const ObjectHero*>& ObjectManager::getGameHeroes()
{
    m_heroList.clear();
    std::vector<const ObjectHero*> owned;
    if (m_self)
        for (unsigned pos = 0; pos < m_self->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++pos)
            if (const ObjectHero* hero = m_self->getHero(pos, EM_HERO_CONTAINER_ROSTER))
                owned.push_back(hero);
    for (const auto& [id, fake] : m_fakeHeroes) {
        const bool isOwned = std::any_of(owned.begin(), owned.end(), TableId_Equal<ObjectHero>{fake.get()});
        if (!isOwned)
            m_heroList.push_back(fake.get());
    }
    std::sort(m_heroList.begin(), m_heroList.end(), byTableId);
    std::sort(owned.begin(), owned.end(), byTableId);
    m_heroList.insert(m_heroList.begin(), owned.begin(), owned.end());
    return m_heroList;
}

bool ObjectManager::HasGotEquip(const Item* item) const
{
    if (!item)
        return false;
    bool found = false;
    forEachBagEquip([&](const Item* owned) { found = found || TableId_Equal<Item>{item}(owned); });
    return found;
}

const std::vector<const Item*>& ObjectManager::getGameEquipsWithType(int subClass, bool unownedOnly)
{
    std::vector<const Item*>& list = m_equipLists[subClass];
    list.clear();
    const auto listed = [&](int tableId) {
        return std::find_if(list.begin(), list.end(), [&](const Item* item) { return item->GetTableID() == tableId; });
    };
    if (!unownedOnly)
        forEachBagEquip([&](Item* item) {
            auto* equip = dynamic_cast<ItemEquip*>(item);
            if (!equip || equip->GetSubClass() != subClass)
                return;
            const auto same = listed(equip->GetTableID());
            if (same == list.end()) {
                equip->SetCounterNum(1);
                list.push_back(equip);
            } else {
                auto* first = const_cast<ItemEquip*>(asEquip(*same));
                first->SetCounterNum(saturatingAdd(first->GetCounterNum(), 1));
            }
        });
    const PlayerData* player = m_self ? m_self->playerData() : nullptr;
    const int playerLevel = player ? player->GetLevel() : 0;
    for (const auto& [id, item] : m_fakeEquips) {
        const ItemEquip* equip = asEquip(item.get());
        if (!equip || equip->GetSubClass() != subClass)
            continue;
        if (unownedOnly) {
            const int needed = equip->getNeedLevel();
            if (needed <= 1 || needed > playerLevel || equip->getEquipPoint() >= FIRST_UNOFFERED_POINT)
                continue;
        }
        if (listed(equip->GetTableID()) == list.end())
            list.push_back(equip);
    }
    if (subClass == ItemEquip::SUB_CLASS_NORMAL)
        std::sort(list.begin(), list.end(), equipSortNormal);
    else if (subClass == ItemEquip::SUB_CLASS_MATERIAL || subClass == ItemEquip::SUB_CLASS_JINJIE)
        std::sort(list.begin(), list.end(), equipSortByLevel);
    return list;
}

void ObjectManager::getHeroCanUseEquips(const ObjectHero* hero, std::vector<const Item*>& out) const
{
    out.clear();
    if (!hero)
        return;
    forEachBagEquip([&](const Item* item) {
        const ItemEquip* equip = asEquip(item);
        if (!equip || equip->isMaterial() || equip->isEquiped())
            return;
        if (equip->isBindEquip() && !equip->isHeroBindEquip(hero))
            return;
        out.push_back(equip);
    });
    std::sort(out.begin(), out.end(), equipSortByLoadCost);
    std::vector<const Item*> worn;
    for (int slot = 0; slot < ObjectHero::EQUIP_SLOTS; ++slot)
        if (const ItemEquip* item = hero->GetEquip(slot, false))
            worn.push_back(item);
    std::sort(worn.begin(), worn.end(), equipSortByLoadCost);
    out.insert(out.end(), worn.rbegin(), worn.rend());
}

} // namespace zelt
