/*
 * Files incoming chat lines into four bounded channels. ChatData copies a record into channel 0
 * and into each other channel whose filter accepts its type; the channels keep separate queues, so
 * a line can be gone from one and still be held by another. Initial has to run first: before it
 * and after Release there are no channels, so adding a line stores nothing and the counts are 0.
 */
#include "model/ChatData.h"

namespace zelt {

void Record::CleanUp()
{
    type = CHAT_TYPE_INVALID;
    senderLow = ~0u;
    senderHigh = ~0u;
    senderName.clear();
    text.clear();
}

// The type indexes a four-entry array, so the range test comes first: CHAT_TYPE_INVALID (-1) or a
// 4 answers false without touching the array.
bool ChatChannel::hasChannel(ENUM_CHAT_TYPE type) const
{
    return type >= 0 && type < CHAT_TYPES && m_filter.accepts[type];
}

void ChatChannel::SetChannel(ENUM_CHAT_TYPE type, bool accepts)
{
    if (type >= 0 && type < CHAT_TYPES)
        m_filter.accepts[type] = accepts;
}

void ChatChannel::AddChatMsg(const Record& record)
{
    // With a capacity of 50, the 51st line pushes out the first. The empty test ends the loop even
    // for a capacity of 0.
    while (!m_messages.empty() && GetMsgNumber() >= m_capacity)
        m_messages.pop_front();
    m_messages.push_back(record);
}

void ChatChannel::GetChatMsg(Record& out, int index) const
{
    out.CleanUp();
    if (m_messages.empty())
        return;
    if (index == -1)
        out = m_messages.back();
    else if (index >= 0 && index < GetMsgNumber())
        out = m_messages[static_cast<size_t>(index)];
}

void ChatData::Initial()
{
    for (auto& channel : m_channels)
        channel = std::make_unique<ChatChannel>(CHANNEL_CAPACITY);
    _InitialDefault();
}

void ChatData::_InitialDefault()
{
    // Rows are channels, columns chat types 0 to 3.
    static constexpr std::array<std::array<bool, ChatChannel::CHAT_TYPES>, CHANNELS> DEFAULTS{{
        {true, true, true, false},
        {false, true, true, false},
        {true, false, false, false},
        {false, false, false, true},
    }};
    // With these rows a private line (0) lands in channels 0 and 2, a world line (1) in 0 and 1,
    // and a notice (3) in 0 and 3.
    for (Channel index = 0; index < CHANNELS; ++index) {
        if (!m_channels[index])
            continue;
        ChatChannel::st_Channel filter;
        filter.accepts = DEFAULTS[index];
        m_channels[index]->SetDefault(filter);
    }
}

void ChatData::Release()
{
    for (Channel index = 0; index < CHANNELS; ++index) {
        ClearChatMsg(index);
        m_channels[index].reset();
    }
}

void ChatData::AddChatMsg(const Record& record)
{
    // Channel 0 skips the filter, so it also keeps lines of an unknown type, and SetChannel on it
    // does not change what it stores.
    for (Channel index = 0; index < CHANNELS; ++index)
        if (ChatChannel* target = channel(index); target && (index == ALL_CHANNEL || target->hasChannel(record.type)))
            target->AddChatMsg(record);
}

void ChatData::GetChatMsg(Channel index, Record& out, int line) const
{
    if (const ChatChannel* source = channel(index))
        source->GetChatMsg(out, line);
}

int ChatData::GetMsgNumber(Channel index) const
{
    const ChatChannel* source = channel(index);
    return source ? source->GetMsgNumber() : 0;
}

void ChatData::ClearChatMsg(Channel index)
{
    if (ChatChannel* target = channel(index))
        target->ClearAllMessage();
}

void ChatData::SetChannel(Channel index, ENUM_CHAT_TYPE type, bool accepts)
{
    if (ChatChannel* target = channel(index))
        target->SetChannel(type, accepts);
}

bool ChatData::GetChannel(Channel index, ENUM_CHAT_TYPE type) const
{
    const ChatChannel* source = channel(index);
    return source && source->hasChannel(type);
}

// The public calls reach a channel through this check. It gives null for a number outside 0 to 3
// and for a channel not built, and the callers test for that.
ChatChannel* ChatData::channel(Channel index) const
{
    return index >= 0 && index < CHANNELS ? m_channels[static_cast<size_t>(index)].get() : nullptr;
}

} // namespace zelt
