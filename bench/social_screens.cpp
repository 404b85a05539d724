// The player's social screens in the release build, headless at 640x960, each opened a second time (floor 22 ms,
// one frame at 45 frames a second) over full models: 200 chat lines (the chat keeps the newest 50), 100 mails, and
// an arena answer for a player at the foot of a ladder of 50 (ten rivals above, the top ten).
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "model/ChatData.h"
#include "model/DataPool.h"
#include "model/MailData.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SportsData.h"
#include "protocol/packets/Arena.h"
#include "protocol/packets/Mail.h"
#include "screens/AllScreens.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include "BenchGame.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Printed beside each worst time but not enforced: a slower screen still ends the run normally.
// The benchmark's label spells the number out again, so change both.
constexpr double OPEN_FLOOR_MS = 22;
constexpr int CHAT_LINES = 200;
constexpr int MAILS = 100;
constexpr int LADDER = 50;
// Must stay below LADDER, or the first rival's rank, LADDER - 1 - SHOWN_RIVALS, turns negative.
constexpr int SHOWN_RIVALS = 10;

/// The screens measured, by the event that shows each.
constexpr std::pair<const char*, GAME_EVENT_ID> SCREENS[] = {
    {"RankListUI", GAME_EVENT_RANKLIST_SHOW},
    {"TeamListUI", GAME_EVENT_TEAMLIST_SHOW},
    {"taskInfoUI", GAME_EVENT_TASKINFO_SHOW},
    {"ChatMessageUI", GAME_EVENT_CHATMESSAGE_SHOW},
    {"MessageUI", GAME_EVENT_MESSAGE_SHOW},
    {"UserUpgradeUI", GAME_EVNET_LVL_UPGRADE_SHOW},
    {"VIPPrivilegeUI", GAME_EVENT_VIP_PRIVILEGE_SHOW},
};

// Ranks count from 0 while names count from 1: rank 0 is "Rival 1" at level 40, and rank 48 is
// "Rival 49" at level 40 - 24 = 16.
ArenaMember member(int rank)
{
    ArenaMember rival;
    rival.m_rank = rank;
    rival.m_player = X_GUID(uint64_t(1000 + rank));
    rival.m_name.set("Rival " + std::to_string(rank + 1));
    rival.m_level = 40 - rank / 2;
    rival.m_vipLevel = rank % 4;
    // The list holds six ids and its index is unchecked, so m_heroIds may have at most six slots.
    for (size_t slot = 0; slot < rival.m_heroIds.size(); ++slot)
        rival.m_heroIds[slot] = std::array{3, 16, 21, 27, 5, 44}[slot];
    return rival;
}

/// The whole game headless on the home scene, with a player and full social models.
class SocialGame : public BenchGame {
public:
    // The models are filled only once the home scene is entered, and one more frame runs before a
    // caller can open a screen.
    SocialGame()
    {
        start("social");
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_HOME);
        fill();
        frame();
    }

private:
    void fill()
    {
        DataPool* pool = DataPool::GetSingleton();
        auto* self = static_cast<ObjectSelf*>(pool->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1));
        self->playerData()->SetLevel(20);
        for (int line = 0; line < CHAT_LINES; ++line) {
            Record record;
            record.type = line % 7 == 0 ? CHAT_TYPE_SYSTEM : CHAT_TYPE_WORLD;
            record.senderName = "Player " + std::to_string(line % 13);
            record.text = "A line of chat, number " + std::to_string(line) + ", long enough to wrap once or twice.";
            pool->GetChatData()->AddChatMsg(record);
        }
        MailBoxData box;
        // Type and extra kind go by threes and status by twos, so the mix repeats every six mails.
        // Of the 100, 34 are of type System with extra kind 1.
        for (int k = 0; k < MAILS; ++k) {
            Mail mail;
            mail.m_index = k + 1;
            mail.m_type = k % 3 == 0 ? Mail::System : Mail::SystemNotice;
            mail.m_status = k % 2;
            mail.m_extraKind = k % 3 == 0 ? 1 : 3;
            mail.m_date = 20261229;
            mail.m_time = 100000 + k;
            mail.m_title.set("Mail " + std::to_string(k + 1));
            mail.m_content.set("What the mail says, in a few words that fill a line or two of the row.");
            box.m_mails.add(mail);
        }
        pool->getMailData()->setServerData(&box);
        GCArenaAskEnterRetPacket arena;
        arena.m_rank = LADDER - 1;
        arena.m_challengesRemaining = 5;
        arena.m_welfareCd = 3600;
        arena.m_giftId = 3;
        // The player has rank 49, so this adds ranks 39 to 48, the ten just ahead; the next loop
        // adds ranks 0 to 9.
        for (int rank = LADDER - 1 - SHOWN_RIVALS; rank < LADDER - 1; ++rank)
            arena.m_members.add(member(rank));
        for (int rank = 0; rank < SHOWN_RIVALS; ++rank)
            arena.m_rankMembers.add(member(rank));
        pool->getSportsData()->OnServerData(&arena);
    }
};

void BM_OpenSocialScreensAgain(benchmark::State& state)
{
    SocialGame game;
    // Opens and closes each screen once before timing starts, so first-time costs stay out of the
    // figures.
    for (const auto& [name, event] : SCREENS) {
        game.raise(event);
        game.frame();
        game.hideAll();
        game.frame();
    }
    double worst[std::size(SCREENS)] = {};
    // The library's own time for an iteration covers seven openings and seven closings; the
    // per-screen figures come from the clock inside, which is read before the screen is hidden.
    for (auto _ : state) {
        for (size_t k = 0; k < std::size(SCREENS); ++k) {
            const auto start = Clock::now();
            game.raise(SCREENS[k].second);
            game.frame();
            // Keeps the slowest opening rather than the mean, so a single slow one among the five
            // still shows.
            worst[k] = std::max(worst[k], millisecondsSince(start));
            game.hideAll();
            game.frame();
        }
    }
    double slowest = 0;
    for (size_t k = 0; k < std::size(SCREENS); ++k) {
        std::printf("%-46s %10.2f %10.2f ms\n", (std::string("opening ") + SCREENS[k].first + " again").c_str(),
                    worst[k], OPEN_FLOOR_MS);
        slowest = std::max(slowest, worst[k]);
    }
    state.counters["worst_ms"] = slowest;
    state.SetLabel("floor 22 ms");
}
// A fixed count keeps the library from calling the function repeatedly to find one, which would
// rebuild the game and print the table each time.
BENCHMARK(BM_OpenSocialScreensAgain)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
