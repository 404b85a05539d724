/*
 * Drives the whole game through its static entry points: start, tick, battle end, background, new
 * resources and release. The services are singletons and the scheduler and search paths are shared
 * by the process, so a test pairs Initial with Release and puts back what else it changed. Events
 * are watched by registering a plain function together with the address of a local as its user
 * value. Some arrive inside the call that causes them, others wait for a tick, and the tests tell
 * the two apart. The last tests start the game on a server table written to a temporary folder.
 */
#include "game/Game.h"

#include "../logic/SampleRole.h"

#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scheduler.h"
#include "engine/TempFolder.h"
#include "game/MainGame.h"
#include "model/BattleData.h"
#include "model/DataPool.h"
#include "model/GetGoods.h"
#include "model/HeroUpgrade.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "model/SportsData.h"
#include "network/NetworkSystem.h"
#include "protocol/packets/Arena.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "services/EventSystem.h"
#include "services/ResourceCheck.h"
#include "services/SettingData.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

namespace zelt {
namespace {

TEST(MainTick, TruncatesTheMillisecondsTowardZero)
{
    // 0.0299 gives 29 because nothing is rounded up. 0.03f is stored slightly below 0.03, yet must
    // still give 30, so the product has to be taken as a float: in double it would be 29.9999993
    // and be cut to 29. A negative time gives 0 and does not wrap to a huge unsigned number.
    for (const auto& [seconds, milliseconds] :
         std::vector<std::pair<float, unsigned>>{{0.0299f, 29}, {0.03f, 30}, {0.0f, 0}, {-0.5f, 0}, {1.5f, 1500}})
        EXPECT_EQ(MainTick::milliseconds(seconds), milliseconds) << seconds;
}

// The user value is the address of an int, which must live for as long as the handler is
// registered.
void count(const tGameEventData*, std::uintptr_t user)
{
    ++*reinterpret_cast<int*>(user);
}

/// Every test of the game plays without a sound device.
const auto* const sm_silence = [] {
    // Runs while the program's globals are initialized, so the output is chosen before any test
    // calls Game::Initial.
    Game::sm_audioOutput = Audio::Output::Silent;
    return &Game::sm_audioOutput;
}();

TEST(Game, StartsEveryServiceAndReleasesThemAllAgain)
{
    // Later rounds show that a start works after a release, not just in a new process.
    for (int round = 0; round < 3; ++round) {
        Game::Initial();
        ASSERT_NE(ResourceCheck::GetSingleton(), nullptr);
        ASSERT_NE(SystemTimer::GetSingleton(), nullptr);
        ASSERT_NE(EventSystem::GetSingleton(), nullptr);
        ASSERT_NE(MainGame::GetSingleton(), nullptr);
        ASSERT_NE(DataPool::GetSingleton(), nullptr);
        EXPECT_TRUE(DataPool::GetSingleton()->isReady());

        int logoShown = 0;
        // Registered before StartGame, which sends the logo's event itself: a later registration
        // would miss it. Each round has a new event system, so the handler is registered again.
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_LOGO_SHOW, &count,
                                                                 reinterpret_cast<std::uintptr_t>(&logoShown));
        Game::StartGame();
        // The logo's event is delivered inside the state change, before any tick.
        EXPECT_EQ(logoShown, 1);
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::GAME_STATE_LOGO);
        EXPECT_TRUE(Scheduler::shared().isScheduled(&Game::sm_MainTick, "updateLogic"));

        Game::Release();
        EXPECT_EQ(ResourceCheck::GetSingleton(), nullptr);
        EXPECT_EQ(SystemTimer::GetSingleton(), nullptr);
        EXPECT_EQ(EventSystem::GetSingleton(), nullptr);
        EXPECT_EQ(MainGame::GetSingleton(), nullptr);
        EXPECT_EQ(DataPool::GetSingleton(), nullptr);
        // The scheduler outlives the game. An entry left in it would go on ticking services that
        // are gone.
        EXPECT_FALSE(Scheduler::shared().isScheduled(&Game::sm_MainTick, "updateLogic"));
    }
}

TEST(Game, TheTimerTicksTheServicesEveryThirtyMilliseconds)
{
    Game::Initial();
    Game::StartGame();
    int loginShown = 0;
    EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_LOGIN_SHOW, &count,
                                                             reinterpret_cast<std::uintptr_t>(&loginShown));
    // The login event is queued, and delivered by the event bus's tick.
    MainGame::GetSingleton()->SetGameMainProState(MainGame::GAME_STATE_LOGIN);
    EXPECT_EQ(loginShown, 0);
    // 10 ms is short of the 30 ms interval, so no tick runs and the event stays queued. The next
    // update brings the total to 40 ms, which is enough for one.
    Scheduler::shared().update(0.01f);
    EXPECT_EQ(loginShown, 0);
    Scheduler::shared().update(0.03f);
    EXPECT_EQ(loginShown, 1);
    Game::Release();
}

