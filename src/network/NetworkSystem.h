#pragma once

#include "base/Singleton.h"
#include "protocol/PacketDecoder.h"
#include "protocol/PacketFactory.h"
#include "protocol/PacketHandlers.h"
#include "services/GameEventId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zelt {

class ConnectionListener;
class Packet;
class SocketClient;
class SocketStream;

/// The one TCP connection to the game server. An attempt connects on a thread of its own; once connected, every
/// tick receives, sends, and decodes and runs each packet that has arrived whole. Time is the `SystemTimer`'s, and
/// the busy overlay is shown and closed through the `EventSystem`. Apart from that thread,
/// everything here runs on the engine thread.
class NetworkSystem : public Singleton<NetworkSystem> {
public:
    enum NET_WORK_STATE {
        NET_IDLE = 0,
        NET_CONNECTING = 1,
        /// Nothing sets it; the login screens may read it.
        NET_RECONNECTING = 2,
        NET_DATA_WORKING = 4,
    };

    /// An attempt fails once this much time has passed; a refused one is reported only then too.
    static constexpr uint64_t MAX_TIME_OUT = 3000;
    static constexpr int SOCKET_BUFFER_SIZE = 0x190000;
    static constexpr int INPUT_INITIAL = 0x40000;
    static constexpr int INPUT_MAXIMUM = 0x80000;
    static constexpr int OUTPUT_INITIAL = 0x100000;
    static constexpr int OUTPUT_MAXIMUM = 0x200000;
    /// The only packet sent without showing the busy overlay.
    static constexpr int16_t HEARTBEAT_ID = 1;
    /// Longest address text kept.
    static constexpr size_t MAX_ADDRESS = 15;

    /// Makes the blocking connect of an attempt, on the connect thread.
    using Connector = std::function<bool(SocketClient& socket)>;

    NetworkSystem();
    ~NetworkSystem() override;

    /// Files the factories and makes the socket and its streams. False, and idle, when the factories fail.
    bool Initial();
    /// Drops the connection and everything it holds; an attempt still connecting is abandoned. Harmless twice.
    void Release();
    void Tick(unsigned ms);
    /// Waits up to `ms` milliseconds for the server to answer: until the working connection has bytes to read,
    /// or for the whole time while an attempt connects. Returns at once when idle. For a host whose frames would
    /// otherwise follow each other without pause and starve the server of the processor.
    void AwaitServer(int ms);

    /// Begins an attempt, abandoning any still connecting. Nothing happens without the `SystemTimer`.
    void ConnectServer(const char* address, int port);
    /// Closes the socket; the state stays.
    void DisconnectServer();
    /// Frames `packet` into the output, whole or not at all; its bytes leave on a later tick. False, with nothing
    /// written, when not connected and working or when the packet cannot be written.
    bool SendPacket(Packet& packet);

    void SetNetworkState(NET_WORK_STATE state) { m_state = state; }
    NET_WORK_STATE GetNetworkState() const { return m_state; }
    /// A request went out on this connection and no byte has come back since.
    bool RequestUnanswered() const { return m_requestUnanswered; }
    /// A socket exists and holds a descriptor.
    bool IsValid() const;
    /// Idle, with the socket closed.
    void ResetNetWorkState();

    void SetListener(ConnectionListener* listener) { m_listener = listener; }
    /// What each received packet does; the game's logic fills it. It outlives `Release`.
    PacketHandlers& GetPacketHandlers() { return m_handlers; }

    /// How an attempt connects; by default a plain blocking connect.
    void SetConnector(Connector connector) { m_connector = std::move(connector); }

private:
    struct ConnectAttempt;

    static void connectThread(const std::shared_ptr<ConnectAttempt>& attempt, const Connector& connector);
    void processConnecting();
    void processDataWorking();
    bool processInput(short events);
    bool processOutput(short events);
    void processPacketData();
    void abandonAttempt();
    /// The working connection broke: log off from the tick, once.
    void connectionFailed();
    void logOff();
    static void pushEvent(GAME_EVENT_ID event);

    std::unique_ptr<SocketClient> m_clientSocket;
    std::unique_ptr<SocketStream> m_socketStream;
    PacketFactoryManager m_factories;
    PacketDecoder m_decoder{m_factories};
    PacketHandlers m_handlers;
    uint64_t m_connectStartTime = 0;
    std::string m_address;
    int m_port = 0;
    NET_WORK_STATE m_state = NET_IDLE;
    bool m_initialised = false;
    /// The attempt being connected, shared with its thread.
    std::shared_ptr<ConnectAttempt> m_attempt;
    bool m_threadStarted = false;
    /// Counts releases and initialisations, so that decoding stops when a handler did either.
    uint64_t m_generation = 0;
    bool m_logOffPending = false;
    /// A request went out and no byte has come back since.
    bool m_requestUnanswered = false;
    ConnectionListener* m_listener = nullptr;
    Connector m_connector;
};

} // namespace zelt
