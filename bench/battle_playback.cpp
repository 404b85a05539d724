// The battle playback, headless in the release build, with the published game folder: a six-against-six fight of
// beams, projectiles, area hits and buffs. Floors: 99 frames in 100 within 6 ms, as drawn, since a frame is what
// the player sees; from the record's arrival to the first battle frame within 100 ms; at most 80 MB resident and no
// growth over 200 battles.
//
// ZELT_BATTLE_SIZE=WxH plays at another frame size; ZELT_BATTLE_SHOTS=FOLDER saves a frame every half second of
// the fight there, for looking at.

#include "devserver/FightSimulator.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "model/BattleData.h"
#include "model/DataPool.h"
#include "screens/battle/BattleFieldUI.h"
#include "screens/battle/BattleFieldUIView.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "services/SoundSystem.h"
#include "tables/rows/FightMonster.h"
#include "tables/rows/HeroAttr.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/SceneManger.h"
#include "ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float FRAME = 1.0f / 60;

/// The skills of the fight, with the battle's own effect strips: professions 1 to 3 are the normal hits (a melee
/// cut, a bolt, a frost shard); 10 a beam over a row, 20 a bolt at one foe with repeated hits, 30 a shard across the
/// field at all, 40 a heal, 50 a ring over the foes' side.
constexpr const char* SKILLS = "1\t1\teff_slash\teff_slash\t2\t0\t-1\t0\t1.2\t0\t0\t0\t0.05\n"
                               "2\t1\teff_orb\teff_flare\t0\t2\teff_flare\t0\t1\t0\t0.03\t1.3\t0.05\n"
                               "3\t1\teff_frost\teff_flare\t0\t2\t-1\t0\t1\t0\t0.03\t1.1\t0.05\n"
                               "10\t2\teff_beam\teff_flare\t0\t1\teff_flare\t0\t1\t0\t0\t1\t0.06\n"
                               "20\t2\teff_orb\teff_slash\t1\t2\teff_flare\t0\t1.2\t0\t0.03\t1.2\t0.05\n"
                               "30\t2\teff_frost\teff_flare\t3\t3\teff_flare\t0\t1.2\t0\t0\t0.9\t0.05\n"
                               "40\t2\teff_aura\teff_aura\t0\t0\teff_aura\t0\t1\t0\t0\t1\t0.06\n"
                               "50\t2\teff_ring\teff_flare\t0\t0\teff_flare\t0\t1\t0\t0\t1\t0.06\n";

std::string skillTable()
{
    // Columns by meaning: id, cast action, effect, be-hurt effect, cast place, effect type, cast effect, and the
    // floats of the effect (scale, x, stop short, speed, seconds a frame).
    std::string names, types;
    for (int c = 0; c < 64; ++c) {
        names += (c ? "\t" : "") + ("c" + std::to_string(c));
        const bool text = c == 2 || c == 4 || c == 37 || c == 38 || c == 39 || c == 42 || c == 47 || c == 52 || c == 56;
        const bool real = (c >= 44 && c <= 46) || (c >= 48 && c <= 51) || (c >= 53 && c <= 55) || (c >= 57 && c <= 59);
        types += (c ? "\t" : "") + std::string(text ? "STRING" : real ? "FLOAT" : "INT");
    }
    std::string out = names + "\n" + types + "\n";
    std::string rows = SKILLS;
    size_t at = 0;
    while (at < rows.size()) {
        const size_t end = rows.find('\n', at);
        std::vector<std::string> cell;
        for (size_t from = at; from <= end;) {
            const size_t tab = std::min(rows.find('\t', from), end);
            cell.push_back(rows.substr(from, tab - from));
            from = tab + 1;
        }
        std::vector<std::string> line(64, "0");
        for (const int c : {2, 4, 37, 38, 39, 42, 47, 52, 56})
            line[static_cast<size_t>(c)] = "-1";
        line[0] = cell[0];
        line[36] = cell[1];
        line[37] = cell[2];
        line[38] = cell[3];
        line[40] = cell[4];
        line[43] = cell[5];
        line[42] = cell[6];
        line[44] = line[53] = "1"; // the cast's and the hit's scale
        line[48] = cell[8];
        line[49] = cell[9];
        line[50] = cell[10];
        line[51] = cell[11];
        line[57] = line[58] = line[59] = cell[12];
        line[52] = "ge_skill_spell.mp3";
        line[56] = "ge_skill_hit.mp3";
        for (size_t c = 0; c < line.size(); ++c)
            out += (c ? "\t" : "") + line[c];
        out += "\n";
        at = end + 1;
    }
    return out;
}

