#include "game/MainGame.h"

#include "base/Log.h"
#include "network/NetworkSystem.h"
#include "services/EventSystem.h"
#include "ui/BaseView.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

namespace zelt {

void MainGame::Initial()
{
    m_state = GAME_STATE_LOGO;
}

void MainGame::Release() {}

void MainGame::Tick(unsigned) {}

void MainGame::SetGameMainProState(GAME_RUN_STATE state)
{
    m_state = state;
    EventSystem* events = EventSystem::GetSingleton();
    if (!events)
        return;
    SceneManger* scenes = SceneManger::GetSingleton();
    const UISystem* screens = UISystem::GetSingleton();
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
        if (window)
            window->setSceneStatus(SceneManger::SCENE_HOME, false);
        events->PushEventAndProcessNow(GAME_EVNET_USER_LOGIN_CLOSE);
        if (scenes)
            scenes->EnterScene(SceneManger::SCENE_HOME);
        events->PushEventAndProcessNow(GAME_EVENT_MAINPAGE_SHOW);
        break;
    case GAME_STATE_BATTLE: enter(SceneManger::SCENE_BATTLE); break;
    case GAME_STATE_CONNECTING: break;
    }
}

void MainGame::ConnectServer(const char* address, int port)
{
    log::debug("connect server {}:{}", address, port);
    NetworkSystem* network = NetworkSystem::GetSingleton();
    if (!network)
        return;
    SetGameMainProState(GAME_STATE_CONNECTING);
    network->ConnectServer(address, port);
}

void MainGame::ConnectServerDone(bool success)
{
    NetworkSystem* network = NetworkSystem::GetSingleton();
    if (!network)
        return;
    if (success) {
        network->SetNetworkState(NetworkSystem::NET_DATA_WORKING);
        return;
    }
    network->SetNetworkState(NetworkSystem::NET_IDLE);
    network->DisconnectServer();
    m_state = GAME_STATE_LOGO;
}

} // namespace zelt
