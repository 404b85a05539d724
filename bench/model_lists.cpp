// How fast the server's full item and hero lists are applied to the model: N heroes wearing six items each and
// 4N items. Floor: 2 ms for 128 heroes and 512 items, and linear (O(N)).
#include "engine/Files.h"
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "protocol/HeroAttrData.h"
#include "protocol/ItemData.h"
#include "services/DataBaseSystem.h"

#include <benchmark/benchmark.h>

#include "ListTables.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zelt;

using bench::EQUIP_KINDS;
using bench::HERO_KINDS;
using bench::itemGuid;

/// The game's tables for the lists: heroes with two skills, equipment of every slot.
class World {
public:
    // The random number in the folder's name keeps runs that overlap from sharing a folder. The
    // tables are written and their folder made searchable before m_tables is initialised, so that
    // they can be found by then.
    World()
        : m_folder(std::filesystem::temp_directory_path() / ("zelt-bench-" + std::to_string(std::random_device{}())))
    {
        bench::writeListTables(m_folder);
        m_files.addSearchPath(m_folder.string());
        m_tables.Initial();
        m_pool.Initial();
    }
    ~World()
    {
        // The model is released here in the body, while the tables and files are still alive.
        // Removing the folder with an error_code keeps a failed removal from throwing out of the
        // destructor.
        m_pool.Release();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    DataPool& pool() { return m_pool; }

private:
    // The order of these members matters: m_tables is constructed from m_files, so m_files must be
    // declared before it, and is then also destroyed after it.
    std::filesystem::path m_folder;
    Files m_files;
    DataBaseSystem m_tables{m_files};
    DataPool m_pool;
};

void applyFullLists(benchmark::State& state)
{
    const int heroCount = static_cast<int>(state.range(0));
    const int itemCount = 4 * heroCount;
    World world;
    std::vector<ItemData> items(static_cast<size_t>(itemCount));
    for (int i = 0; i < itemCount; ++i) {
        ItemData& item = items[static_cast<size_t>(i)];
        item.m_tableId = 10010000 + i % EQUIP_KINDS;
        item.m_guid = X_GUID(itemGuid(i));
        item.m_equip.m_strengthenLevel = i % 5;
    }
    std::vector<HeroAttrData> heroes(static_cast<size_t>(heroCount));
    for (int h = 0; h < heroCount; ++h) {
        HeroAttrData& hero = heroes[static_cast<size_t>(h)];
        hero.m_guid = X_GUID(0x0000000100000000ull + static_cast<uint64_t>(h));
        hero.m_tableId = 1 + h % HERO_KINDS;
        hero.m_level = 1 + h % 60;
        hero.m_skills.add(501);
        hero.m_skills.add(502);
        // Six slots a hero over four items a hero wrap around: with 16 heroes there are 64 items,
        // so hero 10 takes items 60 to 63 and then 0 and 1. Every guid named here therefore
        // belongs to an item of the list, though some items are named by two heroes.
        for (int slot = 0; slot < 6; ++slot)
            hero.m_equipment[static_cast<size_t>(slot)].m_equip = X_GUID(itemGuid((h * 6 + slot) % itemCount));
    }

    for (auto _ : state) {
        // The manager's objects are created anew in each iteration, since the map is cleaned at
        // the end of the one before. The items go in ahead of the heroes that name their guids.
        ObjectManager& objects = *world.pool().getObjectManager();
        auto* self = static_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
        for (const ItemData& data : items)
            objects.CreateItem(data.m_tableId, data.m_guid.GetValue())->SetItemData(&data);
        // The roster gets its size before heroes are put at positions 0 to heroCount - 1.
        self->SetHeroVectorSize(static_cast<unsigned>(heroCount), EM_HERO_CONTAINER_ROSTER);
        for (int h = 0; h < heroCount; ++h) {
            const HeroAttrData& data = heroes[static_cast<size_t>(h)];
            auto* hero = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, data.m_guid.GetValue()));
            hero->setServerData(&data, true, false);
            self->Add_Hero(h, EM_HERO_CONTAINER_ROSTER, hero, 0);
        }
        benchmark::DoNotOptimize(self->getHeroNum(EM_HERO_CONTAINER_ROSTER));

        // Emptying the model is left out of the time. It has to happen in every iteration, or the
        // next one would apply the lists to a model that already holds them.
        state.PauseTiming();
        objects.cleanObjectMap();
        state.ResumeTiming();
    }
    state.SetComplexityN(heroCount);
    state.SetLabel("floor 2 ms at 128 heroes, 512 items");
}

} // namespace

BENCHMARK(applyFullLists)->RangeMultiplier(2)->Range(16, 256)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
