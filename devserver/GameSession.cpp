/*
 * Serves one client over its socket: `run` sleeps until input, a task from another session or the
 * stop arrives, then runs the tasks, reads, answers the complete frames and writes the replies
 * out. Answers only queue packets in the stream; `flush` sends them before the next wait. The role
 * is held twice, as the working `m_role` and as `m_kept`, the state a failed save falls back to.
 */
#include "devserver/GameSession.h"

#include "devserver/ResultText.h"

#include "base/Log.h"
#include "protocol/packets/Login.h"
#include "protocol/packets/Server.h"

#include <cerrno>
#include <ctime>

#include <poll.h>

namespace zelt::devserver {
namespace {

constexpr int INPUT_INITIAL = 4096;
constexpr int INPUT_MAXIMUM = 1 << 20;
constexpr int OUTPUT_INITIAL = 64 * 1024;
constexpr int OUTPUT_MAXIMUM = 16 << 20;

/// Waits until the socket can be read (or written), tasks wait in the inbox, or the server stops; false for the
/// stop or a failure.
bool waitFor(int socket, short events, int stopFd, int inboxFd = -1)
{
    for (;;) {
        pollfd waited[3] = {{socket, events, 0}, {stopFd, POLLIN, 0}, {inboxFd, POLLIN, 0}};
        // Without an inbox only two entries are polled, so `flush` is not woken by tasks it would
        // not run.
        if (poll(waited, inboxFd >= 0 ? 3 : 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        return waited[1].revents == 0;
    }
}

} // namespace

GameSession::GameSession(int descriptor, GameWorld& world, const GameRequests& requests,
                         PacketFactoryManager& factories)
    : m_socket(descriptor), m_world(world), m_requests(requests), m_factories(factories), m_decoder(factories)
{
    // A wake by the inbox alone also leads to a read, which could hang on a blocking socket.
    m_socket.SetNonBlocking(true);
    m_socket.SetNonDelay(true);
    m_stream.Init(&m_socket, INPUT_INITIAL, INPUT_MAXIMUM, OUTPUT_INITIAL, OUTPUT_MAXIMUM);
    m_inbox = m_world.sessions.join();
}

GameSession::~GameSession()
{
    m_world.sessions.leave(m_inbox);
}

void GameSession::run(int stopFd)
{
    while (waitFor(m_socket.GetSocket(), POLLIN, stopFd, m_inbox->descriptor())) {
        // What other sessions asked this one to tell its client (chat lines, new mail).
        for (const SessionBus::Task& task : m_inbox->take())
            task(*this);
        if (m_stream.Reveive() < 0)
            return;
        const bool understood = answerWaiting();
        // What was answered before a bad request still goes out.
        if (!flush(stopFd) || !understood)
            return;
    }
}

// Input may hold several frames or a part of one: this takes the complete ones in order, and true
// means that the rest waits for more bytes.
bool GameSession::answerWaiting()
{
    for (;;) {
        PacketDecoder::Result next = m_decoder.Next(*m_stream.GetInputStream());
        if (next.step == PacketDecoder::Step::Waiting)
            return true;
        if (next.step != PacketDecoder::Step::Decoded) {
            log::debug("game client of {} sent a frame that does not read; closing", m_userId);
            return false;
        }
        bool inOrder = true;
        int swallowed = next.packet->GetPacketID();
        // A match resets the stored id to 0 atomically, so a single packet is dropped across all
        // sessions: with 57 stored, the first 57 vanishes and the next is answered. A mismatch
        // overwrites `swallowed` with the stored id, so the lookup below reads the packet's id
        // again.
        if (swallowed != 0 && m_world.swallowOnce.compare_exchange_strong(swallowed, 0)) {
            log::debug("game client of {} sent packet {}: swallowed, as the server was told", m_userId, swallowed);
        } else if (const GameRequests::Answer* answer = m_requests.find(next.packet->GetPacketID())) {
            inOrder = (*answer)(*this, *next.packet);
        } else {
            // Silence would hold the client's busy overlay, so whatever has no answer of its own gets the time.
            sendTime();
        }
        if (!inOrder)
            log::debug("game client of {} sent packet {} out of order; closing", m_userId, next.packet->GetPacketID());
        m_factories.RemovePacket(std::move(next.packet));
        if (!inOrder)
            return false;
    }
}

bool GameSession::flush(int stopFd)
{
    while (m_stream.GetOutputStream()->Length() > 0) {
        if (m_stream.Send() < 0)
            return false;
        // One send may take only part of the output, so this waits for room and tries again until
        // nothing is left.
        if (m_stream.GetOutputStream()->Length() > 0 && !waitFor(m_socket.GetSocket(), POLLOUT, stopFd))
            return false;
    }
    return true;
}

bool GameSession::send(Packet& packet)
{
    return m_stream.WritePacket(packet) > 0;
}

void GameSession::sendTime()
{
    GCTimePacket time;
    time.m_time = static_cast<int32_t>(GameWorld::Clock::to_time_t(m_world.now()));
    send(time);
}

void GameSession::sendResult(int32_t textId, int32_t param)
{
    GCGameResultPacket result;
    result.m_resultId = textId;
    result.m_param = param;
    send(result);
}

void GameSession::reload()
{
    if (auto stored = m_world.roles.find(m_userId))
        setStoredRole(std::move(*stored));
}

bool GameSession::save()
{
    // Having no role ends in the same refusal as a failed write.
    if (m_role && m_world.roles.save(m_userId, *m_role)) {
        m_kept = m_role;
        return true;
    }
    // What was not kept did not happen.
    m_role = m_kept;
    refuse(ResultText::STORE_FAILED);
    return false;
}

} // namespace zelt::devserver
