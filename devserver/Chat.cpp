#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"

#include "base/Utf8.h"
#include "protocol/packets/Human.h"
#include "tables/rows/Filter.h"

namespace zelt::devserver {
namespace {

/// The one chat type players send: the world channel.
constexpr int32_t WORLD_CHAT = 1;
constexpr int16_t CHAT_LEVEL = 3;
constexpr auto CHAT_PAUSE = std::chrono::seconds(3);
/// Lines a player coming into the game is told of.
constexpr size_t RECENT_LINES = 20;

/// The line as others may read it: whole characters only (broken bytes dropped), no control characters,
/// and every word of the filter table starred out.
std::string cleanLine(const GameTables& tables, std::string_view sent)
{
    std::string clean;
    while (!sent.empty()) {
        const char32_t code = decodeUtf8(sent);
        if (code == REPLACEMENT_CHARACTER || code < 0x20 || code == 0x7F)
            continue;
        encodeUtf8(code, clean);
    }
    for (const FilterTable word : tables.rows<FilterTable>()) {
        const std::string_view pattern = word.pattern();
        if (pattern.empty())
            continue;
        for (size_t at = clean.find(pattern); at != std::string::npos; at = clean.find(pattern, at + pattern.size()))
            clean.replace(at, pattern.size(), pattern.size(), '*');
    }
    return clean;
}

void chat(GameSession& session, Role& role, CGChatPacket& request)
{
    GameWorld& world = session.world();
    if (request.m_line.m_chatType != WORLD_CHAT)
        return session.sendTime();
    if (role.m_level < CHAT_LEVEL)
        return session.refuse(ResultText::CHAT_LEVEL);
    const std::string text = cleanLine(world.tables, request.m_line.m_content.view());
    if (text.find_first_not_of(' ') == std::string::npos)
        return session.refuse(ResultText::CHAT_EMPTY);
    GCChatPacket line;
    line.m_line.m_chatType = WORLD_CHAT;
    line.m_line.m_content.set(text);
    line.m_line.m_guid = role.m_guid;
    line.m_sourceName = role.m_name;
    {
        const std::lock_guard lock(world.social.lock);
        auto& last = world.social.records[session.userId()].lastChat;
        const auto now = std::chrono::steady_clock::now();
        if (now - last < CHAT_PAUSE)
            return session.refuse(ResultText::CHAT_TOO_FAST);
        last = now;
        auto& recent = world.social.recentChat;
        recent.push_back(line);
        if (recent.size() > RECENT_LINES)
            recent.pop_front();
    }
    // Every player in the game hears it, the speaker too; each session tells its own client.
    world.sessions.postAll([line](GameSession& other) mutable {
        if (other.playing())
            other.send(line);
    });
}

} // namespace

void tellRecentChat(GameSession& session)
{
    std::deque<GCChatPacket> recent;
    {
        const std::lock_guard lock(session.world().social.lock);
        recent = session.world().social.recentChat;
    }
    for (GCChatPacket& line : recent)
        session.send(line);
}

void fileChat(GameRequests& requests)
{
    requests.onPlaying<CGChatPacket>(chat);
}

} // namespace zelt::devserver
