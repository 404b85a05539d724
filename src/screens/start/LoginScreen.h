#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "tables/rows/SelectServer.h"
#include "ui/Screen.h"
#include "ui/ScrollViewEx.h"

#include <optional>

namespace zelt {

/// The login screen of the start-up scene: the selected game server, a panel to pick another from the server
/// table (all servers, and those entered most recently), and the enter button that connects.
class loginView : public BaseView {
public:
    /// How long the enter button stays away after a press.
    static constexpr float ENTER_PAUSE = 8.0f;

    static std::shared_ptr<loginView> create();
    bool init();

    static std::string getServerState(int state);
    static Color3B getServerStateColor(int state);
    /// "1 Dawn [Recommended]  Tap to choose".
    static std::string serverCaption(const SelectServerTable& server);

    void menuCloseCallback(Node* sender);
    void EnableEnter(float dt);
    void menuSelServerCallback(Node* sender);
    void loadAllServerZone();
    void updateRecentlySever();
    /// A row of a server list was tapped.
    void menuComfireCallback(int serverId, Node* sender);
    void showStartAction();
    void endStartAction();

    bool isPanelOpen() const { return m_panelOpen; }
    Node* serverPanel() const { return m_serverPanel.get(); }
    ScrollViewEx* allServers() const { return m_allServers.get(); }
    ScrollViewEx* recentServers() const { return m_recentServers.get(); }
    Label* currentServer() const { return m_currentServer.get(); }
    MenuItem* enterButton() const { return m_enter.get(); }

private:
    void buildPanel();
    /// One row of a server list: its button and its number, name and badge, about `at`.
    void addServerRow(Node& layer, Menu& menu, const SelectServerTable& server, Vec2 at, bool recent);
    std::shared_ptr<ScrollViewEx> serverList(const NodePtr& layer, Size viewSize, Vec2 at);
    void showServer(const SelectServerTable& server);

    std::shared_ptr<MenuItem> m_enter;
    std::shared_ptr<Menu> m_mainMenu;
    std::shared_ptr<Label> m_version;
    std::shared_ptr<Label> m_currentServer;
    std::shared_ptr<MenuItem> m_selectServer;
    std::shared_ptr<Node> m_serverPanel;
    std::shared_ptr<ScrollViewEx> m_allServers;
    std::shared_ptr<ScrollViewEx> m_recentServers;
    bool m_panelOpen = false;
};

/// Shown by the login event, hidden by the login-close event (the role list came).
class loginUi : public Screen<loginView> {
public:
    static const ScreenDescription description;
    loginUi() : Screen(description) {}

    /// Presses the platform login, unless a connection attempt is already under way.
    void onEnterClick();
};

ScreenFactory loginScreen();

} // namespace zelt
