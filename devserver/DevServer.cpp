/*
 * Starts and stops the development server. `bind` prepares everything in order: the data folder,
 * the accounts, the game world, the game port, the HTTP port, the routes. It has to succeed before
 * `run`, which stays in the HTTP loop until `stop` is called from another thread. Three atomic
 * flags let `stop` arrive at any moment, even while `run` is just starting.
 */
#include "devserver/DevServer.h"

#include "base/Log.h"
#include "tables/rows/GiftPack.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <thread>

namespace zelt::devserver {
namespace {

constexpr const char* TEXT = "text/plain";
constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* DEFAULT_GIFT_CODE = "WELCOME";

// The first word of the file, or an empty key when the file is missing or its word is no signing
// key. The server starts all the same.
std::string readKey(const std::string& path)
{
    std::ifstream file(path);
    std::string key;
    file >> key;
    if (!isSigningKey(key)) {
        log::debug("no signing key in {}: registrations are refused", path);
        return {};
    }
    return key;
}

AccountService::Query query(const httplib::Request& request)
{
    AccountService::Query values;
    for (const auto& [name, value] : request.params)
        values.emplace(name, value);
    return values;
}

/// The gift codes of `path`; a missing file is written with one code for the first gift pack.
std::map<std::string, int, std::less<>> readGiftCodes(const std::string& path, const GameTables& tables)
{
    std::map<std::string, int, std::less<>> codes;
    std::ifstream file(path);
    if (!file) {
        // With no packs in the tables nothing is written, so a later start with the tables in
        // place can still make the file.
        const auto packs = tables.rows<GiftPackTable>();
        if (packs.empty())
            return codes;
        const int first = (*packs.begin()).id();
        std::ofstream(path) << DEFAULT_GIFT_CODE << ' ' << first << '\n';
        codes.emplace(DEFAULT_GIFT_CODE, first);
        return codes;
    }
    std::string code;
    int pack = 0;
    // Reading ends at the first entry whose pack is not a number, and those before it are kept. A
    // code listed twice keeps its first pack.
    while (file >> code >> pack)
        codes.emplace(code, pack);
    return codes;
}

} // namespace

DevServer::DevServer(DevServerOptions options) : m_options(std::move(options)) {}

bool DevServer::bind(std::string& error)
{
    const std::string dir = m_options.dataDir + "/";
    // Takes the failure in place of an exception; it is reported below together with that of the
    // account store.
    std::error_code made;
    std::filesystem::create_directories(dir + UPDATE_FOLDER, made);
    m_updates = std::make_unique<UpdateFolder>(dir + UPDATE_FOLDER);
    m_accounts = std::make_unique<AccountService>(readKey(dir + KEY_FILE), dir + ACCOUNT_STORE);
    if (made || !m_accounts->isOpen()) {
        error = "cannot keep state in " + m_options.dataDir;
        return false;
    }
    m_world = std::make_unique<GameWorld>(m_options.contentDir, dir + ROLE_STORE, m_options.seed,
                                          std::chrono::seconds(m_options.clockAheadSeconds));
    m_world->swallowOnce = m_options.swallowOnce;
    if (!m_world->roles.isOpen()) {
        error = "cannot keep roles in " + m_options.dataDir;
        return false;
    }
    // Only a warning: the updates and accounts work without the tables.
    if (!m_world->tables.table(TableId::HeroAttr))
        log::warning("the game folder {} holds no hero table: no role can be made", m_options.contentDir);
    m_world->giftCodes = readGiftCodes(dir + GIFT_CODES, m_world->tables);
    if (!m_game.listen(m_options.gamePort)) {
        error = "cannot listen on game port " + std::to_string(m_options.gamePort) + ": it is in use or not ours";
        return false;
    }
    // Without the HTTP library's default SO_REUSEPORT: two servers must never share a port and split its requests.
    m_http.set_socket_options([](socket_t socket) {
        // Lets a restarted server take the port while old connections still linger in the system.
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
    });
    // Port 0 asks for any free port. Both ways give -1 on failure, so one test covers them.
    m_httpPort = m_options.httpPort == 0
                     ? m_http.bind_to_any_port(LOOPBACK)
                     : (m_http.bind_to_port(LOOPBACK, m_options.httpPort) ? m_options.httpPort : -1);
    if (m_httpPort <= 0) {
        error = "cannot listen on HTTP port " + std::to_string(m_options.httpPort) + ": it is in use or not ours";
        return false;
    }
    route();
    // Comes last, when both ports are held and the world is filled, so a `bind` that fails has
    // served no player.
    m_game.start(*m_world);
    return true;
}

void DevServer::route()
{
    // The handlers outlive this call, so they hold `answer` by copy.
    const auto answer = [](httplib::Response& response, const std::string& body) { response.set_content(body, TEXT); };
    m_http.Get("/ws/reg/iosreg.do", [this, answer](const httplib::Request& request, httplib::Response& response) {
        answer(response, m_accounts->registration(query(request)));
    });
    m_http.Get("/ws/loginForSeq.do", [this, answer](const httplib::Request& request, httplib::Response& response) {
        answer(response, m_accounts->check(query(request)));
    });
    // Matches any path and looks up its last part: "/a/b/list.txt" asks for "list.txt". Handlers
    // are tried in the order they were added, so this one must stay behind the two account routes.
    m_http.Get(R"(.*/([^/]*))", [this, answer](const httplib::Request& request, httplib::Response& response) {
        if (const auto file = m_updates->answer(request.matches[1].str()))
            return answer(response, *file);
        response.status = 404;
    });
}

void DevServer::run()
{
    // `run` sets its flag and then reads `m_stopping`; `stop` does the reverse. Whichever comes
    // second sees the other, so either the listening is skipped or `stop` waits for it.
    m_running = true;
    if (!m_stopping)
        m_http.listen_after_bind();
    // Also set when the listening was skipped, or `stop` would wait forever for a server that
    // never comes up.
    m_ran = true;
}

void DevServer::stop()
{
    m_stopping = true;
    if (m_running)
        while (!m_ran && !m_http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_http.stop();
    m_game.stop();
}

} // namespace zelt::devserver
