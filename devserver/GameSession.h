#pragma once

#include "devserver/GameRequests.h"
#include "devserver/GameWorld.h"
#include "devserver/Role.h"

#include "protocol/PacketDecoder.h"
#include "protocol/PacketFactory.h"
#include "protocol/Socket.h"
#include "protocol/SocketStream.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelt::devserver {

/// One client of the game server, from its connection to its leaving. It acts only on the role of the user id it
/// asked the role list for.
class GameSession {
public:
    /// How far the client has come on the login road.
    enum class Road { Connected, Listed, Ready, Entered };

    GameSession(int descriptor, GameWorld& world, const GameRequests& requests, PacketFactoryManager& factories);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Answers requests until the client leaves, sends what cannot be read, or `stopFd` becomes readable.
    void run(int stopFd);

    GameWorld& world() { return m_world; }
    Road road() const { return m_road; }
    void setRoad(Road road) { m_road = road; }
    const std::string& userId() const { return m_userId; }
    void setUserId(std::string userId) { m_userId = std::move(userId); }
    /// Null until the user has a role.
    Role* role() { return m_role ? &*m_role : nullptr; }
    /// A role not stored yet, such as a new one before its first `save`.
    void setRole(Role role) { m_role = std::move(role); }
    /// The role as the store holds it.
    void setStoredRole(Role role)
    {
        m_kept = role;
        m_role = std::move(role);
    }
    /// The role, once the client has entered the scene; null before.
    Role* playing() { return m_road == Road::Entered ? role() : nullptr; }

    /// Queues a reply; false when it could not be framed.
    bool send(Packet& packet);
    /// Sends the server's clock; also the answer to any request that has none of its own.
    void sendTime();
    /// Tells the client no, with the text of `textId`.
    void refuse(int32_t textId, int32_t param = 0) { sendResult(textId, param); }
    /// Tells the client it went well, with the text of `textId`.
    void confirm(int32_t textId, int32_t param = 0) { sendResult(textId, param); }
    /// Writes the role through to the store before anything is answered; refuses with a text when it cannot.
    bool save();
    /// Takes the role as it is stored, which another connection of the same user may have changed.
    void reload();
    /// The level the client was last told, so that it is sent again only when it changed.
    int16_t& toldLevel() { return m_toldLevel; }
    /// The number of the last announcement the client was sent.
    uint64_t& seenAnnouncement() { return m_seenAnnouncement; }
    /// The award states the client was last sent, by achievement id; nothing before it first asked for them.
    std::optional<std::vector<std::pair<int32_t, int32_t>>>& toldAwards() { return m_toldAwards; }

private:
    void sendResult(int32_t textId, int32_t param);
    bool answerWaiting();
    bool flush(int stopFd);

    Socket m_socket;
    SocketStream m_stream;
    GameWorld& m_world;
    const GameRequests& m_requests;
    PacketFactoryManager& m_factories;
    PacketDecoder m_decoder;
    Road m_road = Road::Connected;
    std::string m_userId;
    std::optional<Role> m_role;
    std::optional<Role> m_kept; // as last read from or written to the store
    int16_t m_toldLevel = 0;
    uint64_t m_seenAnnouncement = 0;
    std::optional<std::vector<std::pair<int32_t, int32_t>>> m_toldAwards;
    std::shared_ptr<SessionBus::Inbox> m_inbox;
};

/// Sends the award list again when a request changed what may be claimed (a spend, a level, a new day), so that an
/// award shows as claimable as soon as it is; nothing when the states stand as the client was last told.
void tellChangedAwards(GameSession& session);

template <class Request>
void GameRequests::onPlaying(std::function<void(GameSession&, Role&, Request&)> answer)
{
    on<Request>([answer = std::move(answer)](GameSession& session, Request& request) {
        if (!session.playing())
            return false;
        const std::lock_guard lock(session.world().changing);
        session.reload();
        answer(session, *session.role(), request);
        tellChangedAwards(session);
        return true;
    });
}

template <class Request>
void GameRequests::onPlayingWhen(std::function<bool(const Request&)> mine,
                                 std::function<void(GameSession&, Role&, Request&)> answer)
{
    Answer earlier = m_answers[Request::ID];
    onPlaying<Request>(std::move(answer));
    Answer own = std::move(m_answers[Request::ID]);
    m_answers[Request::ID] = [mine = std::move(mine), own = std::move(own),
                              earlier = std::move(earlier)](GameSession& session, Packet& packet) {
        if (mine(static_cast<const Request&>(packet)))
            return own(session, packet);
        if (earlier)
            return earlier(session, packet);
        session.sendTime();
        return true;
    };
}

} // namespace zelt::devserver
