/*
 * Checks how a received mail box becomes a sorted list of messages, and which server requests
 * reading, replying and deleting cause. Each test builds a box with mail() and box(), hands it to
 * setServerData() and looks at the messages made from it. FakeRequests records what would be sent
 * as text and lets a test choose whether a read request succeeds.
 */
#include "model/MailData.h"

#include "FakeRequests.h"
#include "Tables.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// Status 0 is unread and 1 is read. Dates are only compared for order, so tests use small numbers
// as well as full dates. The default type 4 is a mail that shows its sender's own name.
Mail mail(int index, int status, int date, int type = 4)
{
    Mail m;
    m.m_index = index;
    m.m_type = type;
    m.m_status = status;
    m.m_date = date;
    m.m_sender = X_GUID(77);
    m.m_senderName.set("Bram");
    m.m_title.set("Hello");
    return m;
}

MailBoxData box(std::initializer_list<Mail> mails)
{
    MailBoxData result;
    for (const Mail& m : mails)
        result.m_mails.add(m);
    return result;
}

// Gives the mails' own numbers in the order of the sorted list.
std::vector<int> indexes(const MailData& mails)
{
    std::vector<int> result;
    for (const Message* m : mails.getMail())
        result.push_back(m->getIndex());
    return result;
}

class MailDataTest : public ::testing::Test {
protected:
    MailDataTest()
    {
        // Texts 735 and 736 are the sender names displayed for system mails and combat reports.
        tables.write("Lang.tab", "isi", {"735\tSystem\t1", "736\tBattle report\t1"});
        tables.load();
        mails.Initial();
    }

    testing::Tables tables;
    testing::FakeRequests requests;
    MailData mails;
};

TEST_F(MailDataTest, ListsUnreadMailFirstThenTheNewest)
{
    const MailBoxData received = box({mail(1, 1, 20260107), mail(2, 0, 20260105), mail(3, 1, 20260103)});
    mails.setServerData(&received);
    // Mail 2 is unread and comes first although mail 1 is newer; the two read ones follow, newest
    // first.
    EXPECT_EQ(indexes(mails), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(mails.getUnreadNum(), 1);
    EXPECT_TRUE(mails.getNotifyMail());
    // Without an argument getMail() gives the sorted messages; with a position it gives the raw
    // mail of the box, or null when the position is outside it.
    EXPECT_EQ(mails.getMail(0)->m_index, 1); // the box's own order
    EXPECT_EQ(mails.getMail(3), nullptr);
    EXPECT_EQ(mails.getMail(-1), nullptr);
}

TEST_F(MailDataTest, KeepsItsOwnCopyOfTheBox)
{
    auto received = std::make_unique<MailBoxData>(box({mail(1, 0, 1)}));
    mails.setServerData(received.get());
    // The source is first changed and then freed, so both the message and the raw mail must hold
    // their own data.
    received->m_mails[0].m_title.set("Overwritten");
    received.reset();
    EXPECT_EQ(mails.getMail()[0]->getTitle(), "Hello");
    EXPECT_EQ(mails.getMail(0)->m_title.view(), "Hello");
}

TEST_F(MailDataTest, OpeningAsksTheServerAndTheMailIsReadOnlyOnceItsBoxSaysSo)
{
    const MailBoxData received = box({mail(8, 0, 1), mail(9, 1, 1)});
    mails.setServerData(&received);
    Message* unread = mails.getMail()[0];
    Message* opened = mails.getMail()[1];

    // Sent or not, and however often, an unanswered read leaves the mail and its gifts unread.
    for (const bool succeeds : {false, true, true}) {
        requests.readSucceeds = succeeds;
        unread->Read(true);
        EXPECT_FALSE(unread->isOpened());
        EXPECT_EQ(mails.getUnreadNum(), 1);
        EXPECT_TRUE(mails.getNotifyMail());
    }
    opened->Read(true);
    // Three attempts on mail 8 are recorded, including the one that failed. Mail 9 was already
    // read, so opening it sends nothing.
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"read 8", "read 8", "read 8"}));

    // The server's answer is a whole new box. Messages are fetched again afterwards because a new
    // box may reuse the old objects for other mails.
    const MailBoxData answered = box({mail(8, 1, 1), mail(9, 1, 1)});
    mails.setServerData(&answered);
    EXPECT_TRUE(mails.getMail()[0]->isOpened());
    EXPECT_EQ(mails.getUnreadNum(), 0);
    EXPECT_FALSE(mails.getNotifyMail());
}

