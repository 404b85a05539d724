/*
 * Runs NetworkSystem through connecting, sending, receiving and losing a connection, with the test
 * thread as the game loop and a real loopback socket as the peer. Connecting happens on a thread
 * of its own; a connector set by the test can stop that thread at a Gate, so that the attempt is
 * given up at a known moment. Outcomes come back during ticks: Game records results and log-offs,
 * the fixture records overlay events and mission ids, and the tests tick until those records
 * change. Time-outs follow `now`, which moves only when a test moves it.
 */
#include "Loopback.h"

#include "network/ConnectionListener.h"
#include "network/NetworkSystem.h"
#include "protocol/PacketHeader.h"
#include "protocol/SocketInterface.h"
#include "protocol/packets/Mission.h"
#include "services/EventSystem.h"
#include "services/SystemTimer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace zelt {
namespace {

/// Plays the game's part: moves the state on when an attempt ends, and logs off by releasing and starting over.
struct Game : ConnectionListener {
    explicit Game(NetworkSystem& network) : network(network) {}

    // The result is noted before the state changes. A success must be answered with
    // NET_DATA_WORKING, which connect() checks; a failure goes back to NET_IDLE and drops the
    // socket.
    void OnConnectServerDone(bool connected) override
    {
        results.push_back(connected);
        if (connected)
            return network.SetNetworkState(NetworkSystem::NET_DATA_WORKING);
        network.SetNetworkState(NetworkSystem::NET_IDLE);
        network.DisconnectServer();
    }

    // Releases and initialises the network before returning, so code that calls this must not
    // count on connection state from before the call. Initial() is what lets a test connect again
    // afterwards.
    void OnConnectionLost(bool requestUnanswered) override
    {
        ++logOffs;
        unanswered.push_back(requestUnanswered);
        network.Release();
        network.Initial();
    }

    NetworkSystem& network;
    std::vector<bool> results;
    int logOffs = 0;
    /// What each log-off said of the last request.
    std::vector<bool> unanswered;
};

/// Holds a connect thread back until the test lets it go.
class Gate {
public:
    // Reports the arrival, then sleeps until open(). The gate never shuts again, so a later pass()
    // goes straight through, also when open() came first.
    void pass()
    {
        std::unique_lock lock(m_mutex);
        m_arrived = true;
        // Both sides wait on the same condition variable, each with its own flag, so all waiters
        // are woken and check for themselves.
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    void waitForArrival()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_arrived; });
    }
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_arrived = false;
    bool m_open = false;
};

/// A request with a body of any length.
struct Bulk : PacketOf<Bulk, 300> {
    std::vector<uint8_t> m_bytes;
    void fields(Wire& wire) { wire.bytes(m_bytes.data(), m_bytes.size()); }
};

// The network keeps this id apart from requests: sending it shows no busy overlay and leaves no
// request unanswered.
struct Heartbeat : PacketOf<Heartbeat, NetworkSystem::HEARTBEAT_ID> {};

// Fails while its body is written, even on a working connection, which tests a refusal that has
// nothing to do with the socket.
struct Refused : PacketOf<Refused, 301> {
    void fields(Wire& wire) { wire.fail("refused"); }
};

