/*
 * Builds a client's lower services over tables written to a temporary folder and drives them one
 * tick at a time, so a test can play the game without its screens. Connecting stores a user id,
 * and the listener callback sends the role-list request once the connection stands. Packets that
 * arrive during the ticks reach the logic handlers, and the events these raise collect in the log
 * until a test takes them.
 */
#include "LogicRig.h"

#include "../model/Tables.h"

#include "model/LoginData.h"
#include "protocol/packets/Login.h"

#include <chrono>

namespace zelt::testing {

namespace {

constexpr int LAST_EVENT = GAME_EVENT_WARTREE_CLOSE;
constexpr auto PATIENCE = std::chrono::seconds(10);

} // namespace

void EventLog::listen()
{
    for (int id = 0; id <= LAST_EVENT; ++id)
        m_events.RegisterEventFunctionHandle(static_cast<GAME_EVENT_ID>(id), &EventLog::record,
                                             reinterpret_cast<std::uintptr_t>(this));
}

EventLog::~EventLog()
{
    for (int id = 0; id <= LAST_EVENT; ++id)
        m_events.UnRegisterEventFunctionHandle(static_cast<GAME_EVENT_ID>(id), &EventLog::record,
                                               reinterpret_cast<std::uintptr_t>(this));
}

void EventLog::record(const tGameEventData* event, std::uintptr_t user)
{
    reinterpret_cast<EventLog*>(user)->m_seen.push_back({event->id(), event->arguments});
}

std::vector<SeenEvent> EventLog::take()
{
    m_events.Tick(0);
    return std::exchange(m_seen, {});
}

// Goes through take(), so it empties the log too: the arguments are dropped and a later take()
// finds only newer events.
std::vector<GAME_EVENT_ID> EventLog::ids()
{
    std::vector<GAME_EVENT_ID> out;
    for (const SeenEvent& event : take())
        out.push_back(event.id);
    return out;
}

std::string table(std::string_view types, std::initializer_list<std::string_view> rows)
{
    return tableText(types, rows);
}

// The first type is not looked at, since the id fills that column. For "isi" and 101 the result is
// "101", an empty text and "0", parted by tabs.
std::string row(std::string_view types, int id)
{
    std::string out = std::to_string(id);
    for (size_t column = 1; column < types.size(); ++column)
        out += types[column] == 's' ? "\t" : "\t0";
    return out;
}

namespace {

constexpr std::string_view STAGE_TYPES = "issiiiiiiiiiiisisiiss";

} // namespace

// The fifth column names stage 101, which has to match the id of the row in STAGE_101.
const std::pair<const std::string, std::string> CHAPTER_ONE{"CopySceneGroup.tab",
                                                            table("isssss", {"1\tOne\to\t0\t101\t"})};
const std::pair<const std::string, std::string> STAGE_101{"CopyScene.tab", table(STAGE_TYPES, {row(STAGE_TYPES, 101)})};

LogicRig::LogicRig(const std::map<std::string, std::string>& tables, const std::string& gameFolder)
{
    for (const auto& [file, text] : tables)
        folder.write(file, text);
    files.addSearchPath(folder.path());
    if (!gameFolder.empty())
        files.addSearchPath(gameFolder);
    database = std::make_unique<DataBaseSystem>(files);
    database->Initial();
    timer.Initial();
    events.Initial();
    log.listen();
    pool.Initial();
    network.Initial();
    network.SetListener(this);
    fileLogicHandlers(network.GetPacketHandlers());
}

LogicRig::~LogicRig()
{
    network.Release();
    pool.Release();
    events.Release();
    database->Release();
}

void LogicRig::connect(int port, const std::string& user)
{
    // Stored before connecting, because OnConnectServerDone builds its request from it.
    userId = user;
    network.ConnectServer("127.0.0.1", port);
}

void LogicRig::OnConnectServerDone(bool connected)
{
    if (!connected) {
        ++connectFailures;
        network.SetNetworkState(NetworkSystem::NET_IDLE);
        network.DisconnectServer();
        return;
    }
    network.SetNetworkState(NetworkSystem::NET_DATA_WORKING);
    CGAskRolelistPacket request;
    request.m_userId.set(userId);
    request.m_playerId = 0;
    request.m_gameVersion.set("1.1.3");
    network.SendPacket(request);
}

void LogicRig::OnConnectionLost(bool)
{
    ++logOffs;
    logOff();
}

// The event system is left running, so the log stays registered and keeps recording across
// log-offs.
void LogicRig::logOff()
{
    network.Release();
    pool.Release();
    pool.Initial();
    network.Initial();
}

// The condition is tested before the first tick, so one that already holds costs no tick. A false
// result comes only after PATIENCE has run out.
bool LogicRig::tickUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        timer.Tick(1);
        network.Tick(1);
        pool.Tick(1);
    }
    return true;
}

} // namespace zelt::testing