TEST(Game, ABattlesSpeedUpLeavesTheGameTickAndItsCountdownsOnRealTime)
{
    Game::Initial();
    Game::StartGame();
    SportsData& arena = *DataPool::GetSingleton()->getSportsData();
    GCArenaAskEnterRetPacket standing;
    // The packet carries seconds, while GetWelfareCD answers in milliseconds: 10 becomes 10000.
    standing.m_welfareCd = 10; // seconds
    arena.OnServerData(&standing);
    Scheduler::shared().setTimeScale(3);
    for (int frame = 0; frame < 100; ++frame) // one second
        Scheduler::shared().update(0.01f);
    // The scheduler is shared with the tests that follow, so its speed is put back.
    Scheduler::shared().setTimeScale(1);
    // One second off 10000 leaves 9000. The 40 above it allow for time that has passed since the
    // last tick and is not yet counted. Had the speed-up of 3 reached the countdown, about 7000
    // would be left.
    EXPECT_GE(arena.GetWelfareCD(), 9000);
    EXPECT_LE(arena.GetWelfareCD(), 9040);
    Game::Release();
}

TEST(Game, TheBackgroundDropsTheModelsAndTheForegroundAndANewResourceRebuildThem)
{
    Game::Initial();
    // The pool itself stays the same object throughout, as the last check confirms. What it holds
    // is dropped and made again, so pointers to its models must be fetched anew after a return
    // from the background.
    DataPool* pool = DataPool::GetSingleton();
    Game::EnterBackground();
    EXPECT_FALSE(pool->isReady());
    EXPECT_EQ(pool->getObjectManager(), nullptr);
    Game::EnterForeground();
    EXPECT_TRUE(pool->isReady());
    EXPECT_NE(pool->getObjectManager(), nullptr);
    Game::ReInitialWithNewRes();
    EXPECT_TRUE(pool->isReady());
    EXPECT_EQ(DataPool::GetSingleton(), pool);
    Game::Release();
}

// Keeps the ids in the order they arrive, so a test can check which screen comes first as well as
// which ones come.
void record(const tGameEventData* event, std::uintptr_t user)
{
    reinterpret_cast<std::vector<int>*>(user)->push_back(event->id());
}

TEST(Game, EndingABattleReturnsWhereItStartedAndShowsALevelUpOnce)
{
    Game::Initial();
    DataPool& pool = *DataPool::GetSingleton();
    EventSystem& events = *EventSystem::GetSingleton();
    std::vector<int> shown;
    // Just these events are recorded, so the lists compared below say nothing about others that
    // may be sent.
    for (const GAME_EVENT_ID id : {GAME_EVENT_LEVELLIST_SHOW, GAME_EVENT_WARTREE_SHOW, GAME_EVNET_LVL_UPGRADE_SHOW,
                                   GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_MESSAGE_SHOW})
        events.RegisterEventFunctionHandle(id, &record, reinterpret_cast<std::uintptr_t>(&shown));
    auto* self = static_cast<ObjectSelf*>(pool.getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1));
    // The step from 4 to 5 leaves a level-up waiting to be shown.
    self->playerData()->SetLevel(4);
    self->playerData()->SetLevel(5);
    cFightInfo fight;
    // One attacker is enough to make the fight non-empty; without it the check that EndBattle
    // clears the fight would prove nothing.
    fight.m_attackers.add(cFObjectData{});
    pool.GetBattleData()->PrepareData(std::move(fight));

    pool.m_battleFrom = BATTLE_FROM_QUJING_ROB;
    MainGame::GetSingleton()->EndBattle(true);
    // The screens' events are queued by EndBattle and delivered here; a tick of no length is
    // enough.
    events.Tick(0);
    // The order matters: first the screen the battle was started from, then the level-up on top of
    // it.
    EXPECT_EQ(shown, (std::vector<int>{GAME_EVENT_LEVELLIST_SHOW, GAME_EVNET_LVL_UPGRADE_SHOW}));
    EXPECT_FALSE(self->playerData()->IsLevelUp());
    EXPECT_TRUE(pool.GetBattleData()->getAttack()->empty());
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::GAME_STATE_MAIN_PAGE);

    // Emptied so that the next comparison sees this battle's events alone. The level-up missing
    // from that list shows that it was used up the first time.
    shown.clear();
    pool.setTreeShowUI(mTreeShowUIType{2});
    pool.m_battleFrom = BATTLE_FROM_WOOD_ROB;
    MainGame::GetSingleton()->EndBattle(false);
    events.Tick(0);
    EXPECT_EQ(shown, (std::vector<int>{GAME_EVENT_WARTREE_SHOW}));
    // The value set to 2 before the battle is back at 0, so it serves for one return only.
    EXPECT_EQ(pool.getTreeShowUI(), 0);

    // A revenge from the mail returns to the mail's reports, over the main page it was opened from.
    shown.clear();
    pool.m_battleFrom = BATTLE_FROM_MAIL_REVENGE;
    MainGame::GetSingleton()->EndBattle(true);
    events.Tick(0);
    EXPECT_EQ(shown, (std::vector<int>{GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_MESSAGE_SHOW}));
    EXPECT_EQ(pool.getMailShowUI(), MAIL_SHOW_REPORTS);
    Game::Release();
}

