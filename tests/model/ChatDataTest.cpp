/*
 * Checks how ChatData files chat lines into its channels, limits their number and reads them back.
 * A line passes through the filter of each channel, so one AddChatMsg can raise several counts at
 * once. The fixture calls Initial before a test and Release after it, and the channels exist
 * between those two calls. Reads copy into a Record owned by the caller, which is why the tests
 * fill that record with stale text first.
 */
#include "model/ChatData.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// Takes the type as an int so that tests can pass values that are no chat type, such as -1 and 7.
// The sender halves 7 and 0 differ from the ~0u of an empty record, so a leftover sender would be
// noticed.
Record line(int type, std::string text)
{
    Record record;
    record.type = static_cast<ENUM_CHAT_TYPE>(type);
    record.senderLow = 7;
    record.senderHigh = 0;
    record.senderName = "Ayla";
    record.text = std::move(text);
    return record;
}

void expectEmpty(const Record& record)
{
    EXPECT_EQ(record.type, CHAT_TYPE_INVALID);
    EXPECT_EQ(record.senderLow, ~0u);
    EXPECT_EQ(record.senderHigh, ~0u);
    EXPECT_EQ(record.senderName, "");
    EXPECT_EQ(record.text, "");
}

class ChatDataTest : public ::testing::Test {
protected:
    ChatDataTest() { chat.Initial(); }
    ~ChatDataTest() override { chat.Release(); }

    std::array<int, ChatData::CHANNELS> counts() const
    {
        std::array<int, ChatData::CHANNELS> result{};
        for (int channel = 0; channel < ChatData::CHANNELS; ++channel)
            result[static_cast<size_t>(channel)] = chat.GetMsgNumber(channel);
        return result;
    }

    ChatData chat;
};

TEST_F(ChatDataTest, FilesEachTypeIntoItsChannelsAndEveryLineIntoTheFirst)
{
    // A row gives a type and the expected number of lines per channel. Type 3 lands in channels 0
    // and 3, types 1 and 2 in 0 and 1, and the unknown types -1 and 7 in channel 0 alone.
    const struct {
        int type;
        std::array<int, ChatData::CHANNELS> channels;
    } cases[] = {
        {3, {1, 0, 0, 1}}, {0, {1, 0, 1, 0}},  {1, {1, 1, 0, 0}},
        {2, {1, 1, 0, 0}}, {-1, {1, 0, 0, 0}}, {7, {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Without this clearing, the lines of earlier rows would add to the counts of the next
        // one.
        for (int channel = 0; channel < ChatData::CHANNELS; ++channel)
            chat.ClearChatMsg(channel);
        chat.AddChatMsg(line(c.type, "hello"));
        EXPECT_EQ(counts(), c.channels) << "type " << c.type;
    }
}

TEST_F(ChatDataTest, KeepsTheFiftyNewestLines)
{
    // 51 lines named "0" to "50" are one more than a channel holds, so "0" drops out. Index 0 then
    // reads "1", the oldest left, and both -1 and 49 read the newest.
    for (int n = 0; n < 51; ++n)
        chat.AddChatMsg(line(CHAT_TYPE_WORLD, std::to_string(n)));
    EXPECT_EQ(chat.GetMsgNumber(0), 50);
    Record out;
    chat.GetChatMsg(0, out, 0);
    EXPECT_EQ(out.text, "1");
    chat.GetChatMsg(0, out, -1);
    EXPECT_EQ(out.text, "50");
    EXPECT_EQ(out.senderName, "Ayla");
    chat.GetChatMsg(0, out, 49);
    EXPECT_EQ(out.text, "50");
}

TEST_F(ChatDataTest, ReadsOutsideTheLinesGiveTheEmptyRecord)
{
    Record out = line(1, "stale");
    chat.GetChatMsg(0, out, -1); // empty channel
    expectEmpty(out);

    chat.AddChatMsg(line(1, "a"));
    // With one line stored, 0 and -1 are the valid indexes. -2 does not count back from the end;
    // it is out of range like 1 and 99.
    for (const int index : {1, -2, 99}) {
        out = line(1, "stale");
        chat.GetChatMsg(0, out, index);
        expectEmpty(out);
    }
}

TEST_F(ChatDataTest, ChannelsOutsideTheFourDoNothing)
{
    chat.AddChatMsg(line(1, "a"));
    Record out = line(1, "kept");
    // A bad channel leaves the caller's record untouched, while a bad index in a good channel
    // overwrites it with the empty record.
    chat.GetChatMsg(4, out, -1);
    EXPECT_EQ(out.text, "kept");
    EXPECT_EQ(chat.GetMsgNumber(4), 0);
    EXPECT_EQ(chat.GetMsgNumber(-1), 0);
    EXPECT_FALSE(chat.GetChannel(-1, CHAT_TYPE_PRIVATE));
    chat.SetChannel(4, CHAT_TYPE_PRIVATE, true);
    chat.ClearChatMsg(-1);
    EXPECT_EQ(chat.GetMsgNumber(0), 1);
}

TEST_F(ChatDataTest, FiltersCanBeChanged)
{
    EXPECT_FALSE(chat.GetChannel(2, CHAT_TYPE_NOTICE));
    chat.SetChannel(2, CHAT_TYPE_NOTICE, true);
    chat.SetChannel(2, static_cast<ENUM_CHAT_TYPE>(9), true); // not a type: ignored
    EXPECT_TRUE(chat.GetChannel(2, CHAT_TYPE_NOTICE));
    chat.AddChatMsg(line(CHAT_TYPE_NOTICE, "n"));
    EXPECT_EQ(chat.GetMsgNumber(2), 1);
}

TEST_F(ChatDataTest, ReleaseAndInitialStartEmpty)
{
    chat.AddChatMsg(line(1, "a"));
    chat.Release();
    EXPECT_EQ(chat.GetMsgNumber(0), 0);
    chat.AddChatMsg(line(1, "lost")); // no channels: nowhere to go
    // Initial brings back the channels with their default filters, but not the line that was added
    // while there were none.
    chat.Initial();
    EXPECT_EQ(chat.GetMsgNumber(0), 0);
    EXPECT_TRUE(chat.GetChannel(0, CHAT_TYPE_WORLD));
}

} // namespace
} // namespace zelt
