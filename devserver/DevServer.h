#pragma once

#include "devserver/AccountService.h"
#include "devserver/GameListener.h"
#include "devserver/UpdateFolder.h"

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>

namespace zelt::devserver {

/// Where the server keeps its state and where it listens, always on the loopback interface.
struct DevServerOptions {
    /// Holds "updates/" (version files and packages), the account store and "account.key", the signing key.
    std::string dataDir;
    int gamePort = 8000;
    int httpPort = 8001;
    /// The published game folder, whose tables the game server reads.
    std::string contentDir;
    /// Seeds the game server's random source.
    uint32_t seed = 0;
    /// How far the server's clock runs ahead of the system's, so that a test can start a new day.
    int64_t clockAheadSeconds = 0;
    /// A packet id whose first request the game server takes and never answers, for testing a client left
    /// waiting with its connection up; 0 answers every request.
    int swallowOnce = 0;
};

/// The development server: the game port and, over HTTP, the update files and the account service.
class DevServer {
public:
    static constexpr const char* KEY_FILE = "account.key";
    static constexpr const char* UPDATE_FOLDER = "updates";
    static constexpr const char* ACCOUNT_STORE = "accounts.sqlite";
    static constexpr const char* ROLE_STORE = "roles.sqlite";
    /// Lines of "CODE GIFT-PACK-KEY"; written with one code when absent.
    static constexpr const char* GIFT_CODES = "gift-codes.txt";

    explicit DevServer(DevServerOptions options);

    /// Takes both ports; false, with `error` saying why, when the state or a port cannot be had.
    bool bind(std::string& error);
    int gamePort() const { return m_game.port(); }
    int httpPort() const { return m_httpPort; }
    /// Answers HTTP requests until `stop`, at once returning when `stop` came first.
    void run();
    /// Callable from any thread, before, during or after `run`.
    void stop();

private:
    void route();

    DevServerOptions m_options;
    std::unique_ptr<GameWorld> m_world; // outlives the game port's connections
    GameListener m_game;
    httplib::Server m_http;
    int m_httpPort = 0;
    // The HTTP server only stops once it listens, so a stop that comes while `run` is starting waits for it.
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_ran = false;
    std::unique_ptr<UpdateFolder> m_updates;
    std::unique_ptr<AccountService> m_accounts;
};

} // namespace zelt::devserver
