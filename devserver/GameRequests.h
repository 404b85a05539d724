#pragma once

#include "devserver/Role.h"

#include "protocol/Packet.h"
#include "protocol/PacketHandlers.h"

#include <array>
#include <functional>

namespace zelt::devserver {

class GameSession;

/// What the game server does with each request it knows, by packet id. An answer returns false for a request that
/// may not come at this point of the road, which ends the connection.
class GameRequests {
public:
    using Answer = std::function<bool(GameSession&, Packet&)>;

    /// Files the answer to `Request`; a second answer to the same request replaces the first.
    template <class Request>
    void on(std::function<bool(GameSession&, Request&)> answer)
    {
        m_answers[Request::ID] = [answer = std::move(answer)](GameSession& session, Packet& packet) {
            return answer(session, static_cast<Request&>(packet));
        };
    }

    /// Files an answer that needs the role of a client that has entered the scene; the same request earlier on the
    /// road ends the connection. The answer says no with a refusal, not by returning.
    template <class Request>
    void onPlaying(std::function<void(GameSession&, Role&, Request&)> answer);

    /// Files an answer like `onPlaying` for the requests that `mine` picks, and leaves the others to the answer
    /// filed before (or to the server's time), so that features sharing one request, such as two shops, each answer
    /// their own.
    template <class Request>
    void onPlayingWhen(std::function<bool(const Request&)> mine,
                       std::function<void(GameSession&, Role&, Request&)> answer);

    /// Null for an id that has no answer of its own.
    const Answer* find(int16_t id) const
    {
        return id >= 0 && id < PACKET_ID_COUNT && m_answers[id] ? &m_answers[id] : nullptr;
    }

private:
    std::array<Answer, PACKET_ID_COUNT> m_answers;
};

} // namespace zelt::devserver
