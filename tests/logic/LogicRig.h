#pragma once

#include "engine/Files.h"
#include "engine/TempFolder.h"
#include "logic/GameFlow.h"
#include "logic/LogicRequests.h"
#include "logic/PacketHandler.h"
#include "model/DataPool.h"
#include "network/ConnectionListener.h"
#include "network/NetworkSystem.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SystemTimer.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zelt::testing {

struct SeenEvent {
    GAME_EVENT_ID id;
    std::vector<std::string> arguments;
};

/// Every event delivered, in order.
class EventLog {
public:
    explicit EventLog(EventSystem& events) : m_events(events) {}
    /// Starts recording; after the event system's `Initial`, which forgets listeners.
    void listen();
    ~EventLog();
    /// Delivers what is queued and answers everything delivered since the last call.
    std::vector<SeenEvent> take();
    std::vector<GAME_EVENT_ID> ids();

private:
    static void record(const tGameEventData* event, std::uintptr_t user);
    EventSystem& m_events;
    std::vector<SeenEvent> m_seen;
};

/// Stands for the game above the handlers.
struct FakeFlow : GameFlow {
    void enterRunState(RunState state) override { states.push_back(state); }
    void playIntroMusic() override { ++introMusic; }
    void playMarquee() override { ++marquees; }
    bool isScreenShown(std::string_view className) const override { return shown.contains(std::string(className)); }

    std::vector<RunState> states;
    /// The screens the game shows, by class.
    std::set<std::string> shown;
    int introMusic = 0;
    int marquees = 0;
};

/// The services below the handlers, over tables a test writes: "File.tab" to its lines (header lines included), or
/// over those of a game folder.
class LogicRig : public ConnectionListener {
public:
    explicit LogicRig(const std::map<std::string, std::string>& tables = {}, const std::string& gameFolder = {});
    ~LogicRig() override;

    /// Connects to a server on the loopback port and sends the role-list request for `userId`, as the game does.
    void connect(int port, const std::string& userId);
    /// Runs game ticks until `done` holds; false when it does not within a few seconds.
    bool tickUntil(const std::function<bool()>& done);
    /// What the game does on log-off: the connection and the data pool start afresh.
    void logOff();

    void OnConnectServerDone(bool connected) override;
    void OnConnectionLost(bool requestUnanswered) override;

    TempFolder folder;
    Files files;
    std::unique_ptr<DataBaseSystem> database;
    SystemTimer timer;
    EventSystem events;
    DataPool pool;
    NetworkSystem network;
    LogicRequests requests;
    FakeFlow flow;
    EventLog log{events};
    std::string userId;
    int logOffs = 0;
    int connectFailures = 0;
};

/// A table file: a header of names c0.., a line of types (i, s or f by letter), then the rows.
std::string table(std::string_view types, std::initializer_list<std::string_view> rows);
/// A row of `types`' width: the id first, then zeros or empty texts.
std::string row(std::string_view types, int id);

/// A campaign of one chapter, 1, whose one stage is 101.
extern const std::pair<const std::string, std::string> CHAPTER_ONE;
extern const std::pair<const std::string, std::string> STAGE_101;

} // namespace zelt::testing
