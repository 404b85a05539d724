// How fast the handlers apply the server's full lists after login: the equipment list of 4N items, then the roster
// of N heroes wearing six of them each, as packets through their handlers. Once into an empty model, and once more
// into a model that already holds them (a list asked for again updates its items in place). Floor: 2 ms for
// 128 heroes and 512 items, and linear (O(N)).
#include "engine/Files.h"
#include "logic/PacketHandler.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/SelfBagData.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"

#include <benchmark/benchmark.h>

#include "ListTables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zelt;

using bench::EQUIP_KINDS;
using bench::HERO_KINDS;
using bench::itemGuid;
constexpr uint64_t SELF = 0x0000000300000001ull;

/// The game's tables for the lists, and the services the handlers reach.
class World {
public:
    World()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("zelt-bench-logic-" + std::to_string(std::random_device{}())))
    {
        bench::writeListTables(m_folder);
        m_files.addSearchPath(m_folder.string());
        m_tables.Initial();
        m_events.Initial();
        logIn();
    }
    ~World()
    {
        m_pool.Release();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    /// A fresh model with the local player, as after the role-list reply.
    void logIn()
    {
        m_pool.Release();
        m_pool.Initial();
        m_pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, SELF);
    }

    /// Delivers what the handlers queued, so that the queue does not grow over the iterations.
    void deliver() { m_events.Tick(0); }

    DataPool& pool() { return m_pool; }

private:
    std::filesystem::path m_folder;
    Files m_files;
    DataBaseSystem m_tables{m_files};
    EventSystem m_events;
    DataPool m_pool;
};

/// The two lists the server sends for `heroCount` heroes.
struct Lists {
    explicit Lists(int heroCount)
        : items(std::make_unique<GCNewItemListPacket>()), heroes(std::make_unique<GCNewHeroListPacket>())
    {
        const int itemCount = 4 * heroCount;
        items->m_containerType = EM_ITEM_CONTAINER_EQUIP;
        items->m_containerSize = itemCount;
        for (int i = 0; i < itemCount; ++i) {
            PlacedItem placed;
            placed.m_pos = static_cast<int16_t>(i);
            placed.m_item.m_tableId = 10010000 + i % EQUIP_KINDS;
            placed.m_item.m_guid = X_GUID(itemGuid(i));
            placed.m_item.m_equip.m_strengthenLevel = i % 5;
            items->m_items.add(placed);
        }
        heroes->m_owner = X_GUID(SELF);
        heroes->m_containerType = EM_HERO_CONTAINER_ROSTER;
        heroes->m_containerSize = heroCount;
        for (int h = 0; h < heroCount; ++h) {
            PlacedHero placed;
            placed.m_pos = static_cast<int16_t>(h);
            HeroAttrData& hero = placed.m_hero;
            hero.m_guid = X_GUID(0x0000000100000000ull + static_cast<uint64_t>(h));
            hero.m_tableId = 1 + h % HERO_KINDS;
            hero.m_level = 1 + h % 60;
            hero.m_skills.add(501);
            hero.m_skills.add(502);
            for (int slot = 0; slot < 6; ++slot)
                hero.m_equipment[static_cast<size_t>(slot)].m_equip = X_GUID(itemGuid((h * 6 + slot) % itemCount));
            heroes->m_heroes.add(placed);
        }
    }

    void apply() const
    {
        PacketHandler<GCNewItemListPacket>::Execute(items.get(), nullptr);
        PacketHandler<GCNewHeroListPacket>::Execute(heroes.get(), nullptr);
    }

    std::unique_ptr<GCNewItemListPacket> items;
    std::unique_ptr<GCNewHeroListPacket> heroes;
};

void report(benchmark::State& state, World& world, int heroCount)
{
    const ObjectSelf* self = world.pool().getObjectManager()->getSelf();
    if (self->getHeroNum(EM_HERO_CONTAINER_ROSTER) != heroCount ||
        world.pool().getObjectManager()->itemCount() != static_cast<size_t>(4 * heroCount))
        state.SkipWithError("the lists were not applied whole");
    state.SetComplexityN(heroCount);
    state.SetLabel("floor 2 ms at 128 heroes, 512 items");
}

void applyListsAfterLogin(benchmark::State& state)
{
    const int heroCount = static_cast<int>(state.range(0));
    World world;
    const Lists lists(heroCount);
    for (auto _ : state) {
        state.PauseTiming();
        world.logIn();
        state.ResumeTiming();
        lists.apply();
        state.PauseTiming();
        world.deliver();
        state.ResumeTiming();
    }
    report(state, world, heroCount);
}

void applyListsAgain(benchmark::State& state)
{
    const int heroCount = static_cast<int>(state.range(0));
    World world;
    const Lists lists(heroCount);
    lists.apply();
    for (auto _ : state) {
        lists.apply();
        state.PauseTiming();
        world.deliver();
        state.ResumeTiming();
    }
    report(state, world, heroCount);
}

} // namespace

BENCHMARK(applyListsAfterLogin)
    ->RangeMultiplier(2)
    ->Range(16, 128)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(applyListsAgain)
    ->RangeMultiplier(2)
    ->Range(16, 128)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