// The length is given separately, so that a header can promise more than the body holds.
std::vector<uint8_t> framed(int16_t id, const std::vector<uint8_t>& body, uint32_t length)
{
    uint8_t header[PacketHeader::SIZE];
    PacketHeader{id, 0, length}.encode(header);
    std::vector<uint8_t> bytes(header, header + PacketHeader::SIZE);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

/// One mission list holding one mission, marked by its id.
std::vector<uint8_t> missionList(uint8_t marker)
{
    // 32 bytes: a count in the first 4, then 28 for the mission, whose id comes first. Numbers are
    // low byte first, so setting body[0] and body[4] is enough. With its header the frame is 39
    // bytes long.
    std::vector<uint8_t> body(4 + 7 * 4, 0);
    body[0] = 1;
    body[4] = marker;
    return framed(GCMissionListPacket::ID, body, static_cast<uint32_t>(body.size()));
}

class Network : public ::testing::Test {
public: // The cases of a table reach in too.
    void SetUp() override
    {
        timer.Initial();
        eventSystem.Initial();
        for (const GAME_EVENT_ID busy : {GAME_EVENT_DYNAMIC_LOAD_SHOW, GAME_EVENT_DYNAMIC_LOAD_CLOSE})
            eventSystem.RegisterEventFunctionHandle(busy, &noteEvent, reinterpret_cast<std::uintptr_t>(this));
        // Listener and handler are in place before Initial, and before any attempt could report to
        // them.
        network.SetListener(&game);
        network.GetPacketHandlers().set<GCMissionListPacket>([this](const GCMissionListPacket& list) {
            received.push_back(list.m_missions[0].m_id);
            return 0;
        });
        ASSERT_TRUE(network.Initial());
    }

    // Registered as a plain function, so the fixture travels as the integer given at registration
    // and is cast back here.
    static void noteEvent(const tGameEventData* event, std::uintptr_t test)
    {
        reinterpret_cast<Network*>(test)->events.push_back(event->id());
    }

    /// One tick of the game, as far as the connection goes.
    void tick()
    {
        // The order matters: the timer moves first, and the event system runs last so that events
        // queued by the network are delivered within the same tick.
        timer.Tick(30);
        network.Tick(30);
        eventSystem.Tick(30);
    }

    /// Connects to the test's server and takes the server's end.
    void connect()
    {
        // `game.results` must be empty on entry: a leftover result would end the loop below before
        // this attempt had reported. Tests that connect twice clear it first.
        network.ConnectServer("127.0.0.1", server.port());
        // Blocks until the connect thread has reached the server, so this must not be used while a
        // closed gate holds that thread.
        peer = server.accept();
        while (game.results.empty())
            tick();
        ASSERT_EQ(game.results, std::vector{true});
        ASSERT_EQ(network.GetNetworkState(), NetworkSystem::NET_DATA_WORKING);
    }

    /// Holds the next attempt's connect until `gate` opens.
    void holdBack(const std::shared_ptr<Gate>& gate)
    {
        // The gate is captured by value, so the connect thread shares its ownership and can still
        // use it after the test has let go. The connector stays set for later attempts too.
        network.SetConnector([gate](SocketClient& socket) {
            gate->pass();
            return socket.Connect();
        });
    }

    void serve(const std::vector<uint8_t>& bytes) { test::sendAll(peer, bytes); }

    /// Ticks until `done` holds.
    template <class Condition>
    void tickUntil(Condition done)
    {
        // There is no limit on the ticks, so `done` has to come true through ticking and what the
        // peer has already sent.
        while (!done())
            tick();
    }

    /// Waits until the server's end sees the client close.
    static void expectClosedByClient(Socket& end)
    {
        char byte = 0;
        // Receive blocks until something happens; 0 means an orderly close, while a stray byte
        // would give 1.
        EXPECT_EQ(end.Receive(&byte, 1, 0), 0);
    }

    uint64_t now = 1000;
    SystemTimer timer{[this] { return now; }, [] { return int64_t{0}; }};
    EventSystem eventSystem;
    NetworkSystem network;
    Game game{network};
    std::vector<GAME_EVENT_ID> events;
    std::vector<int> received;
    test::Listener server;
    Socket peer;
};

TEST_F(Network, PacketsFlowBothWaysOnceConnected)
{
    connect();
    Heartbeat heartbeat;
    EXPECT_TRUE(network.SendPacket(heartbeat));
    EXPECT_EQ(eventSystem.queued(), 0u); // The heartbeat shows no busy overlay.
    Bulk bulk;
    bulk.m_bytes = {1, 2, 3};
    EXPECT_TRUE(network.SendPacket(bulk));
    tick();
    // One event for two packets: it belongs to the request.
    EXPECT_EQ(events, std::vector{GAME_EVENT_DYNAMIC_LOAD_SHOW});
    // The heartbeat is a bare 7-byte header; the request is 7 + 3 bytes. Its id 300 is 0x012C,
    // hence 44, 1, followed by a zero byte and the length in four bytes.
    EXPECT_EQ(test::takeFrom(peer, 7 + 10), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 44, 1, 0, 3, 0, 0, 0, 1, 2, 3}));

    // Two whole packets in one read run in the same tick, in order; the third waits for its last byte.
    auto bytes = missionList(5);
    const auto second = missionList(6);
    auto third = missionList(7);
    bytes.insert(bytes.end(), second.begin(), second.end());
    bytes.insert(bytes.end(), third.begin(), third.end() - 1);
    serve(bytes);
    tickUntil([&] { return !received.empty(); });
    EXPECT_EQ(received, (std::vector{5, 6}));
    EXPECT_EQ(events.back(), GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    serve({third.back()});
    tickUntil([&] { return received.size() == 3; });
    EXPECT_EQ(received.back(), 7);
    EXPECT_EQ(game.logOffs, 0);
}