TEST(Game, StartsAndReleasesManyTimesWithALoggedInRoleAndLeavesNothingBehind)
{
    // Over the published tables, so that the start makes its display heroes and items and the hero has its row.
    const std::vector<std::filesystem::path> paths = Files::shared().searchPaths();
    // The search paths belong to the process, so the old ones are kept and put back at the end.
    Files::shared().setSearchPaths({ZELT_CONTENT_DIR});
    size_t itemsAtStart = 0;
    size_t heroesAtStart = 0;
    for (int round = 0; round < 12; ++round) {
        Game::Initial();
        Game::StartGame();
        DataPool& pool = *DataPool::GetSingleton();
        ObjectManager& objects = *pool.getObjectManager();
        // The first start sets the measure, since the published tables make some objects of their
        // own. An item that survived a release would make a later round start above this count.
        if (round == 0) {
            itemsAtStart = objects.itemCount();
            heroesAtStart = objects.heroCount();
        }
        // A new start holds nothing of the role released before it.
        ASSERT_EQ(objects.getSelf(), nullptr) << round;
        ASSERT_EQ(objects.itemCount(), itemsAtStart) << round;
        ASSERT_EQ(objects.heroCount(), heroesAtStart) << round;
        ASSERT_EQ(pool.GetSelectHero(), nullptr) << round;
        ASSERT_EQ(pool.GetSelectItem(), nullptr) << round;
        ASSERT_TRUE(pool.GetSelectHeroList()->empty()) << round;
        ASSERT_EQ(pool.getGetGoods(), nullptr) << round;
        ASSERT_TRUE(pool.GetBattleData()->getAttack()->empty()) << round;

        // A different role each round, so a leftover of the last one cannot pass for the new one.
        // The ids are too large for 32 bits.
        const uint64_t selfGuid = 0x100000001 + static_cast<uint64_t>(round);
        testing::logInSampleRole(Game::sm_pNetworkSystem->GetPacketHandlers(), *DataPool::GetSingleton(), selfGuid);
        ObjectSelf* self = objects.getSelf();
        ASSERT_NE(self, nullptr) << round;
        ObjectHero* hero = self->getHero(0, EM_HERO_CONTAINER_ROSTER);
        Item* potion = pool.getBagData()->getItem(0, EM_ITEM_CONTAINER_COMMON);
        ASSERT_NE(hero, nullptr) << round;
        ASSERT_NE(potion, nullptr) << round;
        // The sample role adds three items and two heroes to what the start made.
        ASSERT_EQ(objects.itemCount(), itemsAtStart + 3) << round;
        ASSERT_EQ(objects.heroCount(), heroesAtStart + 2) << round;
        EXPECT_EQ(self->playerData()->GetLevel(), 3) << round;

        // The screens' hand-over values, a reward summary and a fight, all pointing at the role's things.
        pool.SetSelectHero(hero);
        pool.SetSelectItem(potion);
        pool.SetSelectHeroList(hero, true);
        pool.SetSelectHeroList(self->getHero(1, EM_HERO_CONTAINER_ROSTER), false);
        pool.setSelectPlayer(self);
        // The pool takes ownership of the summary. The potion in it still belongs to the role, so
        // the release has to deal with both.
        auto goods = std::make_unique<GetGoods>();
        goods->addResolveItem(potion, 2, EM_ITEM_CONTAINER_COMMON);
        pool.setGetGoods(std::move(goods));
        cFightInfo fight;
        fight.m_attackers.add(cFObjectData{});
        pool.GetBattleData()->PrepareData(std::move(fight));
        // Makes sure there is a fight to drop; otherwise the check at the start of the next round
        // would pass for nothing.
        ASSERT_FALSE(pool.GetBattleData()->getAttack()->empty()) << round;
        // The upgrade screens keep display items of their own between calls.
        ASSERT_NE(hero->getTableData(), nullptr) << round;
        stMaterialItem upgrade;
        HeroUpgrade::getUpgradeItem(hero, upgrade);
        ASSERT_NE(upgrade.item, nullptr) << round;
        EXPECT_EQ(upgrade.item->GetTableID(), hero->getTableData()->heroKey()) << round;
        // One tick with all of these set, so the services run over them before the release takes
        // them away.
        Game::Tick(30);

        Game::Release();
        ASSERT_EQ(DataPool::GetSingleton(), nullptr) << round;
        ASSERT_EQ(MainGame::GetSingleton(), nullptr) << round;
    }
    Files::shared().setSearchPaths(paths);
}