TEST_F(MailDataTest, OpeningAllSendsNothing)
{
    const MailBoxData received = box({mail(1, 0, 1), mail(2, 0, 2)});
    mails.setServerData(&received);
    for (Message* m : mails.getMail())
        m->Read(false);
    EXPECT_EQ(mails.getUnreadNum(), 0);
    EXPECT_TRUE(requests.sent.empty());
}

TEST_F(MailDataTest, ASmallerBoxReusesThePooledMessages)
{
    const MailBoxData three = box({mail(1, 0, 1), mail(2, 0, 2), mail(3, 0, 3)});
    const MailBoxData one = box({mail(4, 1, 4)});
    mails.setServerData(&three);
    // A copy of the pointers, to compare with the list after the next box has rebuilt it.
    const std::vector<Message*> before = mails.getMail();
    mails.setServerData(&one);
    ASSERT_EQ(mails.getMailNum(), 1);
    EXPECT_NE(std::ranges::find(before, mails.getMail()[0]), before.end());
    EXPECT_EQ(mails.getMail()[0]->getIndex(), 4);
    EXPECT_EQ(mails.getUnreadNum(), 0);

    // A null box empties both the message list and the raw mails.
    mails.setServerData(nullptr);
    EXPECT_EQ(mails.getMailNum(), 0);
    EXPECT_EQ(mails.getMail(0), nullptr);
}

TEST_F(MailDataTest, TellsSystemMailsAndCombatReportsApart)
{
    Mail system = mail(1, 0, 1, Mail::System);
    system.m_extraKind = 6;
    Mail notice = mail(2, 0, 1, Mail::SystemNotice);
    Mail report = mail(3, 1, 1, Mail::CombatReport);
    report.m_extraKind = 1;
    report.m_attackerHigh = 2;
    report.m_attackerLow = 5;
    const MailBoxData received = box({system, notice, report, mail(4, 1, 1)});
    mails.setServerData(&received);
    // Looks messages up by number, so the checks don't depend on the sorted order.
    std::map<int, const Message*> byIndex;
    for (const Message* m : mails.getMail())
        byIndex[m->getIndex()] = m;

    EXPECT_EQ(byIndex[1]->getSenderName(), "System");
    EXPECT_EQ(byIndex[1]->getSysyemSubType(), 6);
    EXPECT_EQ(byIndex[2]->getIcon(), "mail_item1.png");
    EXPECT_EQ(byIndex[1]->getIcon(), "mail_item2.png");
    EXPECT_EQ(byIndex[3]->getSenderName(), "Battle report");
    // The report's extra kind of 1 doesn't count as a system sub-type; it goes with a report that
    // can be avenged, whose target guid is built from the high half 2 and the low half 5.
    EXPECT_EQ(byIndex[3]->getSysyemSubType(), -1);
    EXPECT_TRUE(byIndex[3]->CanRevenge());
    EXPECT_EQ(byIndex[3]->getRevengeGUID(), X_GUID(2, 5));
    EXPECT_EQ(byIndex[4]->getSenderName(), "Bram");
    EXPECT_FALSE(byIndex[4]->CanRevenge());
    EXPECT_FALSE(byIndex[4]->getRevengeGUID().IsValid());
}

TEST_F(MailDataTest, RepliesAreCutToTheFieldsOfTheWriteRequest)
{
    const MailBoxData received = box({mail(5, 1, 1)});
    mails.setServerData(&received);
    const std::string longTitle(100, 't');
    const std::string longBody(300, 'b');
    mails.getMail()[0]->Reply(longTitle, longBody);
    mails.getMail()[0]->Delete();
    ASSERT_EQ(requests.sent.size(), 2u);
    // The reply goes to guid 77, the sender set by mail(). The title is cut from 100 to 63
    // characters and the body from 300 to 255.
    EXPECT_EQ(requests.sent[0], "write 77 " + std::string(63, 't') + "/" + std::string(255, 'b'));
    EXPECT_EQ(requests.sent[1], "delete 5");
}

} // namespace
} // namespace zelt
