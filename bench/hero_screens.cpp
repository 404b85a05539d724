// The hero detail and training screens in the release build, headless at 640x960, over a logged-in role: each
// opened a second time (floor 22 ms, one frame at 45 frames a second), and the level-up screen over 999 units of
// experience items opened and turned a page (floor 22 ms each).
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "network/NetworkSystem.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "screens/AllScreens.h"
#include "screens/hero/HeroUpgradeUI.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "ui/SceneManger.h"
#include "ui/UISystem.h"

#include "BenchGame.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double FLOOR_MS = 22;
constexpr uint64_t SELF = 0x100000001;
constexpr uint64_t FIRST_HERO = 0x300000001;
constexpr uint64_t FIRST_ITEM = 0x200000001;
constexpr int32_t GRAND_TONIC = 12021003;
/// A count travels as one byte: 999 units come as four stacks.
constexpr int STACKS[] = {255, 255, 255, 234};

void printRow(const std::string& what, double figure)
{
    std::printf("%-46s %10.2f %10.2f ms\n", what.c_str(), figure, FLOOR_MS);
}

/// The game with a role of twelve heroes and 999 units of grand tonics, on the home scene.
class HeroGame : public SharedBenchGame<HeroGame> {
public:
    void selectFirstHero()
    {
        DataPool* pool = DataPool::GetSingleton();
        pool->SetSelectHero(
            static_cast<ObjectHero*>(pool->getObjectManager()->FindInstance(OBJECT_TYPE_HERO, FIRST_HERO)));
    }

private:
    friend class SharedBenchGame<HeroGame>;

    HeroGame()
    {
        start("heroes");
        logIn();
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_HOME);
        frame();
    }

    void logIn()
    {
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, SELF);
        PacketHandlers& handlers = NetworkSystem::GetSingleton()->GetPacketHandlers();
        GCNewItemListPacket common;
        common.m_containerType = EM_ITEM_CONTAINER_COMMON;
        common.m_containerSize = 64;
        for (size_t k = 0; k < std::size(STACKS); ++k) {
            PlacedItem placed;
            placed.m_pos = int16_t(k);
            placed.m_item.m_guid = X_GUID(FIRST_ITEM + k);
            placed.m_item.m_tableId = GRAND_TONIC;
            placed.m_item.m_count = uint8_t(STACKS[k]);
            common.m_items.add(placed);
        }
        GCNewHeroListPacket roster;
        roster.m_owner = X_GUID(SELF);
        roster.m_containerType = EM_HERO_CONTAINER_ROSTER;
        roster.m_containerSize = 64;
        const int32_t heroes[] = {5, 44, 3, 16, 21, 27, 8, 33, 11, 12, 38, 47};
        for (size_t k = 0; k < std::size(heroes); ++k) {
            PlacedHero placed;
            placed.m_pos = int16_t(k);
            placed.m_hero.m_guid = X_GUID(FIRST_HERO + k);
            placed.m_hero.m_tableId = heroes[k];
            placed.m_hero.m_level = 10;
            roster.m_heroes.add(placed);
        }
        GCRetHumanDetailAttrPacket detail;
        detail.m_mask.setBit(1);
        detail.m_level = 30;
        detail.m_mask.setBit(12);
        for (size_t k = 0; k < detail.m_fightHeroes.size(); ++k)
            detail.m_fightHeroes[k] = X_GUID(FIRST_HERO + k);
        for (Packet* packet : std::initializer_list<Packet*>{&common, &roster, &detail})
            packet->Execute(handlers);
    }
};

/// Each screen opened a second time over the hero detail screen it comes from: its show event and the frame
/// that draws it; the slowest of the iterations is printed.
void BM_OpenHeroScreensAgain(benchmark::State& state)
{
    HeroGame& game = HeroGame::shared();
    const Opening openings[] = {
        {"HeroInfoUI", {GAME_EVENT_HEROINFO_SHOW}},
        {"HeroUpgradeUI (999 units)", {GAME_EVENT_HEROINFO_SHOW, GAME_EVENT_HEROUPGRADE_SHOW}},
        {"HeroTrainUI", {GAME_EVENT_HEROINFO_SHOW, GAME_EVENT_HERO_TRAIN_SHOW}},
        {"HeroTrainPropertyUI", {GAME_EVENT_HEROINFO_SHOW, GAME_EVENT_HERO_TRAIN_PROPERTY_SHOW}},
    };
    const std::vector<double> worst = worstOpeningsAgain(
        game, openings, [&] { game.selectFirstHero(); }, state);
    for (size_t k = 0; k < std::size(openings); ++k)
        printRow(std::string("opening ") + openings[k].name + " again", worst[k]);
    state.SetLabel("floor 22 ms");
}
BENCHMARK(BM_OpenHeroScreensAgain)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The level-up screen over 999 units: turning to the next page and the frame that shows it, page after page.
void BM_LevelUpPageTurn(benchmark::State& state)
{
    HeroGame& game = HeroGame::shared();
    game.selectFirstHero();
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.raise(GAME_EVENT_HEROUPGRADE_SHOW);
    game.frame();
    UI* screen = nullptr;
    for (const auto& shown : UISystem::GetSingleton()->showList())
        if (shown->GetClassName() == "HeroUpgradeUI")
            screen = shown;
    auto* view = screen ? dynamic_cast<HeroUpgradeUIView*>(screen->GetWindow()) : nullptr;
    PickGrid* grid = view ? view->grid() : nullptr;
    if (!grid || grid->count() != 999) {
        state.SkipWithError("the level-up screen did not list the 999 units");
        return;
    }
    double worst = 0;
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % grid->pageCount();
        const auto start = Clock::now();
        grid->showPage(page);
        game.frame();
        worst = std::max(worst, millisecondsSince(start));
    }
    printRow("turning a page of 999 units (worst)", worst);
    state.SetLabel("floor 22 ms");
    game.hideAll();
    game.frame();
}
BENCHMARK(BM_LevelUpPageTurn)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