/// Impacts: 1 a plain blow, 2 a ring over a side, 3 a hex that shrinks, 4 a burn, 5 a regrowth.
std::string impactTable()
{
    std::string out = "c0";
    for (int c = 1; c < 29; ++c)
        out += "\tc" + std::to_string(c);
    out += "\nINT\tINT\tINT\tINT\tINT\tINT\tINT\tSTRING\tINT\tINT\tINT\tINT\tINT\tINT\tSTRING\tSTRING\tSTRING\tSTRING"
           "\tFLOAT\tFLOAT\tFLOAT\tSTRING\tFLOAT\tFLOAT\tFLOAT\tSTRING\tFLOAT\tFLOAT\tINT\n";
    struct Row {
        int id, playMode, type;
        const char *effect, *hit;
    };
    for (const Row r :
         {Row{1, 1, 0, "-1", "eff_flare"}, Row{2, 1, 1, "eff_ring", "eff_flare"}, Row{3, 2, 2, "eff_hex", "eff_flare"},
          Row{4, 2, 0, "eff_flare", "eff_flare"}, Row{5, 2, 0, "eff_aura", "eff_aura"}}) {
        out += std::to_string(r.id) + "\t1\t" + std::to_string(r.playMode) +
               "\t2\t0\t0\t0\t-1\t0\t0\t0\t0\t0\t0\tx\tx\t" + r.effect + "\t" + r.hit +
               "\t1\t0\t0\tge_skill_spell.mp3\t1\t0\t0\tge_skill_hit.mp3\t0.06\t0.05\t" + std::to_string(r.type) + "\n";
    }
    return out;
}

devserver::FightTables rules()
{
    using devserver::Reach;
    devserver::FightTables tables;
    tables.impacts = {
        {1, {1, 0, 0, 0, 0}}, {2, {2, 1, 0, 0, 0}}, {3, {3, 2, 1, 0, 0}}, {4, {4, 0, 2, 6, 0}}, {5, {5, 0, 2, -4, 5}}};
    tables.skills = {{10, {10, 30, Reach::Row, 110, 0, 1}},
                     {20, {20, 30, Reach::One, 90, 2, 4}},
                     {30, {30, 40, Reach::All, 70, 0, 1}},
                     {40, {40, 30, Reach::Ally, 60, 0, 5}},
                     {50, {50, 40, Reach::All, 60, 0, 2}}};
    return tables;
}

/// The published game folder beside the binary's build.
fs::path gameFolder()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
}

Size frameSize()
{
    Size size{640, 960};
    if (const char* wanted = std::getenv("ZELT_BATTLE_SIZE")) {
        float w = 0, h = 0;
        if (std::sscanf(wanted, "%fx%f", &w, &h) == 2 && w > 0 && h > 0)
            size = {w, h};
    }
    return size;
}

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

