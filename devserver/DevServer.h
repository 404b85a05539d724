#pragma once

#include "devserver/AccountService.h"
#include "devserver/GameListener.h"
#include "devserver/UpdateFolder.h"

#include <httplib.h>

#include <memory>
#include <string>

namespace zelt::devserver {

/// Where the server keeps its state and where it listens, always on the loopback interface.
struct DevServerOptions {
    /// Holds "updates/" (version files and packages), the account store and "account.key", the signing key.
    std::string dataDir;
    int gamePort = 8000;
    int httpPort = 8001;
};

/// The development server: the game port and, over HTTP, the update files and the account service.
class DevServer {
public:
    static constexpr const char* KEY_FILE = "account.key";
    static constexpr const char* UPDATE_FOLDER = "updates";
    static constexpr const char* ACCOUNT_STORE = "accounts.sqlite";

    explicit DevServer(DevServerOptions options);

    /// Takes both ports; false, with `error` saying why, when the state or a port cannot be had.
    bool bind(std::string& error);
    int gamePort() const { return m_game.port(); }
    int httpPort() const { return m_httpPort; }
    /// Answers HTTP requests until `stop`.
    void run();
    /// Callable from any thread.
    void stop() { m_http.stop(); }

private:
    void route();

    DevServerOptions m_options;
    GameListener m_game;
    httplib::Server m_http;
    int m_httpPort = 0;
    std::unique_ptr<UpdateFolder> m_updates;
    std::unique_ptr<AccountService> m_accounts;
};

} // namespace zelt::devserver
