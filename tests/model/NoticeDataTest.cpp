/*
 * Checks how an announcement packet becomes the wording of a notice, and in what order queued
 * notices are handed out. The fixture's tables hold the formats and the names, announcement()
 * builds a packet, and worded() passes it through setDate on a fresh Notice and reads the text
 * back. The later fixture tests turn to odd input: conversions inside a player's name, ids without
 * a row, and texts longer than their field. The queue test stands apart and needs no tables.
 */
#include "model/NoticeData.h"

#include "ModelRig.h"
#include "protocol/packets/Announcement.h"

#include <gtest/gtest.h>

#include <limits>

namespace zelt {
namespace {

using testing::TableText;

// Leaves both item ids at 0 and the compound level at -1, so a test sets just the fields its case
// is about.
GCGameAnnouncementPacket announcement(int id, int type, int hero = 0, int equip = 0)
{
    GCGameAnnouncementPacket p;
    p.m_announcementId = id;
    p.m_announcementType = type;
    p.m_name.set("Kit");
    p.m_heroId = hero;
    p.m_equipId = equip;
    p.m_useItemId = 0;
    p.m_getItemId = 0;
    p.m_equipCompoundLevel = -1;
    p.m_priority = 2;
    return p;
}

// The notice is handed nothing but the packet, so the rig has to be alive whenever setDate looks
// up a format or a name. Each test gets a fixture, and so a rig, of its own.
class NoticeDataTest : public ::testing::Test {
protected:
    std::string worded(const GCGameAnnouncementPacket& packet)
    {
        Notice notice;
        notice.setDate(&packet);
        return notice.getMessageName();
    }

    // In the announcement table, column 0 is the id, column 6 the format and column 7 the colours.
    // The conversions of row 6 are chosen not to fit the arguments it gets.
    testing::ModelRig rig{{
        TableText{"Announcement.tab",
                  8,
                  {{6, "STRING"}, {7, "STRING"}},
                  {{{0, "1"}, {6, "%s|found|%s"}, {7, "1|2|3"}},
                   {{0, "2"}, {6, "%s|forged|%s|to +%d"}, {7, "1|2|3|4"}},
                   {{0, "3"}, {6, "%s|used|%s|on|%s"}},
                   {{0, "4"}, {6, "%s|joined"}},
                   {{0, "5"}, {6, "Maintenance at %s"}},
                   {{0, "6"}, {6, "%d%s%n%x"}}}},
        TableText{"HeroAttr.tab", 50, {{2, "STRING"}, {45, "STRING"}}, {{{0, "44"}, {2, "Orin"}}}},
        TableText{"Equip.tab",
                  5,
                  {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}},
                  {{{0, "10000001"}, {1, "Sunblade"}}}},
        TableText{"CommonItem.tab",
                  6,
                  {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {5, "STRING"}},
                  {{{0, "12000001"}, {1, "Scroll"}}, {{0, "12000002"}, {1, "Lantern"}}}},
    }};
};

TEST_F(NoticeDataTest, WordsEachCaseWithItsArguments)
{
    EXPECT_EQ(worded(announcement(1, 1, 44)), "Kit|found|Orin");
    EXPECT_EQ(worded(announcement(4, 1)), "Kit|joined"); // no subject: the name alone

    GCGameAnnouncementPacket gotItem = announcement(4, 2);
    gotItem.m_getItemId = 12000002; // named, but neither hero nor equipment is set
    EXPECT_EQ(worded(gotItem), "Kit|joined");

    // The three conversions of row 2 take the player's name, the equipment's name and the compound
    // level, in that order.
    GCGameAnnouncementPacket forged = announcement(2, 2, 0, 10000001);
    forged.m_equipCompoundLevel = 5;
    EXPECT_EQ(worded(forged), "Kit|forged|Sunblade|to +5");

    // The used item fills the place before the equipment, although the packet carries both at
    // once.
    GCGameAnnouncementPacket used = announcement(3, 2, 0, 10000001);
    used.m_useItemId = 12000001;
    EXPECT_EQ(worded(used), "Kit|used|Scroll|on|Sunblade");

    // For type 8 the format is not filled in, so its %s stays in the text.
    EXPECT_EQ(worded(announcement(5, 8)), "Maintenance at %s"); // shown as it stands
}

TEST_F(NoticeDataTest, KeepsTheColoursAndTheServersValues)
{
    Notice notice;
    const GCGameAnnouncementPacket packet = announcement(1, 1, 44);
    notice.setDate(&packet);
    // The colours are column 7 of row 1; the id and the priority come from the packet.
    EXPECT_EQ(notice.get_colorPic(), "1|2|3");
    EXPECT_EQ(notice.getAnnouncementId(), 1);
    EXPECT_EQ(notice.getPriority(), 2);
}

TEST_F(NoticeDataTest, TheServerNeverChoosesTheConversions)
{
    GCGameAnnouncementPacket hostile = announcement(1, 1, 44);
    // The name goes in as an argument and not as part of the format, so its conversions come out
    // as plain characters.
    hostile.m_name.set("%s%n%p");
    EXPECT_EQ(worded(hostile), "%s%n%p|found|Orin");
    // A format whose conversions do not fit its arguments shows them as they are.
    const std::string mismatched = worded(announcement(6, 2));
    // Just the name is looked for, which leaves the rest of the wording open.
    EXPECT_NE(mismatched.find("Kit"), std::string::npos);
}

TEST_F(NoticeDataTest, AnUnknownKindLeavesTheNoticeEmpty)
{
    // 0 and 7 lie right beside the table's ids 1 to 6, and the limits of int try the lookup at its
    // ends. The announcement id stays 0 as well, so nothing of the packet's id is stored for an
    // unknown kind.
    for (const int id : {0, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1}) {
        Notice notice;
        const GCGameAnnouncementPacket packet = announcement(id, 1, 44);
        notice.setDate(&packet);
        EXPECT_EQ(notice.getMessageName(), "");
        EXPECT_EQ(notice.getAnnouncementId(), 0);
    }
}

TEST_F(NoticeDataTest, TextsStayWithinTheirFields)
{
    Notice notice;
    notice.setMessageName(std::string(2000, 'x'));
    EXPECT_EQ(notice.getMessageName().size(), Notice::TEXT_MOST);
    std::string wide;
    // 400 characters make 1200 bytes, more than the field holds. The expected size rounds 1023
    // down to whole characters: 341 of three bytes each.
    for (int n = 0; n < 400; ++n)
        wide += "\xE5\x9D\x8F"; // three bytes each
    notice.setMessageName(wide);
    EXPECT_EQ(notice.getMessageName().size(), 1023u - 1023u % 3);
}

TEST(NoticeQueueTest, HandsOutTheOldestFirst)
{
    NoticeData queue;
    // On an empty queue, asking gives null and deleting does nothing.
    EXPECT_EQ(queue.getMessage(), nullptr);
    queue.delYuanSuArr();
    auto first = std::make_shared<Notice>();
    auto second = std::make_shared<Notice>();
    queue.pushTonoticeArr(first);
    queue.pushTonoticeArr(second);
    // A null notice is not queued, so the size stays at 2.
    queue.pushTonoticeArr(nullptr);
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.getMessage(), first);
    // The argument does not pick the entry to remove: `second` is passed here and is still the one
    // handed out next.
    queue.delYuanSuArr(second.get());
    EXPECT_EQ(queue.getMessage(), second);
}

} // namespace
} // namespace zelt
