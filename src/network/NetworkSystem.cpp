/*
 * Runs the client's one server connection from the engine thread, with a detached thread for each
 * blocking connect. ConnectServer starts an attempt, and Tick polls it until it connects or times
 * out, then tells the listener. In the working state each Tick receives, sends and then decodes
 * and executes packets, while SendPacket only queues output for a later Tick. A failure merely
 * sets m_logOffPending; the log-off itself runs at the end of Tick, so the listener may release
 * the system. m_generation lets the packet loop notice that a handler did so.
 */
#include "network/NetworkSystem.h"

#include "base/Log.h"
#include "network/ConnectionListener.h"
#include "protocol/SocketClient.h"
#include "protocol/SocketInterface.h"
#include "protocol/SocketStream.h"
#include "services/EventSystem.h"
#include "services/SystemTimer.h"

#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace zelt {

/// One connection attempt. Its socket belongs to the connect thread until `finished`; after that, to whoever
/// holds the attempt. An attempt that the engine thread gave up on is `abandoned`, and the thread closes its socket.
struct NetworkSystem::ConnectAttempt {
    SocketClient socket;
    // Guards the three flags and the hand-over of the socket. The connect itself runs without it,
    // so the engine thread never waits for a slow connect.
    std::mutex mutex;
    bool finished = false;
    bool connected = false;
    bool abandoned = false;
};

NetworkSystem::NetworkSystem() : m_connector([](SocketClient& socket) { return socket.Connect(); }) {}

NetworkSystem::~NetworkSystem()
{
    Release();
}

bool NetworkSystem::Initial()
{
    // A packet loop further up the call stack sees the new number and stops before using the
    // replaced stream.
    ++m_generation;
    abandonAttempt();
    if (!m_factories.Init()) {
        m_factories.Release();
        return false;
    }
    m_clientSocket = std::make_unique<SocketClient>();
    m_socketStream = std::make_unique<SocketStream>();
    // The stream is bound to this socket object, which is why a finished attempt is later moved
    // into it instead of replacing the pointer.
    if (!m_socketStream->Init(m_clientSocket.get(), INPUT_INITIAL, INPUT_MAXIMUM, OUTPUT_INITIAL, OUTPUT_MAXIMUM))
        return false;
    m_connectStartTime = 0;
    m_address.clear();
    m_port = 0;
    m_state = NET_IDLE;
    m_logOffPending = false;
    m_requestUnanswered = false;
    m_initialised = true;
    return true;
}

void NetworkSystem::Release()
{
    ++m_generation;
    abandonAttempt();
    m_initialised = false;
    m_logOffPending = false;
    m_requestUnanswered = false;
    m_state = NET_IDLE;
    if (m_clientSocket)
        m_clientSocket->Close();
    // The stream holds the socket's address, so it goes first.
    m_socketStream.reset();
    m_clientSocket.reset();
    m_factories.Release();
}

void NetworkSystem::Tick(unsigned)
{
    if (!m_initialised)
        return;
    if (!m_logOffPending) {
        if (m_state == NET_CONNECTING)
            processConnecting();
        else if (m_state == NET_DATA_WORKING)
            processDataWorking();
    }
    // Checked again after the work above, so a failure in this tick is handled at once, and one
    // noted by SendPacket between ticks is handled in the next. It comes last because the listener
    // may release everything.
    if (m_logOffPending)
        logOff();
}

// Waits up to ms milliseconds without reading anything. A working connection wakes it early when
// data arrives; during a connect it sleeps the full time, as the attempt's socket belongs to the
// other thread.
void NetworkSystem::AwaitServer(int ms)
{
    if (!m_initialised || m_logOffPending)
        return;
    if (m_state == NET_CONNECTING) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    } else if (m_state == NET_DATA_WORKING && m_clientSocket && m_clientSocket->IsSocketValid()) {
        pollfd entry{m_clientSocket->GetSocket(), POLLIN, 0};
        SocketInterface::socket_poll(&entry, 1, ms);
    }
}