TEST_F(Network, ARefusedConnectIsReportedOnlyWhenItsTimeIsUp)
{
    int port = 0;
    {
        test::Listener closed; // Learns a free port, then frees it.
        port = closed.port();
    }
    // Here the gate works the other way round: the connect thread opens it and the test waits in
    // pass(), so the refusal has already happened when the clock moves.
    auto done = std::make_shared<Gate>();
    network.SetConnector([done](SocketClient& socket) {
        const bool connected = socket.Connect();
        done->open();
        return connected;
    });
    network.ConnectServer("127.0.0.1", port);
    done->pass();
    // One millisecond-step short of the limit the refusal stays unreported; the next step of `now`
    // reports it.
    now += NetworkSystem::MAX_TIME_OUT - 1;
    tick();
    EXPECT_TRUE(game.results.empty());
    EXPECT_EQ(network.GetNetworkState(), NetworkSystem::NET_CONNECTING);
    now += 1;
    tick();
    EXPECT_EQ(game.results, std::vector{false});
    EXPECT_EQ(network.GetNetworkState(), NetworkSystem::NET_IDLE);
}

TEST_F(Network, AConnectThatOutlivesItsAttemptChangesNothingAndClosesItself)
{
    struct Case {
        const char* name;
        std::function<void(Network&)> giveUp;
        std::vector<bool> results;
    };
    // Only the time-out tells the listener. Release and a second attempt drop the first one
    // silently, so they expect no results.
    const Case cases[] = {
        {"time-out",
         [](Network& test) {
             test.now += NetworkSystem::MAX_TIME_OUT;
             test.tick();
         },
         {false}},
        {"release", [](Network& test) { test.network.Release(); }, {}},
        {"second attempt", [](Network& test) { test.network.ConnectServer("127.0.0.1", 1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.results.clear();
        // The case before may have released the network or left an attempt running.
        ASSERT_TRUE(network.Initial());
        auto gate = std::make_shared<Gate>();
        holdBack(gate);
        network.ConnectServer("127.0.0.1", server.port());
        // Makes sure the thread is already inside the connector when the attempt is given up;
        // otherwise the case might end an attempt that had not started.
        gate->waitForArrival();
        c.giveUp(*this);
        EXPECT_EQ(game.results, c.results);

        gate->open();
        // The abandoned connect still succeeds on the wire, so the server has a connection to
        // accept, and its end shows whether the client side was closed.
        Socket late = server.accept();
        expectClosedByClient(late); // The connect thread closed what it connected.
        tick();
        EXPECT_EQ(game.results, c.results);
        EXPECT_NE(network.GetNetworkState(), NetworkSystem::NET_DATA_WORKING);
    }
}

TEST_F(Network, DestroyingTheNetworkWhileItConnectsLeavesTheThreadItsOwnState)
{
    auto gate = std::make_shared<Gate>();
    {
        // Lives only in this block, so its destructor runs while the connect thread is held at the
        // gate. From then on the thread may touch only what it shares, not members of the
        // destroyed network.
        NetworkSystem doomed;
        doomed.SetConnector([gate](SocketClient& socket) {
            gate->pass();
            return socket.Connect();
        });
        ASSERT_TRUE(doomed.Initial());
        doomed.ConnectServer("127.0.0.1", server.port());
        gate->waitForArrival();
    }
    gate->open();
    Socket late = server.accept();
    expectClosedByClient(late);
}

TEST_F(Network, APacketThatCannotBeSentLeavesNothingAndAnswersFalse)
{
    auto gate = std::make_shared<Gate>();
    holdBack(gate);
    // Not connect(): its accept would wait for a thread that is held until the gate opens below.
    network.ConnectServer("127.0.0.1", server.port());
    Bulk bulk;
    // A request is used because a heartbeat would queue no overlay event even if it were sent.
    EXPECT_FALSE(network.SendPacket(bulk)); // Still connecting: nothing written, no busy overlay.
    EXPECT_EQ(eventSystem.queued(), 0u);
    Heartbeat heartbeat;
    gate->open();
    peer = server.accept();
    tickUntil([&] { return !game.results.empty(); });

    Refused refused;
    EXPECT_FALSE(network.SendPacket(refused));
    EXPECT_EQ(eventSystem.queued(), 0u);
    EXPECT_TRUE(network.SendPacket(heartbeat));
    tick();
    // The heartbeat is the first thing the peer gets and nothing follows it, so neither failed
    // packet left bytes in the output.
    EXPECT_EQ(test::takeFrom(peer, 7), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(peer.Available(), 0);
}

TEST_F(Network, ALostConnectionLogsOffOnceFromTheTick)
{
    struct Case {
        const char* name;
        std::function<void(Network&)> breakIt;
    };
    const Case cases[] = {
        {"peer closes mid-frame",
         [](Network& test) {
             // Sends 36 of the 39 bytes, so the mission list must never reach its handler.
             const auto bytes = missionList(1);
             test.serve({bytes.begin(), bytes.end() - 3});
             test.peer.SocketClose();
         }},
        {"frame that can never fit", [](Network& test) { test.serve(framed(77, {}, 0xFFFFFFF9u)); }},
        {"send without a socket",
         [](Network& test) {
             // Only the socket goes; the sends then fail by returning false, and the log-off waits
             // for the next tick. Two failed sends still have to add up to one log-off.
             test.network.DisconnectServer();
             Heartbeat heartbeat;
             EXPECT_FALSE(test.network.SendPacket(heartbeat));
             EXPECT_FALSE(test.network.SendPacket(heartbeat));
             EXPECT_EQ(test.game.logOffs, 0); // Not under the caller's feet.
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.results.clear();
        game.logOffs = 0;
        connect();
        c.breakIt(*this);
        tickUntil([&] { return game.logOffs > 0; });
        // Two more ticks would show a log-off that repeats.
        tick();
        tick();
        EXPECT_EQ(game.logOffs, 1);
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(network.GetNetworkState(), NetworkSystem::NET_IDLE);
    }
}

TEST_F(Network, ALostConnectionSaysWhetherARequestWasLeftUnanswered)
{
    struct Case {
        const char* name;
        bool request;
        bool answered;
        bool unanswered;
    };
    // Expects `unanswered` only where a request went out and nothing came back; a heartbeat does
    // not count as a request.
    const Case cases[] = {
        {"request, then the cut", true, false, true},
        {"request answered, then the cut", true, true, false},
        {"heartbeat only, then the cut", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.results.clear();
        game.unanswered.clear();
        game.logOffs = 0;
        connect();
        Bulk bulk;
        Heartbeat heartbeat;
        EXPECT_TRUE(c.request ? network.SendPacket(bulk) : network.SendPacket(heartbeat));
        tick();
        if (c.answered) {
            serve(missionList(1));
            // The answer has to be processed before the cut, or the loss could be noticed with the
            // request still open.
            tickUntil([&] { return !network.RequestUnanswered(); });
        }
        // Empties the peer's receive buffer first: closing a TCP socket with unread data may reset
        // the connection instead of ending it in order.
        test::takeFrom(peer, static_cast<size_t>(peer.Available()));
        peer.SocketClose();
        tickUntil([&] { return game.logOffs > 0; });
        EXPECT_EQ(game.unanswered, std::vector<bool>{c.unanswered});
    }
}

TEST_F(Network, APeerThatStopsReadingEndsTheConnectionOnceTheOutputOverflows)
{
    connect();
    Bulk bulk;
    // 64 KiB per packet, so that the system's socket buffers and then the output fill up after a
    // limited number of ticks.
    bulk.m_bytes.assign(0x10000, 0xAB);
    int sent = 0;
    while (game.logOffs == 0) {
        // Counts accepted packets only; the last attempts may be refused.
        if (network.SendPacket(bulk))
            ++sent;
        tick();
    }
    // The accepted bytes exceed the output's maximum, so the connection was not given up while its
    // output still had room.
    EXPECT_GT(sent * 0x10000, NetworkSystem::OUTPUT_MAXIMUM);
    EXPECT_EQ(game.logOffs, 1);
}

// An fd_set for select() covers descriptors 0 to 1023, so a socket numbered 1500 or more works
// only with a call such as poll().
TEST_F(Network, ADescriptorAbove1023IsPolledSafely)
{
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_max < 2048)
        GTEST_SKIP() << "descriptors are limited to " << limit.rlim_max;
    // Raises the soft limit where it is lower and never reduces it; 2048 leaves room for
    // descriptors from 1500 up.
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, 2048);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    network.SetConnector([](SocketClient& socket) {
        // Yields the lowest free descriptor from 1500 on for the same socket. The old number can
        // then be closed, and the connect goes on with the high one.
        const int high = fcntl(socket.GetSocket(), F_DUPFD_CLOEXEC, 1500);
        close(socket.GetSocket());
        socket.SetSocket(high);
        return socket.Connect();
    });
    connect();
    serve(missionList(9));
    tickUntil([&] { return !received.empty(); });
    EXPECT_EQ(received, std::vector{9});
    Heartbeat heartbeat;
    EXPECT_TRUE(network.SendPacket(heartbeat));
    tick();
    EXPECT_EQ(test::takeFrom(peer, 7).size(), 7u);
}

TEST_F(Network, ANewConnectionStartsWithNothingOfTheLastOne)
{
    connect();
    const auto first = missionList(1);
    // 10 of 39 bytes: a whole header and 3 bytes of its body.
    serve({first.begin(), first.begin() + 10});
    // Nothing has been sent yet, so the first event comes from the bytes arriving; by then the
    // half frame is in the input.
    tickUntil([&] { return network.GetNetworkState() != NetworkSystem::NET_DATA_WORKING || !events.empty(); });
    Heartbeat heartbeat;
    // Not followed by a tick, so the frame is still queued when the state is reset.
    network.SendPacket(heartbeat);
    network.ResetNetWorkState(); // Back to choosing a server, with half a frame in and a frame out.

    game.results.clear();
    connect();
    // An event from the first connection would end the wait below at once.
    events.clear();
    serve(missionList(2));
    tickUntil([&] { return !events.empty(); }); // received, and decoded in the same tick
    // Had the 10 old bytes stayed, the new frame would have been read as the rest of the old body
    // and id 2 would not appear.
    EXPECT_EQ(received, std::vector{2});
    EXPECT_TRUE(network.SendPacket(heartbeat));
    tick();
    // Exactly one heartbeat arrives, so the one queued on the old connection was dropped.
    EXPECT_EQ(test::takeFrom(peer, 7), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(peer.Available(), 0);
}

} // namespace
} // namespace zelt
