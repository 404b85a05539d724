#pragma once

#include "engine/Audio.h"
#include "services/AccountService.h"
#include "ui/UISystem.h"

#include <memory>
#include <string>

namespace zelt {

class DataBaseSystem;
class DataPool;
class LogicRequests;
class EventSystem;
class MainGame;
class NetworkSystem;
class ResourceCheck;
class ResourceSystem;
class SceneManger;
class SoundSystem;
class SystemTimer;
class UISystem;

/// The engine object whose timer drives the game tick.
class MainTick {
public:
    /// The timer callback, with the seconds since its previous call.
    void updateLogic(float dt);

    /// The whole milliseconds in `dt` seconds, counted in single precision and truncated toward zero.
    static unsigned milliseconds(float dt);
};

/// The root of the client: creates every service in a fixed order, ticks them from one timer, and releases them in
/// a fixed order. All static; engine thread only.
class Game {
public:
    /// The first-run default of the game server's address setting.
    static constexpr const char* sm_IP = "127.0.0.1";
    /// A default game-server port; the server table's rows give the ports used.
    static constexpr int sm_Port = 8000;
    /// The storage path that the activity reported at start-up.
    static std::string sm_sdardPath;
    /// How to reach the account web service; the host sets it before `Initial`.
    static AccountConfig sm_accountConfig;
    /// Where the sound goes; the host sets it before `Initial`.
    static Audio::Output sm_audioOutput;
    /// The selected game server: a key of the server table.
    static int sm_SelectServer;

    static std::unique_ptr<ResourceCheck> sm_pResourceCheck;
    static std::unique_ptr<SystemTimer> sm_pSystemTimer;
    static std::unique_ptr<ResourceSystem> sm_pResourceSystem;
    static std::unique_ptr<DataBaseSystem> sm_DataBaseSystem;
    static std::unique_ptr<EventSystem> sm_pEventSystem;
    static std::unique_ptr<NetworkSystem> sm_pNetworkSystem;
    static std::unique_ptr<SoundSystem> sm_pSoundSystem;
    static std::unique_ptr<SceneManger> sm_SceneManger;
    static std::unique_ptr<UISystem> sm_pUISystem;
    /// The screens the registry makes, in its order; the host hands in the full list before `Initial`.
    static ScreenList sm_screens;
    /// The sizes the scene manager is told at start (the device's frame decides).
    static constexpr unsigned DESIGN_WIDTH = 640;
    static constexpr unsigned DESIGN_HEIGHT = 960;
    static std::unique_ptr<DataPool> sm_pDataPool;
    /// How the models send their own requests.
    static std::unique_ptr<LogicRequests> sm_pRequests;
    static std::unique_ptr<MainGame> sm_pMain;
    static MainTick sm_MainTick;

    /// The interval of the game tick, in seconds.
    static constexpr float TICK_INTERVAL = 0.03f;

    static void Initial();
    /// Starts the game timer and enters the logo state.
    static void StartGame();
    static void Tick(unsigned ms);
    static void Release();

    /// Drops the connection; the player logs in again from the logo on coming back.
    static void EnterBackground();
    static void EnterForeground();
    /// Logs off and starts again from the logo: the network-error dialog's button, and a lost connection.
    static void logOffCallBack();
    /// The working connection broke: logs off, and tells the player, saying so when a request was left
    /// unanswered. The model is made anew from the next login.
    static void connectionLost(bool requestUnanswered);
    /// Reloads the tables after a resource update, and chooses the server again from the new server table.
    static void ReInitialWithNewRes();

    /// A server id that the server table holds: `id` itself, or else the last row's; -1 for an empty table.
    static int getValidMaxServerID(int id);
    /// The selected server's name.
    static std::string getSelectServerName();
    /// Connects to the selected server.
    static void Connect();
    /// Where the selected server's updates are, and its application package and charge addresses.
    static std::string getUpdateUrl();
    static std::string getNewVersionUrl();
    static std::string getAppChargeUrl();

    static bool CheckVersion();
    static bool CheckBinVersion();
    static void CheckUpData();
    static void CheckBinUpData();

    /// The stored texts of the installed resource and application versions.
    static std::string curResVersion();
    static std::string curBinVersion();

    /// The first-run test: true when the activity reports a first run, which the update service then starts.
    static bool checkFirst();
    /// Starts the first-run copy.
    static void firstInit();
};

} // namespace zelt
