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

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zelt;

constexpr int HERO_KINDS = 24;
constexpr int EQUIP_KINDS = 60;

/// A table of `columns` integer columns but for the text ones, one row per key.
std::string table(int columns, const std::vector<int>& texts, const std::vector<std::vector<std::string>>& rows)
{
    std::string out;
    for (int column = 0; column < columns; ++column)
        out += (column ? "\t" : "") + std::string("c") + std::to_string(column);
    out += "\n";
    for (int column = 0; column < columns; ++column) {
        const bool isText = std::find(texts.begin(), texts.end(), column) != texts.end();
        out += (column ? "\t" : "") + std::string(isText ? "STRING" : "INT");
    }
    out += "\n";
    for (const auto& row : rows) {
        for (int column = 0; column < columns; ++column)
            out += (column ? "\t" : "") + (static_cast<size_t>(column) < row.size() ? row[column] : std::string("0"));
        out += "\n";
    }
    return out;
}

/// The game's tables for the lists: heroes with two skills, equipment of every slot.
class World {
public:
    World()
        : m_folder(std::filesystem::temp_directory_path() / ("zelt-bench-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(m_folder);
        std::vector<std::vector<std::string>> heroes, equip, skills;
        for (int id = 1; id <= HERO_KINDS; ++id) {
            std::vector<std::string> row(46, "10");
            row[0] = std::to_string(id);
            row[2] = "Hero";
            row[38] = "501";
            row[40] = "502";
            row[45] = "hero.pvr";
            heroes.push_back(row);
        }
        for (int id = 0; id < EQUIP_KINDS; ++id) {
            std::vector<std::string> row(45, "5");
            row[0] = std::to_string(10010000 + id);
            row[1] = "Blade";
            row[2] = "blue";
            row[3] = "sharp";
            row[4] = "blade.png";
            row[7] = std::to_string(1 + id % 6);
            row[44] = "-1";
            equip.push_back(row);
        }
        for (const char* id : {"501", "502"})
            skills.push_back({id, "0", "Skill", "2"});
        write("HeroAttr.tab", table(46, {2, 45}, heroes));
        write("Equip.tab", table(45, {1, 2, 3, 4, 44}, equip));
        write("Skill.tab", table(64, {2, 4}, skills));
        m_files.addSearchPath(m_folder.string());
        m_tables.Initial();
        m_pool.Initial();
    }
    ~World()
    {
        m_pool.Release();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    DataPool& pool() { return m_pool; }

private:
    void write(const std::string& name, const std::string& text) { std::ofstream(m_folder / name) << text; }

    std::filesystem::path m_folder;
    Files m_files;
    DataBaseSystem m_tables{m_files};
    DataPool m_pool;
};

uint64_t itemGuid(int index)
{
    return 0x0000000200000000ull + static_cast<uint64_t>(index);
}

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
        for (int slot = 0; slot < 6; ++slot)
            hero.m_equipment[static_cast<size_t>(slot)].m_equip = X_GUID(itemGuid((h * 6 + slot) % itemCount));
    }

    for (auto _ : state) {
        ObjectManager& objects = *world.pool().getObjectManager();
        auto* self = static_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, 1));
        for (const ItemData& data : items)
            objects.CreateItem(data.m_tableId, data.m_guid.GetValue())->SetItemData(&data);
        self->SetHeroVectorSize(static_cast<unsigned>(heroCount), EM_HERO_CONTAINER_ROSTER);
        for (int h = 0; h < heroCount; ++h) {
            const HeroAttrData& data = heroes[static_cast<size_t>(h)];
            auto* hero = static_cast<ObjectHero*>(objects.CreateObject(OBJECT_TYPE_HERO, data.m_guid.GetValue()));
            hero->setServerData(&data, true, false);
            self->Add_Hero(h, EM_HERO_CONTAINER_ROSTER, hero, 0);
        }
        benchmark::DoNotOptimize(self->getHeroNum(EM_HERO_CONTAINER_ROSTER));

        state.PauseTiming();
        objects.cleanObjectMap();
        state.ResumeTiming();
    }
    state.SetComplexityN(heroCount);
    state.SetLabel("floor 2 ms at 128 heroes, 512 items");
}

} // namespace

BENCHMARK(applyFullLists)->RangeMultiplier(2)->Range(16, 256)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