void NetworkSystem::ConnectServer(const char* address, int port)
{
    const SystemTimer* timer = SystemTimer::GetSingleton();
    if (!timer || !m_initialised)
        return;
    // At most one attempt is current; an older thread may still run, but its result is ignored.
    abandonAttempt();
    m_address = std::string(address ? address : "").substr(0, MAX_ADDRESS);
    m_port = port;
    m_connectStartTime = timer->GetNowTime();

    auto attempt = std::make_shared<ConnectAttempt>();
    attempt->socket.Create(m_address.c_str(), static_cast<unsigned>(port));
    m_attempt = attempt;
    m_threadStarted = false;
    try {
        // The thread gets its own share of the attempt and its own copy of the connector, so it
        // can outlive this object after detach.
        std::thread(connectThread, std::move(attempt), m_connector).detach();
        m_threadStarted = true;
    } catch (const std::system_error& error) {
        // The attempt then simply times out.
        log::debug("the connect thread did not start: {}", error.what());
    }
    m_state = NET_CONNECTING;
}

// Runs on the connect thread and touches nothing but its arguments. The socket turns non-blocking
// only after the connector returns.
void NetworkSystem::connectThread(const std::shared_ptr<ConnectAttempt>& attempt, const Connector& connector)
{
    SocketClient& socket = attempt->socket;
    if (!socket.IsSocketValid())
        socket.CreateSocket();
    const bool connected = connector(socket);
    socket.SetNonBlocking(true);
    socket.SetSendBufferSize(SOCKET_BUFFER_SIZE);
    socket.SetReceiveBufferSize(SOCKET_BUFFER_SIZE);
    socket.SetLinger(0);

    // Under the lock, whichever comes second, finishing or abandoning, closes the socket. If the
    // engine gave up first, the flag is seen here; if the thread finished first, abandonAttempt
    // closes it.
    const std::lock_guard lock(attempt->mutex);
    attempt->finished = true;
    attempt->connected = connected;
    if (attempt->abandoned)
        socket.Close();
}

void NetworkSystem::processConnecting()
{
    bool connected = false;
    if (m_attempt) {
        const std::lock_guard lock(m_attempt->mutex);
        if (m_attempt->finished && m_attempt->connected) {
            *m_clientSocket = std::move(m_attempt->socket);
            connected = true;
        }
    }
    if (connected) {
        // Whatever an earlier connection left half sent or half received is no part of this one.
        m_socketStream->CleanUp();
    } else {
        // A refused or failed connect waits for the time-out like one that has not finished.
        const SystemTimer* timer = SystemTimer::GetSingleton();
        // Without a timer the attempt counts as timed out, so it cannot wait for ever.
        if (timer && timer->GetNowTime() - m_connectStartTime < MAX_TIME_OUT)
            return;
        if (m_threadStarted)
            log::debug("the connection attempt timed out after {} ms", MAX_TIME_OUT);
    }
    // Must precede the listener, which may call ConnectServer; afterwards it would abandon the new
    // attempt.
    abandonAttempt();
    // The state is still NET_CONNECTING here. A listener that left it so would get a failure
    // report once the time-out had passed, even after a success.
    if (m_listener)
        m_listener->OnConnectServerDone(connected);
}

void NetworkSystem::abandonAttempt()
{
    if (!m_attempt)
        return;
    {
        const std::lock_guard lock(m_attempt->mutex);
        m_attempt->abandoned = true;
        if (m_attempt->finished)
            m_attempt->socket.Close();
    }
    m_attempt.reset();
    m_threadStarted = false;
}

// Leaves m_state alone, unlike ResetNetWorkState, which also goes idle.
void NetworkSystem::DisconnectServer()
{
    if (m_clientSocket)
        m_clientSocket->SocketClose();
}

bool NetworkSystem::IsValid() const
{
    return m_clientSocket && m_clientSocket->IsSocketValid();
}

void NetworkSystem::ResetNetWorkState()
{
    m_state = NET_IDLE;
    if (m_clientSocket)
        m_clientSocket->Close();
}

