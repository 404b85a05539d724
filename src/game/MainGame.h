#pragma once

#include "base/Singleton.h"
#include "logic/GameFlow.h"
#include "ui/ModalDialogView.h"

namespace zelt {

/// The client's top-level state machine: which of the six run states it is in, and what each change shows.
class MainGame : public Singleton<MainGame>, public GameFlow {
public:
    enum GAME_RUN_STATE {
        GAME_STATE_LOGO = 0,
        GAME_STATE_CONNECTING = 1,
        GAME_STATE_LOGIN = 2,
        GAME_STATE_SELECT_ROLE = 3,
        GAME_STATE_MAIN_PAGE = 4,
        GAME_STATE_BATTLE = 5,
    };

    static MainGame* GetSingleton() { return Singleton<MainGame>::GetSingleton(); }

    void Initial();
    void Release();
    void Tick(unsigned ms);

    /// Enters a run state and raises the events that show its screens.
    void SetGameMainProState(GAME_RUN_STATE state);
    GAME_RUN_STATE GetGameMainProState() const { return m_state; }

    /// Starts connecting to a game server; the network service reports the end through `ConnectServerDone`.
    void ConnectServer(const char* address, int port);
    /// The attempt ended: a connected socket starts working, a failed one is closed and the logo state returns.
    void ConnectServerDone(bool success);
    /// Asks the server for the account's role; needs the login data of the data pool.
    void AskRolelist();
    /// Leaves the battle for the screen it was started from, with the level-up popup when the player rose.
    void EndBattle(bool win);

    void enterRunState(RunState state) override { SetGameMainProState(static_cast<GAME_RUN_STATE>(state)); }
    void playIntroMusic() override;
    void playMarquee() override;
    bool isScreenShown(std::string_view className) const override;

    /// What the network-error dialog's button does: log off, so that the next attempt starts from the logo.
    class NetworkErrorDelegate : public ModalDialogDelegate {
    public:
        void dialogDidClick(int button, ModalDialogView* dialog) override;
    };
    NetworkErrorDelegate* getDelegate() { return &m_networkError; }

private:
    NetworkErrorDelegate m_networkError;
    GAME_RUN_STATE m_state = GAME_STATE_LOGO;
};

} // namespace zelt
