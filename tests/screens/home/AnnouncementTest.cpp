/*
 * Puts announcements through the data pool's notice queue and checks how the marquee plays them:
 * the pieces and colours it shows, the line it copies into the chat and the events it pushes. An
 * announcement goes from a packet into a notice, from there into the queue, and playMessage() then
 * takes it up if the marquee is free. Scrolling is driven by hand through update(), so no real
 * time passes. The scene test skips the queue and only raises the event that shows the main page.
 */
#include "HomeStage.h"

#include "model/ChatData.h"
#include "model/NoticeData.h"
#include "protocol/packets/Announcement.h"
#include "screens/home/Announcement.h"

namespace zelt {
namespace {

/// Plain announcements, by line: their pieces and the colour code of each.
constexpr std::string_view KINDS = "id\tc1\tc2\tc3\tc4\tc5\tformat\tcolours\n"
                                   "INT\tINT\tINT\tINT\tINT\tINT\tSTRING\tSTRING\n"
                                   "1\t0\t0\t0\t0\t0\tWelcome|to the|festival\t2|7|5\n"
                                   "2\t0\t0\t0\t0\t0\tDouble|gold|today\t6\n";

class AnnouncementTest : public testing::HomeStage {
protected:
    void SetUp() override
    {
        // Written before the base sets up the stage and the pool, so the table is already in the
        // folder when either of them looks for it.
        folder.write("Announcement.tab", KINDS);
        HomeStage::SetUp();
        marquee = Announcement::GetSingleton();
        ASSERT_NE(marquee, nullptr);
        // The marquee is a singleton and not built anew for each test; the reset keeps lines of an
        // earlier test out of this one.
        marquee->reset();
    }

    void announce(int kind)
    {
        GCGameAnnouncementPacket packet;
        packet.m_announcementId = kind;
        packet.m_announcementType = 8;
        auto notice = std::make_shared<Notice>();
        notice->setDate(&packet);
        pool->GetNoticeData()->pushTonoticeArr(std::move(notice));
        marquee->playMessage();
    }

    std::vector<std::string> shownPieces() const
    {
        std::vector<std::string> pieces;
        // Hidden labels are left out: with announcement 1 the label at index 0 is not among the
        // shown pieces, so "Welcome" is labels[1].
        for (const LabelPtr& label : marquee->labels())
            if (label->isVisible())
                pieces.push_back(label->string());
        return pieces;
    }

    /// Steps the marquee until its line is empty; the number of steps, or -1 when it never empties.
    int scrollOut()
    {
        // The upper limit turns a marquee that never empties into a failed expectation, since -1
        // is not above 0, instead of a hanging test.
        for (int step = 1; step < 10000; ++step) {
            // With an elapsed time of zero the line can only move by a step per call, not by time.
            marquee->update(0.0f);
            if (marquee->labels().empty())
                return step;
        }
        return -1;
    }

    Announcement* marquee = nullptr;
};

TEST_F(AnnouncementTest, PlaysQueuedAnnouncementsOneAfterAnother)
{
    announce(1);
    announce(2); // waits for the first
    EXPECT_TRUE(marquee->isBusy());
    EXPECT_EQ(shownPieces(), (std::vector<std::string>{"Welcome", "to the", "festival"}));
    // The first notice has left the queue and is playing; the one still counted is the second.
    EXPECT_EQ(pool->GetNoticeData()->size(), 1u);

    const auto& labels = marquee->labels();
    EXPECT_EQ(labels[1]->color(), (Color3B{50, 220, 50}));
    EXPECT_EQ(labels[2]->color(), Label::create()->color()); // code 7 has no colour of its own
    EXPECT_EQ(labels[3]->color(), (Color3B{255, 165, 0}));
    EXPECT_FLOAT_EQ(labels[1]->position().x, labels[0]->contentSize().width);

    ASSERT_GT(scrollOut(), 0);
    marquee->update(0.0f);                                        // the frame after the last piece went starts the next
    EXPECT_EQ(shownPieces(), std::vector<std::string>{"Double"}); // pieces without a colour are left out
    EXPECT_EQ(pool->GetNoticeData()->size(), 0u);
}

TEST_F(AnnouncementTest, CopiesEachPlayedAnnouncementIntoTheChat)
{
    announce(1);
    const ChatData& chat = *pool->GetChatData();
    Record line;
    chat.GetChatMsg(ChatData::ALL_CHANNEL, line, -1);
    EXPECT_EQ(line.type, CHAT_TYPE_NOTICE);
    // The sender's name is the text of row 1548 in the Lang table of HomeStage.h.
    EXPECT_EQ(line.senderName, "Herald");
    EXPECT_EQ(line.senderLow, 1u);
    // The pieces are joined without a separator, so the bar between "Welcome" and "to the" leaves
    // no space behind.
    EXPECT_EQ(line.text, "Welcometo thefestival");
    EXPECT_EQ(pushedIds(), std::vector<int>{GAME_EVENT_CHATMESSAGE_UPDATA});
}

TEST_F(AnnouncementTest, JoinsTheSceneWithTheFirstScreenButTheLogin)
{
    raise(GAME_EVENT_MAINPAGE_SHOW);
    EXPECT_NE(marquee->parent(), nullptr);
    EXPECT_EQ(marquee->localZOrder(), 999999);
}

} // namespace
} // namespace zelt
