/*
 * Owns the game's services and drives them through their life. `Initial` creates them in order of
 * need, `StartGame` schedules the one timer whose `Tick` runs them all, and `Release` takes them
 * down. Going to the background releases the network and the data pool but keeps the objects, so
 * that `EnterForeground` can set them up again and restart from the logo state. The row of the
 * chosen server supplies the connection address and the addresses used for updates.
 */
#include "game/Game.h"

#include "base/Log.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Scheduler.h"
#include "game/EngineTasks.h"
#include "game/MainGame.h"
#include "logic/LogicRequests.h"
#include "logic/PacketHandler.h"
#include "model/DataPool.h"
#include "network/ConnectionListener.h"
#include "network/NetworkSystem.h"
#include "services/Activity.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/ResourceCheck.h"
#include "services/ResourceSystem.h"
#include "services/SdkHandler.h"
#include "services/SettingData.h"
#include "services/SoundSystem.h"
#include "services/SystemTimer.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "ui/DamagedData.h"
#include "ui/KitScreens.h"
#include "ui/SceneManger.h"
#include "ui/UISystem.h"

#include "tables/rows/Lang.h"
#include "tables/rows/SelectServer.h"
#include <utility>

namespace zelt {

std::string Game::sm_sdardPath;
// The value -1 stands for no chosen server; `chooseServer` sets the real one once the tables and
// settings are read.
int Game::sm_SelectServer = -1;
std::unique_ptr<ResourceCheck> Game::sm_pResourceCheck;
std::unique_ptr<SystemTimer> Game::sm_pSystemTimer;
std::unique_ptr<ResourceSystem> Game::sm_pResourceSystem;
std::unique_ptr<SoundSystem> Game::sm_pSoundSystem;
AccountConfig Game::sm_accountConfig;
Audio::Output Game::sm_audioOutput = Audio::Output::Device;
std::unique_ptr<DataBaseSystem> Game::sm_DataBaseSystem;
std::unique_ptr<EventSystem> Game::sm_pEventSystem;
std::unique_ptr<NetworkSystem> Game::sm_pNetworkSystem;
std::unique_ptr<DataPool> Game::sm_pDataPool;
std::unique_ptr<LogicRequests> Game::sm_pRequests;
std::unique_ptr<MainGame> Game::sm_pMain;
std::unique_ptr<SceneManger> Game::sm_SceneManger;
std::unique_ptr<UISystem> Game::sm_pUISystem;
ScreenList Game::sm_screens = kitScreens();
MainTick Game::sm_MainTick;

namespace {

/// The line that starts each of the first-run test's log lines.
const std::string RULE(60, '-');

/// The platform number in the update server's paths.
constexpr const char* PLATFORM = "7";
constexpr const char* SCHEME = "http://";

/// Creates a service, keeps it in its member and lets it set itself up.
template <class Service, class... Arguments>
Service& create(std::unique_ptr<Service>& member, Arguments&&... arguments)
{
    // Stored before `Initial` runs, so code called from there already finds the service in its
    // member.
    member = std::make_unique<Service>();
    member->Initial(std::forward<Arguments>(arguments)...);
    return *member;
}

template <class Service>
void release(std::unique_ptr<Service>& member)
{
    if (!member)
        return;
    // The member still points to the service during its `Release` and is cleared only afterwards.
    // An empty member is left alone, so releasing twice does no harm.
    member->Release();
    member.reset();
}

std::string storageRoot()
{
    // An empty path stays empty, since adding a slash would turn it into the root of the file
    // system.
    if (Game::sm_sdardPath.empty() || Game::sm_sdardPath.back() == '/')
        return Game::sm_sdardPath;
    return Game::sm_sdardPath + "/";
}

ResourceCheck::Hooks updateHooks()
{
    ResourceCheck::Hooks hooks;
    hooks.copyFirstRunFiles = [] { copyFileToSDCard(); };
    hooks.reloadTables = [] { Game::ReInitialWithNewRes(); };
    hooks.checkVersion = [] { return Game::CheckVersion(); };
    hooks.checkUpData = [] { Game::CheckUpData(); };
    hooks.forgetCachedPaths = [] { Files::shared().purgeCachedPaths(); };
    // The main game is created after the update service that gets these hooks, so it is looked up
    // when the hook runs.
    hooks.enterLogin = [] {
        if (auto* main = MainGame::GetSingleton())
            main->SetGameMainProState(MainGame::GAME_STATE_LOGIN);
    };
    return hooks;
}

UpdateEnvironment updateEnvironment()
{
    UpdateEnvironment environment;
    environment.setting = [](std::string_view key) { return SettingData::GetStr(key); };
    environment.setSetting = [](std::string_view key, const std::string& value) { SettingData::SetStr(key, value); };
    environment.searchFirst = [](const std::string& folder) {
        auto paths = Files::shared().searchPaths();
        // Put in front, so that files in this folder are found before those of the same name in
        // the other search paths.
        paths.insert(paths.begin(), folder);
        Files::shared().setSearchPaths(std::move(paths));
    };
    environment.installApplication = [](const std::string& path) { callSetupAPK(path.c_str()); };
    return environment;
}

/// The web client of the account service; made by the game unless the host made one.
std::unique_ptr<HttpClient> sm_httpClient;

std::optional<SelectServerTable> selectedServer()
{
    // Looked up anew on each call, so it follows both a change of the chosen id and a reload of
    // the tables. Empty when no row has that id.
    return findRow<SelectServerTable>(Game::sm_SelectServer);
}

/// Chooses the stored server again from the server table; without one, no server is chosen and no update is
/// checked.
void chooseServer()
{
    static bool warned = false;
    // The stored id is only a wish: `getValidMaxServerID` replaces one that the table lacks.
    // `warned` limits the message to once until a server is found again, and it is set even when a
    // damaged table keeps the message from being logged.
    Game::sm_SelectServer = Game::getValidMaxServerID(UtilTools::StringToInt(SettingData::GetSelectServer()));
    if (Game::sm_SelectServer >= 0)
        warned = false;
    else if (!std::exchange(warned, true) && damagedTables().empty()) // a damaged table has said so already
        log::warning("the server table is empty or missing: no server can be chosen, and updates are not checked");
}

AccountHooks accountHooks()
{
    AccountHooks hooks;
    // These hooks read the settings at the moment they are called, so the account service sees
    // later changes without being configured again.
    hooks.account = [] { return SettingData::GetLoaclUserAccount(); };
    hooks.setAccount = [](const std::string& account) { SettingData::SetStr(SettingData::ACCOUNT, account); };
    hooks.savePassword = [] { return SettingData::Get(SettingData::SAVE_PASSWORD); };
    hooks.autoLogin = [] { return SettingData::Get(SettingData::AUTO_LOGIN); };
    hooks.rememberedPassword = [] { return SettingData::GetLoaclUserPassword(); };
    hooks.rememberPassword = [](const std::string& password) { SettingData::SetStr(SettingData::PASSWORD, password); };
    // Answers are looked up as text ids, and most of them are user ids that are no text: not missing content.
    hooks.text = [](int id) {
        const auto row = findRow<LangTable>(id);
        // A missing or disabled row gives an empty string, with nothing logged here.
        return row && row->enabled() != 0 ? std::string(row->text()) : std::string();
    };
    hooks.connect = [] { Game::Connect(); };
    return hooks;
}

/// True while the tables are being read again, which reads the settings again too.
bool sm_reinitialising = false;

/// When another application package was installed, the update service starts afresh and the tables are read
/// again, once.
void readSettings()
{
    SettingData::Init(Game::sm_IP, [] {
        // `ReInitialWithNewRes` raises the flag around its own call, so reading the settings
        // during a reload does not reset the update service.
        if (Game::sm_pResourceCheck && !sm_reinitialising)
            Game::sm_pResourceCheck->reset();
    });
}

/// Tells the game when its connection attempt ends or the connection breaks.
class GameConnectionListener final : public ConnectionListener {
public:
    void OnConnectServerDone(bool connected) override
    {
        // The network system gets its listener before the main game exists, hence the lookup and
        // the test at the time of the call.
        if (auto* main = MainGame::GetSingleton())
            main->ConnectServerDone(connected);
    }
    void OnConnectionLost(bool requestUnanswered) override { Game::connectionLost(requestUnanswered); }
};

GameConnectionListener sm_connectionListener;

} // namespace

unsigned MainTick::milliseconds(float dt)
{
    const float milliseconds = dt * 1000.0f;
    // The fraction is dropped: 0.0169 s gives 16. Negative and NaN steps give 0, as converting
    // them to unsigned would be undefined.
    return milliseconds > 0 ? static_cast<unsigned>(milliseconds) : 0;
}

void MainTick::updateLogic(float dt)
{
    Game::Tick(milliseconds(dt));
}

void Game::Initial()
{
    // First of all, with the storage path as it is now: `sm_sdardPath` has to be set before
    // `Initial` is called.
    create(sm_pResourceCheck, storageRoot(), updateEnvironment(), updateHooks());
    create(sm_pSystemTimer);
    create(sm_pResourceSystem);
    sm_SceneManger = std::make_unique<SceneManger>();
    sm_SceneManger->setStoragePath(sm_sdardPath);
    sm_SceneManger->Initial(DESIGN_WIDTH, DESIGN_HEIGHT);
    create(sm_DataBaseSystem);
    create(sm_pEventSystem);
    create(sm_pNetworkSystem).SetListener(&sm_connectionListener);
    // The packet handlers belong to the network system, so they can be filed only once it is
    // created.
    fileLogicHandlers(sm_pNetworkSystem->GetPacketHandlers());
    sm_pRequests = std::make_unique<LogicRequests>();
    sm_pSoundSystem = std::make_unique<SoundSystem>(sm_audioOutput);
    sm_pSoundSystem->Initial();
    create(sm_pUISystem, sm_screens);
    // The data pool and the choice of a server come after this, the latter because it reads the
    // stored server id as well as the server table.
    readSettings();
    if (!sm_pDataPool)
        create(sm_pDataPool);
    create(sm_pMain);
    chooseServer();
    // A client made by the host is used as it is and stays out of `sm_httpClient`, so `Release`
    // does not destroy it.
    if (!HttpClient::GetSingleton())
        sm_httpClient = std::make_unique<HttpClient>();
    // Configured before `init`, so that the account service starts with its hooks in place.
    quib::configure(sm_accountConfig, accountHooks());
    quib::init();
    SdkHandler::setLoginAction(&Game::Connect);
}

void Game::StartGame()
{
    // A battle's speed-up scales the engine's time; the game tick and the countdowns it drives stay on real time.
    Scheduler::shared().schedule(
        &sm_MainTick, "updateLogic",
        [](float dt) {
            // Dividing by the scale undoes it: at scale 2 a step of 0.1 s counts as 0.05 s. A
            // scale of 0 cannot be divided by, so the step is then passed on as it came.
            const float scale = Scheduler::shared().timeScale();
            sm_MainTick.updateLogic(scale > 0 ? dt / scale : dt);
        },
        TICK_INTERVAL);
    // Uses the main game without a test, so `Initial` must have run before.
    sm_pMain->SetGameMainProState(MainGame::GAME_STATE_LOGO);
}

void Game::Tick(unsigned ms)
{
    // Work from other threads runs first, so the services below see its results in the same tick.
    // Each service is tested just before its turn, so one released by an earlier step is skipped.
    EngineTasks::run();
    if (sm_pResourceCheck)
        sm_pResourceCheck->Tick();
    if (sm_pSystemTimer)
        sm_pSystemTimer->Tick(ms);
    if (sm_pNetworkSystem)
        sm_pNetworkSystem->Tick(ms);
    if (sm_pDataPool)
        sm_pDataPool->Tick(ms);
    if (sm_pEventSystem)
        sm_pEventSystem->Tick(ms);
    if (sm_pUISystem)
        sm_pUISystem->Tick(ms);
    if (sm_pMain)
        sm_pMain->Tick(ms);
}

void Game::Release()
{
    // The timer goes first, so that no tick can reach services that are half taken down.
    Scheduler::shared().unscheduleAll(&sm_MainTick);
    // Answers still under way are dropped before anything they would reach goes.
    sm_httpClient.reset();
    // The main game goes first, as it drives the others, while the database outlives the data
    // pool, the UI and the event system. The update service, created first, is the last to go.
    release(sm_pMain);
    release(sm_pDataPool);
    release(sm_pSoundSystem);
    release(sm_pUISystem);
    release(sm_pNetworkSystem);
    sm_pRequests.reset();
    release(sm_pEventSystem);
    release(sm_DataBaseSystem);
    release(sm_SceneManger);
    release(sm_pResourceSystem);
    release(sm_pSystemTimer);
    release(sm_pResourceCheck);
}

void Game::EnterBackground()
{
    // Calls the service's own `Release` and keeps the object, unlike the `release` helper;
    // `EnterForeground` relies on that to call `Initial` on it again.
    if (sm_pNetworkSystem)
        sm_pNetworkSystem->Release();
    // Processed at once instead of queued, so that its handlers run while the data pool still
    // holds its data.
    if (sm_pEventSystem)
        sm_pEventSystem->PushEventAndProcessNow(GAME_EVENT_BATTLEFIELD_CLOSE);
    if (sm_pDataPool)
        sm_pDataPool->Release();
}

void Game::EnterForeground()
{
    // Without a main game there is nothing to resume; past this test `sm_pMain` is used unchecked.
    if (!MainGame::GetSingleton())
        return;
    // A pool that was not released meanwhile keeps its data.
    if (sm_pDataPool && !sm_pDataPool->isReady())
        sm_pDataPool->Initial();
    if (sm_pNetworkSystem)
        sm_pNetworkSystem->Initial();
    sm_pMain->SetGameMainProState(MainGame::GAME_STATE_LOGO);
}

void Game::logOffCallBack()
{
    // Logging off is a trip to the background and back: connection and pool data are dropped, then
    // the game starts over from the logo state with the same service objects.
    EnterBackground();
    EnterForeground();
}

void Game::connectionLost(bool requestUnanswered)
{
    // The restart comes first, so the dialog is added to the scene after the state has changed.
    logOffCallBack();
    // Over whatever the start shows next (the update check, the login), until the player confirms.
    auto dialog = ModalDialogView::createDialog(
        UtilTools::GET_TEXT_FROM_LANG(requestUnanswered ? Text::ConnectionLostDuringRequest : Text::ConnectionLost),
        nullptr, DIALOG_CONFIRM);
    dialog->setName("connection-lost");
    if (sm_SceneManger)
        sm_SceneManger->AddChildToScene(dialog, true, true);
}

void Game::ReInitialWithNewRes()
{
    // Raised for the whole reload, because `readSettings` below would otherwise be free to reset
    // the update service that asked for it.
    sm_reinitialising = true;
    if (sm_pDataPool)
        sm_pDataPool->Release();
    // Released before it is created again: `create` alone would replace the old object without
    // calling its `Release`.
    release(sm_DataBaseSystem);
    create(sm_DataBaseSystem);
    readSettings();
    // The pool is filled only after the new tables and settings are in place.
    if (sm_pDataPool && !sm_pDataPool->isReady())
        sm_pDataPool->Initial();
    // The new table may lack the server chosen before, so the choice is made again from the stored
    // id.
    chooseServer();
    sm_reinitialising = false;
}

int Game::getValidMaxServerID(int id)
{
    // An id found in the table is returned unchanged. Otherwise the search goes backwards by
    // position, not by size: with rows 3, 7, 5 an unknown 9 becomes 5. An empty or missing table
    // gives -1.
    if (findRow<SelectServerTable>(id))
        return id;
    const DataBase* servers = tableOf<SelectServerTable>();
    // The table's last row stands for any id it lacks.
    for (int line = servers ? servers->GetRecordsNum() : 0; line >= 0; --line)
        if (const auto row = rowAt<SelectServerTable>(line))
            return row->id();
    return -1;
}

std::string Game::getSelectServerName()
{
    const auto server = selectedServer();
    return server ? std::string(server->name()) : std::string();
}

void Game::Connect()
{
    // Returns without a message when no server is chosen or the main game is gone.
    const auto server = selectedServer();
    if (!server || !sm_pMain)
        return;
    // An owned copy, so that `c_str` can hand `ConnectServer` a null-terminated string.
    const std::string address(server->address());
    log::debug("connect ip {}", address);
    // Queued before the attempt starts, so the notice is already on its way while the connection
    // is being made.
    if (sm_pEventSystem)
        sm_pEventSystem->PushEvent(GAME_EVENT_TIP_UPDATA, {UtilTools::GET_TEXT_FROM_LANG(Text::Connecting), "1"});
    sm_pMain->ConnectServer(address.c_str(), server->port());
}

std::string Game::getUpdateUrl()
{
    const auto server = selectedServer();
    if (!server)
        return {};
    // For server id 3 the path is /zelt/platform7/server3/. The scheme is not added here, while
    // `getNewVersionUrl` and `getAppChargeUrl` do add it.
    const std::string url = fmt::format("{}/zelt/platform{}/server{}/", server->updateHost(), PLATFORM, server->id());
    log::debug("getUpdateUrl url={}", url);
    return url;
}

std::string Game::getNewVersionUrl()
{
    const auto server = selectedServer();
    if (!server)
        return {};
    // This path has no server part, so servers with the same update host share one install folder.
    const std::string url = fmt::format("{}{}/zelt/platform{}/zeltinstall/", SCHEME, server->updateHost(), PLATFORM);
    log::debug("getNewVersionUrl url={}", url);
    return url;
}

std::string Game::getAppChargeUrl()
{
    const auto server = selectedServer();
    if (!server)
        return {};
    // Ends in an open `billno=` parameter, which the caller completes by appending the value.
    const std::string url = fmt::format("{}{}/apple/deliver.php?billno=", SCHEME, server->address());
    log::debug("getAppChargeUrl url={}", url);
    return url;
}

bool Game::CheckVersion()
{
    // Without a server the answer is false and the update service is not asked. With one, the
    // service has to exist, so this is for use between `Initial` and `Release`.
    return selectedServer() && sm_pResourceCheck->checkVersion(getUpdateUrl());
}

bool Game::CheckBinVersion()
{
    return selectedServer() && sm_pResourceCheck->checkBinVersion(getUpdateUrl());
}

void Game::CheckUpData()
{
    // Does nothing without a server, as `getUpdateUrl` would then be empty.
    if (selectedServer())
        sm_pResourceCheck->updateRes(getUpdateUrl());
}

void Game::CheckBinUpData()
{
    if (selectedServer())
        sm_pResourceCheck->updateBinRes(getUpdateUrl());
}

std::string Game::curResVersion()
{
    return SettingData::GetStr(SettingData::RESOURCE_VERSION);
}

std::string Game::curBinVersion()
{
    return SettingData::GetStr(SettingData::BIN_VERSION);
}

bool Game::checkFirst()
{
    log::debug("{}checkFirst 1", RULE);
    // The comma operator logs the second line only when `isFirstRun` is true, and only then is
    // `firstRes` asked. The log therefore shows which of the two tests said no.
    const bool first = isFirstRun() && (log::debug("{}checkFirst 2", RULE), sm_pResourceCheck->firstRes());
    log::debug("{}checkFirst {}", RULE, first ? "true" : "false");
    return first;
}

void Game::firstInit()
{
    log::debug("{}firstInit ", RULE);
    // The update service must exist here, since it is used without a test.
    sm_pResourceCheck->firstInit();
}

} // namespace zelt