/// The game's services, the battle screen alone in the registry, and the battle scene.
class Stage {
public:
    Stage()
    {
        m_overlay = fs::temp_directory_path() / ("zelt-battle-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_overlay);
        std::ofstream(m_overlay / "Skill.tab") << skillTable();
        std::ofstream(m_overlay / "Impact.tab") << impactTable();
        Files::shared().setSearchPaths({m_overlay, gameFolder()});
        DirectorOptions options;
        options.frameSize = frameSize();
        options.headless = true;
        options.clock = m_clock;
        m_director = Director::create(options);
        m_store = std::make_unique<KeyValueStore>(m_overlay / "settings.txt");
        SettingData::attach(m_store.get(), nullptr);
        SettingData::Init("", {});
        m_scenes = std::make_unique<SceneManger>();
        m_scenes->Initial(static_cast<unsigned>(options.frameSize.width),
                          static_cast<unsigned>(options.frameSize.height));
        m_tables = std::make_unique<DataBaseSystem>(Files::shared());
        m_tables->Initial();
        m_events = std::make_unique<EventSystem>();
        m_events->Initial();
        m_sound = std::make_unique<SoundSystem>(Audio::Output::Silent);
        m_sound->Initial();
        m_registry = std::make_unique<UISystem>();
        m_registry->Initial({battleFieldScreen()});
        m_pool = std::make_unique<DataPool>();
        m_pool->Initial();
        LoadPvrCczImage::GetSingleton()->Initial();
        m_scenes->EnterScene(SceneManger::SCENE_BATTLE);
        m_director->setFrameInterval(FRAME);
        m_director->frame();
    }

    ~Stage()
    {
        m_pool->Release();
        m_registry->Release();
        m_sound->Release();
        m_events->Release();
        m_tables.reset();
        m_director.reset();
        m_scenes->Release();
        SettingData::attach(nullptr, nullptr);
        Scheduler::shared().setTimeScale(1);
        fs::remove_all(m_overlay);
    }

    /// A fight of six heroes of the game's tables against six of its monsters.
    cFightInfo fight(uint64_t seed) const
    {
        devserver::FightSetup setup;
        setup.seed = seed;
        setup.maxRounds = 12;
        int place = 0;
        for (const HeroAttrTable hero : rowsOf<HeroAttrTable>()) {
            if (place == 6)
                break;
            devserver::Fighter fighter;
            fighter.id = X_GUID(static_cast<uint64_t>(100 + place));
            fighter.tableId = hero.id();
            fighter.quality = 1 + (place + static_cast<int>(seed)) % 6;
            fighter.position = place;
            fighter.profession = static_cast<uint8_t>(1 + place % 3);
            fighter.hp = 900;
            fighter.attack = 60;
            fighter.speed = 30 + 7 * place;
            fighter.mp = 40;
            fighter.dodge = 10;
            fighter.critical = 20;
            fighter.counter = 15;
            fighter.skills = {10 + 10 * (place % 5), 10 + 10 * ((place + 2) % 5)};
            setup.attackers.push_back(fighter);
            ++place;
        }
        place = 0;
        for (const FightMonsterTable monster : rowsOf<FightMonsterTable>()) {
            if (place == 6)
                break;
            devserver::Fighter fighter = setup.attackers[static_cast<size_t>(place)];
            fighter.id = X_GUID(static_cast<uint64_t>(200 + place));
            fighter.tableId = monster.id();
            fighter.hp = 800;
            fighter.skills = {10 + 10 * ((place + 1) % 5)};
            setup.defenders.push_back(fighter);
            ++place;
        }
        return devserver::FightSimulator(m_rules).fight(setup);
    }

    void start(cFightInfo record)
    {
        m_pool->GetBattleData()->PrepareData(std::move(record));
        m_events->PushEventAndProcessNow(GAME_EVENT_BATTLEFIELD_SHOW);
    }

    void close() { m_events->PushEventAndProcessNow(GAME_EVENT_BATTLEFIELD_CLOSE); }

    BattleFieldUIView* view() const
    {
        return static_cast<BattleFieldUIView*>(m_registry->screens().at(0)->GetWindow());
    }

    /// One frame of the game's frame time, drawn; the virtual clock moves on by the frame interval.
    void frame() { m_director->frame(); }

    /// One frame of the game's frame time: the actions and timers, then every vertex of the running scene, with
    /// nothing handed to the device.
    void engineFrame()
    {
        Scheduler::shared().update(FRAME);
        Renderer& renderer = m_director->renderer();
        renderer.setDryRun(true);
        m_director->runningScene()->visit(renderer, Transform{}, {255, 255, 255, 255});
        renderer.flush();
        renderer.setDryRun(false);
    }

    /// The battle's time without drawing, in steps of `dt`.
    void run(float dt) { Scheduler::shared().update(dt); }

    Director& director() { return *m_director; }

private:
    fs::path m_overlay;
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    std::unique_ptr<Director> m_director;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<SceneManger> m_scenes;
    std::unique_ptr<DataBaseSystem> m_tables;
    std::unique_ptr<EventSystem> m_events;
    std::unique_ptr<SoundSystem> m_sound;
    std::unique_ptr<UISystem> m_registry;
    std::unique_ptr<DataPool> m_pool;
    devserver::FightTables m_rules = rules();
};

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The frames of whole fights: `draw` hands them to the software rasteriser (which stands in for the phone's
/// graphics processor), otherwise each frame is the battle's and the engine's own work: the actions and timers, and
/// every vertex of the scene, with nothing handed to the device.
void playFights(benchmark::State& state, bool draw)
{
    if (!fs::is_directory(gameFolder())) {
        state.SkipWithError("the game folder is not published beside the build: build the content target");
        return;
    }
    Stage stage;
    const char* shots = draw ? std::getenv("ZELT_BATTLE_SHOTS") : nullptr;
    std::vector<double> times;
    int battles = 0;
    for (auto _ : state) {
        stage.start(stage.fight(static_cast<uint64_t>(7 + battles)));
        for (int frame = 0; !stage.view()->isFinished() && frame < 60 * 600; ++frame) {
            const auto begin = Clock::now();
            if (draw)
                stage.frame();
            else
                stage.engineFrame();
            times.push_back(milliseconds(Clock::now() - begin));
            if (shots && battles == 0 && frame % 30 == 0) {
                char name[64];
                std::snprintf(name, sizeof name, "/battle-%05d.png", frame);
                stage.director().screenshot(std::string(shots) + name);
            }
        }
        stage.close();
        stage.frame();
        ++battles;
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<size_t>(share * static_cast<double>(times.size())))];
    };
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["p50 ms"] = at(0.5);
    state.counters["p99 ms"] = at(0.99);
    state.counters["max ms"] = times.back();
    if (draw)
        std::printf("%-46s %10.2f %10.2f ms%s\n", "battle frame p99, drawn headless", at(0.99), 6.0,
                    at(0.99) > 6.0 ? "  MISSED" : "");
}

