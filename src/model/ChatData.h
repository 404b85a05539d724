#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace zelt {

/// The kind of a chat line, as the chat packets carry it.
enum ENUM_CHAT_TYPE : int32_t {
    CHAT_TYPE_INVALID = -1,
    CHAT_TYPE_PRIVATE = 0,
    CHAT_TYPE_WORLD = 1, ///< what the chat screen sends
    CHAT_TYPE_SYSTEM = 2,
    CHAT_TYPE_NOTICE = 3, ///< server announcements
};

/// One chat line, copied by value into and out of the model.
struct Record {
    Record() { CleanUp(); }
    void CleanUp();

    ENUM_CHAT_TYPE type;
    uint32_t senderLow;
    uint32_t senderHigh;
    std::string senderName;
    std::string text;
};

/// The newest lines of the types a channel accepts.
class ChatChannel {
public:
    static constexpr int CHAT_TYPES = 4;

    /// Which chat types a channel accepts.
    struct st_Channel {
        st_Channel() { CleaUp(); }
        void CleaUp() { accepts.fill(false); }
        std::array<bool, CHAT_TYPES> accepts;
    };

    explicit ChatChannel(int capacity) : m_capacity(capacity) {}

    void SetDefault(const st_Channel& filter) { m_filter = filter; }
    bool hasChannel(ENUM_CHAT_TYPE type) const;
    void SetChannel(ENUM_CHAT_TYPE type, bool accepts);

    /// Drops the oldest line when the channel is full.
    void AddChatMsg(const Record& record);
    /// Line `index` from the oldest, or the newest for -1; the empty record when there is none.
    void GetChatMsg(Record& out, int index) const;
    int GetMsgNumber() const { return static_cast<int>(m_messages.size()); }
    void ClearAllMessage() { m_messages.clear(); }

private:
    std::deque<Record> m_messages; // oldest first
    int m_capacity;
    st_Channel m_filter;
};

/// The chat lines received since the data pool started, filed into four channels by type. Channel 0 takes every
/// line; the chat screen reads it.
class ChatData {
public:
    using Channel = int;
    static constexpr int CHANNELS = 4;
    static constexpr int CHANNEL_CAPACITY = 50;
    static constexpr Channel ALL_CHANNEL = 0;
    static constexpr Channel NOTICE_CHANNEL = 3; ///< whose newest line feeds the notice banner

    void Initial();
    void _InitialDefault();
    void Release();

    void AddChatMsg(const Record& record);
    /// Leaves `out` untouched for a channel outside 0 to 3.
    void GetChatMsg(Channel channel, Record& out, int index) const;
    int GetMsgNumber(Channel channel) const;
    void ClearChatMsg(Channel channel);
    void SetChannel(Channel channel, ENUM_CHAT_TYPE type, bool accepts);
    bool GetChannel(Channel channel, ENUM_CHAT_TYPE type) const;

private:
    ChatChannel* channel(Channel channel) const;

    std::array<std::unique_ptr<ChatChannel>, CHANNELS> m_channels;
};

} // namespace zelt