void NetworkSystem::processDataWorking()
{
    if (!m_clientSocket || !m_socketStream)
        return;
    if (!m_clientSocket->IsSocketValid())
        return connectionFailed();
    // A time-out of 0 only samples the socket, so the tick does not block. POLLHUP is not treated
    // as a failure below but passed to processInput, so bytes that arrived before the peer hung up
    // can still be read.
    pollfd entry{m_clientSocket->GetSocket(), POLLIN | POLLOUT | POLLPRI, 0};
    if (SocketInterface::socket_poll(&entry, 1, 0) < 0 || (entry.revents & (POLLERR | POLLNVAL | POLLPRI))) {
        log::debug("polling the connection failed or flagged a condition: {}", entry.revents);
        return connectionFailed();
    }
    if (!processInput(entry.revents)) {
        log::debug("_ProcessInput() == X_FALSE");
        return connectionFailed();
    }
    if (!processOutput(entry.revents)) {
        log::debug("_ProcessOutput() == X_FALSE");
        return connectionFailed();
    }
    processPacketData();
}

bool NetworkSystem::processInput(short events)
{
    if (!(events & (POLLIN | POLLHUP)))
        return true;
    if (m_clientSocket->IsSockError()) {
        log::debug("m_pClientSocket->IsSockError................");
        m_clientSocket->Close();
        return false;
    }
    const int received = m_socketStream->Reveive();
    pushEvent(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    // Any bytes at all count as an answer; they are not matched to a particular request.
    if (received > 0)
        m_requestUnanswered = false;
    if (received >= 0)
        return true;
    log::debug("receiving ended the connection: {} ({})", received, GetSocketErrorDescription());
    m_clientSocket->Close();
    return false;
}

bool NetworkSystem::processOutput(short events)
{
    const OutputStream& output = *m_socketStream->GetOutputStream();
    // An output that overflowed fails even while the socket takes nothing, or it would grow for ever.
    if (output.Length() == 0 || (!(events & POLLOUT) && !output.Overflowed()))
        return true;
    return m_socketStream->Send() >= 0;
}

// Executes complete packets until the input holds no further one; a partial packet waits for a
// later tick. Handlers may release or re-initialise the system but must not destroy it, as the
// loop reads its members afterwards.
void NetworkSystem::processPacketData()
{
    const uint64_t generation = m_generation;
    while (m_socketStream && generation == m_generation) {
        auto [step, packet] = m_decoder.Next(*m_socketStream->GetInputStream());
        if (step == PacketDecoder::Step::Broken)
            return connectionFailed();
        if (step != PacketDecoder::Step::Decoded)
            return;
        packet->Execute(m_handlers);
        m_factories.RemovePacket(std::move(packet));
    }
}

// True means the packet was queued, not that it was sent. A missing or invalid socket also
// schedules the log-off if the connection was working, while a refused state or a failed write
// only returns false.
bool NetworkSystem::SendPacket(Packet& packet)
{
    if (!m_clientSocket || !m_clientSocket->IsSocketValid()) {
        if (!m_clientSocket)
            log::debug("m_pClientSocket == X_NULL.........................");
        connectionFailed();
        return false;
    }
    if (!m_socketStream) {
        connectionFailed();
        log::debug("m_pSocketStream == X_NULL..........................");
        return false;
    }
    if (m_state != NET_DATA_WORKING || m_logOffPending) {
        log::debug("m_nNetworkState != NET_DATA_WORKING.....................");
        return false;
    }
    if (m_socketStream->WritePacket(packet) == 0) {
        log::debug("packet {} could not be written", packet.GetPacketID());
        return false;
    }
    // Heartbeats are left out, so a connection lost after one alone does not report an unanswered
    // request.
    if (packet.GetPacketID() != HEARTBEAT_ID) {
        m_requestUnanswered = true;
        pushEvent(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    }
    return true;
}

void NetworkSystem::connectionFailed()
{
    // Outside the working state there is nothing to log off from, and a connect in progress
    // reports through its own path. Repeated calls still lead to one log-off.
    if (m_state == NET_DATA_WORKING)
        m_logOffPending = true;
}

void NetworkSystem::logOff()
{
    m_logOffPending = false;
    m_state = NET_IDLE;
    if (m_clientSocket)
        m_clientSocket->Close();
    if (m_socketStream)
        m_socketStream->CleanUp();
    // Taken and cleared before the call, since the listener may start a new connection or release
    // the system; no member is touched after it returns.
    const bool unanswered = std::exchange(m_requestUnanswered, false);
    if (m_listener)
        m_listener->OnConnectionLost(unanswered);
}

void NetworkSystem::pushEvent(GAME_EVENT_ID event)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(event);
}

} // namespace zelt