void BM_SixAgainstSixFramesRasterised(benchmark::State& state)
{
    playFights(state, true);
    state.SetLabel("floor: p99 at most 6 ms a drawn frame");
}
BENCHMARK(BM_SixAgainstSixFramesRasterised)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SixAgainstSixFrames(benchmark::State& state)
{
    playFights(state, false);
    state.SetLabel("no floor: the playback's own share of a frame, nothing drawn");
}
BENCHMARK(BM_SixAgainstSixFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecordToFirstFrame(benchmark::State& state)
{
    Stage stage;
    double worst = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        cFightInfo record = stage.fight(seed++);
        state.ResumeTiming();
        const auto begin = Clock::now();
        stage.start(std::move(record));
        stage.frame();
        worst = std::max(worst, milliseconds(Clock::now() - begin));
        state.PauseTiming();
        stage.close();
        stage.frame();
        state.ResumeTiming();
    }
    state.counters["worst ms"] = worst;
    state.SetLabel("floor: at most 100 ms from the record to the first battle frame");
}
BENCHMARK(BM_RecordToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TwoHundredBattlesResident(benchmark::State& state)
{
    Stage stage;
    for (auto _ : state) {
        long afterTen = 0, afterHundred = 0;
        for (int battle = 0; battle < 200; ++battle) {
            stage.start(stage.fight(static_cast<uint64_t>(1000 + battle)));
            stage.frame();
            while (!stage.view()->isFinished())
                stage.run(0.05f);
            stage.frame();
            stage.close();
            stage.frame();
            if (battle == 9)
                afterTen = residentKilobytes();
            if (battle == 99)
                afterHundred = residentKilobytes();
        }
        const long end = residentKilobytes();
        state.counters["resident MB"] = static_cast<double>(end) / 1024;
        state.counters["growth MB after 10"] = static_cast<double>(end - afterTen) / 1024;
        state.counters["growth MB after 100"] = static_cast<double>(end - afterHundred) / 1024;
        std::printf("%-46s %10.2f %10.2f MB%s\n", "resident after 200 battles", static_cast<double>(end) / 1024, 80.0,
                    static_cast<double>(end) / 1024 > 80.0 ? "  MISSED" : "");
    }
    state.SetLabel("floor: at most 80 MB resident, no growth over 200 battles");
}
BENCHMARK(BM_TwoHundredBattlesResident)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace zelt
