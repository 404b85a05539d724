#pragma once

#include "model/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

class Item;
class ItemEquip;
class ObjectFactoryManager;
class ObjectHero;
class ObjectPlayer;
class ObjectSelf;

/// True for a candidate of the reference's table id; asks whether a table id is already in a list of heroes or of
/// items.
template <class T>
struct TableId_Equal {
    const T* reference;
    bool operator()(const T* candidate) const
    {
        return candidate && reference && candidate->GetTableID() == reference->GetTableID();
    }
};

/// Creates, indexes, finds and destroys every object and item of the client, and the display-only heroes and
/// items that stand for things the player does not own. It owns all of them.
class ObjectManager {
public:
    /// The kind of a display-only item.
    enum commonOrEquip : int32_t { FAKE_COMMON = 0, FAKE_EQUIP = 1 };

    ObjectManager();
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;
    ~ObjectManager();

    /// Registers the factories of every object kind.
    void Initial();
    void Tick(unsigned int ms);
    /// Destroys everything and forgets the factories.
    void Release();

    /// The object of that kind and GUID, made when there is none; null when no factory makes the kind.
    Object* CreateObject(OBJECT_TYPE type, uint64_t guid);
    /// Skills and farms are found by their running index, the self whatever the key.
    Object* FindInstance(OBJECT_TYPE type, uint64_t key) const;
    /// Takes the object out of its index. It stays alive, no longer found, until the manager is cleaned.
    void DestroyObject(Object* object);
    /// Takes the object out of its index and hands it to the caller.
    std::unique_ptr<Object> Detach(Object* object);
    ObjectSelf* getSelf() const { return m_self; }
    /// Destroys every other player.
    void cleanPlayerMap();
    /// Destroys everything.
    void cleanObjectMap();

    /// A new item of the class its table id gives, with the next item index; null for no class.
    Item* CreateItem(int tableId, uint64_t guid);
    /// Destroys an item of the index, after everything that points at it has forgotten it.
    void DestroyItem(Item* item);
    void DestroyItem(uint32_t itemIndex);
    Item* FindItem(uint32_t itemIndex) const;
    /// The first item with that GUID, by item index.
    Item* FindItem(uint64_t guid) const;
    /// The player's first own item of that table id, by item index; display items of the shop and of other players'
    /// heroes are not the player's.
    Item* GetItemByTableId(int tableId) const;
    /// Name, colour, icon and level of any item table id; false when it has no row.
    bool getItemInfoById(int tableId, std::string& name, std::string& color, std::string& icon, int& level) const;

    ObjectHero* CreateFakeHero(unsigned id);
    ObjectHero* FindFakeHero(unsigned id) const;
    void DestroyFakeHero(ObjectHero* hero);
    Item* CreateFakeItem(unsigned id, commonOrEquip kind = FAKE_EQUIP);
    Item* FindFakeItem(unsigned id, commonOrEquip kind = FAKE_EQUIP) const;
    void getItemEquipList(std::vector<Item*>& out) const;

    /// Whether the local roster has a hero of that hero's table id.
    bool HasGotHero(const ObjectHero* hero) const;
    /// Whether the equipment bag holds an item of that item's table id.
    bool HasGotEquip(const Item* item) const;
    /// Whether another roster hero than `hero` wears the item.
    bool isHeroEquip(const ObjectHero* hero, const Item* item) const;
    bool isThisHeroEquip(const ObjectHero* hero, const Item* item) const;
    /// The owned heroes by table id, then every other display-only hero by table id.
    const std::vector<const ObjectHero*>& getGameHeroes();
    /// The equipment of a sub-class: one owned item per table id, counting the copies, then (or, `unownedOnly`,
    /// only) the display-only items of the table.
    const std::vector<const Item*>& getGameEquipsWithType(int subClass, bool unownedOnly);
    /// What the hero can put on: the bag's free usable equipment by load cost, then its own, the dearest first.
    void getHeroCanUseEquips(const ObjectHero* hero, std::vector<const Item*>& out) const;

    size_t itemCount() const { return m_items.size(); }
    size_t heroCount() const { return m_heroes.size(); }
    size_t detachedCount() const { return m_detached.size(); }

private:
    using Index = std::map<uint64_t, std::unique_ptr<Object>>;

    Index* indexOf(OBJECT_TYPE type);
    const Index* indexOf(OBJECT_TYPE type) const;
    uint64_t keyOf(const Object& object) const;
    void destroyAll(Index& index);
    /// Clears every pointer at the object, which is about to go.
    void forget(const Object* object);
    /// Releases, forgets and deletes it.
    void destroy(std::unique_ptr<Object> object);
    void freeDetached();

    std::unique_ptr<ObjectFactoryManager> m_factories;
    Index m_players;
    Index m_monsters;
    Index m_heroes;
    std::unique_ptr<ObjectSelf> m_ownSelf;
    ObjectSelf* m_self = nullptr;
    std::map<uint32_t, std::unique_ptr<Item>> m_items;
    /// The item indexes by GUID, in the order the items were made.
    std::multimap<uint64_t, uint32_t> m_itemsByGuid;
    Index m_skills;
    Index m_farms;
    std::map<uint32_t, std::unique_ptr<ObjectHero>> m_fakeHeroes;
    std::map<uint32_t, std::unique_ptr<Item>> m_fakeEquips;
    std::map<uint32_t, std::unique_ptr<Item>> m_fakeCommons;
    /// Unfiled objects, kept until the manager is cleaned because containers and screens may still show them.
    std::vector<std::unique_ptr<Object>> m_detached;
    std::vector<const ObjectHero*> m_heroList;
    std::map<int, std::vector<const Item*>> m_equipLists;
};

} // namespace zelt