/// A game started on a folder of tables of our own.
class GameOnTables : public ::testing::Test {
protected:
    // The first line names the columns and the second gives their types. The rows a test adds need
    // the same six cells, separated by tabs.
    static constexpr std::string_view SERVERS =
        "id\tname\taddress\tport\tspare\thost\nINT\tSTRING\tSTRING\tINT\tINT\tSTRING\n";

    // The settings, the table and the search path must all be in place before Game::Initial, which
    // chooses the server from them.
    void start(const std::string& servers)
    {
        SettingData::attach(&m_settings, nullptr);
        folder.write("SelectServer.tab", std::string(SERVERS) + servers);
        m_paths = Files::shared().searchPaths();
        Files::shared().setSearchPaths({folder.path()});
        Game::Initial();
    }
    // The game is released first, while its folder and settings still exist. The chosen server is
    // a static that would carry over into the next test, and the settings are detached before the
    // member that holds them is destroyed.
    ~GameOnTables() override
    {
        Game::Release();
        Game::sm_SelectServer = -1;
        Files::shared().setSearchPaths(m_paths);
        SettingData::attach(nullptr, nullptr);
    }

    // Declared before m_settings, which takes its path from it, and so also destroyed after it.
    testing::TempFolder folder;

private:
    std::vector<std::filesystem::path> m_paths;
    KeyValueStore m_settings{folder.path() / "settings"};
};

TEST_F(GameOnTables, AServerTheTableLacksBecomesItsLastRow)
{
    start("3\tAshen\t10.0.0.3\t8003\t0\tupdates.example:8001\n7\tWood\t10.0.0.7\t8007\t0\tu7:8001\n");
    EXPECT_EQ(Game::sm_SelectServer, 7); // the first start has no stored choice
    // A stored id that has a row is kept. Any other becomes the last row's, wherever it falls: 4
    // lies next to 3 but still gives 7.
    for (const auto& [stored, valid] : std::vector<std::pair<int, int>>{{3, 3}, {7, 7}, {-1, 7}, {4, 7}, {1000, 7}})
        EXPECT_EQ(Game::getValidMaxServerID(stored), valid) << stored;
}

TEST_F(GameOnTables, BuildsTheAddressesFromTheSelectedRow)
{
    start("3\tAshen\t10.0.0.3\t8003\t0\tupdates.example:8001\n");
    EXPECT_EQ(Game::getSelectServerName(), "Ashen");
    // The host comes from the table's last column and the server number from its id. The charge
    // address below uses the address column instead, without the port.
    EXPECT_EQ(Game::getUpdateUrl(), "updates.example:8001/zelt/platform7/server3/");
    EXPECT_EQ(Game::getNewVersionUrl(), "http://updates.example:8001/zelt/platform7/zeltinstall/");
    EXPECT_EQ(Game::getAppChargeUrl(), "http://10.0.0.3/apple/deliver.php?billno=");
}

TEST_F(GameOnTables, WithoutAServerTableNoServerIsChosenAndNothingIsChecked)
{
    // The table is there but holds its two header lines and no rows.
    start("");
    EXPECT_EQ(Game::sm_SelectServer, -1);
    EXPECT_EQ(Game::getUpdateUrl(), "");
    EXPECT_FALSE(Game::CheckVersion());
    EXPECT_FALSE(Game::CheckBinVersion());
    // Neither call has a server to work with, so both must return without moving the game on from
    // the logo state.
    Game::CheckUpData();
    Game::Connect();
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::GAME_STATE_LOGO);
}

TEST_F(GameOnTables, ANewServerTableIsReadAfterAResourceUpdate)
{
    start("3\tAshen\t10.0.0.3\t8003\t0\th\n");
    // Replaces the whole file, so the selected server 3 no longer has a row. After the reload the
    // choice falls to the last row, 5.
    folder.write("SelectServer.tab", std::string(SERVERS) + "5\tNew\t10.0.0.5\t8005\t0\th\n");
    Game::ReInitialWithNewRes();
    EXPECT_EQ(Game::sm_SelectServer, 5);
    EXPECT_EQ(Game::getSelectServerName(), "New");
}

} // namespace
} // namespace zelt
