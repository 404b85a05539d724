/*
 * Moves the client between its run states, links it to the selected game server, and picks the
 * screen that follows a battle. A login attempt runs from `ConnectServer` to `ConnectServerDone`,
 * which on success asks for the role list and on failure puts up a dialog whose button logs off.
 * `SetGameMainProState` changes the state and shows what belongs to it, while `Initial`, a failed
 * connection and `EndBattle` write `m_state` directly and so raise none of its events. The other
 * systems are looked up afresh in each call and tested for null before use.
 */
#include "game/MainGame.h"

#include "base/Log.h"
#include "game/Game.h"
#include "model/BattleData.h"
#include "model/DataPool.h"
#include "model/LoginData.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "network/NetworkSystem.h"
#include "protocol/packets/Login.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "ui/BaseView.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include <algorithm>

namespace zelt {

void MainGame::Initial()
{
    // Written directly, so nothing is shown yet; the logo appears once `SetGameMainProState` is
    // called with this state.
    m_state = GAME_STATE_LOGO;
}

void MainGame::Release() {}

void MainGame::Tick(unsigned) {}

void MainGame::SetGameMainProState(GAME_RUN_STATE state)
{
    // Stored before the event system is looked up, so the state changes even when there is nothing
    // to show it with.
    m_state = state;
    EventSystem* events = EventSystem::GetSingleton();
    if (!events)
        return;
    SceneManger* scenes = SceneManger::GetSingleton();
    const UISystem* screens = UISystem::GetSingleton();
    // Taken before any event is raised, so this is the window being left, not the one the new
    // state opens. It stays null when no screen is current, and the scene is then entered without
    // telling a window.
    const UI* current = screens ? screens->getCurrentUI() : nullptr;
    BaseView* window = current ? current->GetWindow() : nullptr;
    // The window on screen learns which scene the game leaves for, so that its exit counts as a scene change.
    const auto enter = [&](SceneManger::SCENE_STATUS status) {
        if (window)
            window->setSceneStatus(status, false);
        if (scenes)
            scenes->EnterScene(status);
    };
    switch (state) {
    case GAME_STATE_LOGO:
        enter(SceneManger::SCENE_START);
        events->PushEventAndProcessNow(GAME_EVENT_LOGO_SHOW);
        break;
    case GAME_STATE_LOGIN: events->PushEvent(GAME_EVENT_LOGIN_SHOW); break;
    case GAME_STATE_SELECT_ROLE: events->PushEvent(GAME_EVENT_SELECTROLE_SHOW); break;
    case GAME_STATE_MAIN_PAGE:
        // The two steps of `enter` are written out here because the login screen's close event has
        // to fall between them: the window learns of the home scene first, then the close is
        // processed, then the scene changes, and the main page is shown last, on the new scene.
        if (window)
            window->setSceneStatus(SceneManger::SCENE_HOME, false);
        events->PushEventAndProcessNow(GAME_EVNET_USER_LOGIN_CLOSE);
        if (scenes)
            scenes->EnterScene(SceneManger::SCENE_HOME);
        events->PushEventAndProcessNow(GAME_EVENT_MAINPAGE_SHOW);
        break;
    case GAME_STATE_BATTLE: enter(SceneManger::SCENE_BATTLE); break;
    // Connecting has no scene or screen of its own, so whatever is showing stays.
    case GAME_STATE_CONNECTING: break;
    }
}

void MainGame::ConnectServer(const char* address, int port)
{
    log::debug("connect server {}:{}", address, port);
    NetworkSystem* network = NetworkSystem::GetSingleton();
    if (!network)
        return;
    // The state is set before the attempt starts, so that the outcome is written last. In the
    // other order, an attempt that failed at once would set the logo state and then be overwritten
    // with connecting.
    SetGameMainProState(GAME_STATE_CONNECTING);
    network->ConnectServer(address, port);
}

void MainGame::ConnectServerDone(bool success)
{
    NetworkSystem* network = NetworkSystem::GetSingleton();
    if (!network)
        return;
    // The run state stays at connecting here; success only marks the connection as working and
    // sends the role request.
    if (success) {
        SettingData::onEnterServer(Game::sm_SelectServer);
        network->SetNetworkState(NetworkSystem::NET_DATA_WORKING);
        AskRolelist();
        return;
    }
    network->SetNetworkState(NetworkSystem::NET_IDLE);
    network->DisconnectServer();
    // Only the field changes, so the current scene stays up beneath the dialog. The logo itself
    // returns through the log-off that the dialog's button starts.
    m_state = GAME_STATE_LOGO;
    // The player is told; the dialog alone takes the touches until its button logs off.
    auto dialog = ModalDialogView::createDialog(UtilTools::GET_TEXT_FROM_LANG(Text::ConnectionLost), getDelegate(),
                                                DIALOG_CONFIRM);
    if (SceneManger* scenes = SceneManger::GetSingleton())
        scenes->AddChildToScene(dialog, true, false);
}

// Both arguments are ignored: whichever button is reported, the answer is to log off.
void MainGame::NetworkErrorDelegate::dialogDidClick(int, ModalDialogView*)
{
    Game::logOffCallBack();
}

void MainGame::AskRolelist()
{
    DataPool* pool = DataPool::GetSingleton();
    LoginData* login = pool ? pool->getLoginData() : nullptr;
    NetworkSystem* network = NetworkSystem::GetSingleton();
    // Without the login data there is no user id to send, so no request goes out.
    if (!login || !network)
        return;
    log::debug("ask for the role list");
    CGAskRolelistPacket ask;
    ask.m_groupId = Game::sm_SelectServer;
    ask.m_playerId = 0;
    ask.m_gameVersion.set(SettingData::PACKAGE_VERSION);
    const std::string userId = login->getUserId();
    ask.m_userId.set(userId);
    // Not the id itself: it is all the game server asks of a player.
    log::debug("role list of the platform's user, an id of {} characters", userId.size());
    network->SendPacket(ask);
}

namespace {

/// The screen a battle returns to, by where it was started.
GAME_EVENT_ID returnScreenOf(int battleFrom)
{
    // An arena battle, for example, returns to the rank list. A value without a case of its own
    // ends at the level list, so a new battle origin that needs another screen must be added here.
    switch (battleFrom) {
    case BATTLE_FROM_ARENA: return GAME_EVENT_RANKLIST_SHOW;
    case BATTLE_FROM_CONVOY_PLUNDER: return GAME_EVENT_CONVOY_SHOW;
    case BATTLE_FROM_BANDIT: return GAME_EVENT_ACTIVITY_QIYU_SHOW;
    case BATTLE_FROM_EVOLVE: return GAME_EVENT_HERO_EVOLVE_SHOW;
    case BATTLE_FROM_WOOD_ROB: return GAME_EVENT_WARTREE_SHOW;
    case BATTLE_FROM_MAIL_REVENGE: return GAME_EVENT_MESSAGE_SHOW;
    default: return GAME_EVENT_LEVELLIST_SHOW; // the campaign, and the escort journey's robbery
    }
}

} // namespace

void MainGame::EndBattle(bool)
{
    // Set directly rather than through `SetGameMainProState`, which would also raise the login
    // close and main page events; a battle goes back to its own screen instead.
    m_state = GAME_STATE_MAIN_PAGE;
    if (SceneManger* scenes = SceneManger::GetSingleton())
        scenes->EnterScene(SceneManger::SCENE_HOME);
    DataPool* pool = DataPool::GetSingleton();
    EventSystem* events = EventSystem::GetSingleton();
    if (!pool || !events)
        return;
    // Stored in the pool before the event is pushed, so that the screen finds its starting view
    // already chosen.
    if (pool->m_battleFrom == BATTLE_FROM_WOOD_ROB)
        pool->setTreeShowUI(mTreeShowUIType{0});
    // The mail stands over the main page, as when its button opened it, and comes back on its reports.
    if (pool->m_battleFrom == BATTLE_FROM_MAIL_REVENGE) {
        pool->setMailShowUI(MAIL_SHOW_REPORTS);
        events->PushEvent(GAME_EVENT_MAINPAGE_SHOW);
    }
    // After a mail revenge this is the second event: the main page was pushed just before, then
    // the message screen to stand over it.
    events->PushEvent(returnScreenOf(pool->m_battleFrom));
    const ObjectManager* objects = pool->getObjectManager();
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    if (PlayerData* player = self ? self->playerData() : nullptr; player && player->IsLevelUp()) {
        // Cleared as the popup is requested, so one rise in level shows it once and not again
        // after the next battle.
        player->resetLevelUp();
        events->PushEvent(GAME_EVNET_LVL_UPGRADE_SHOW);
    }
    // The battle's data goes last; the origin read above is a field of the pool itself.
    if (BattleData* battle = pool->GetBattleData())
        battle->DestroyBattleData();
}

void MainGame::playIntroMusic()
{
    if (SceneManger* scenes = SceneManger::GetSingleton())
        scenes->playGameIntroduce();
}

bool MainGame::isScreenShown(std::string_view className) const
{
    const UISystem* screens = UISystem::GetSingleton();
    if (!screens)
        return false;
    // A screen must match on both counts: one that is in the list but not shown does not count,
    // even if its class name is equal.
    return std::ranges::any_of(screens->showList(),
                               [&](const UI* ui) { return ui->IsShow() && ui->GetClassName() == className; });
}

void MainGame::playMarquee()
{
    // Without the home hub's screens there is no marquee, and announcements wait in their queue.
    if (const UISystem* screens = UISystem::GetSingleton(); screens && screens->marquee().play)
        screens->marquee().play();
}

} // namespace zelt
