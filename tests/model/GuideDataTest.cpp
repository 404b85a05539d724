/*
 * Follows the tutorial from a finished group to the first tip of the next one, then from tip to
 * tip. Each tip that becomes current queues an event naming its screen, and a tip that finishes
 * its group also sends a request. Events reach the test's handler only when the event system
 * ticks, whereas requests are recorded at once.
 */
#include "model/GuideData.h"

#include "FakeRequests.h"
#include "ModelRig.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "services/EventSystem.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TableText;

// Global because the handler is a plain function without access to the fixture; the constructor
// clears it so that no names carry over between tests.
std::vector<std::string> shown;

void recordShown(const tGameEventData* event, std::uintptr_t)
{
    shown.push_back(event->arguments.at(0));
}

/// Tips 10 to 12 are group 1, whose last finishes it; 20 and 21 group 3.
TableText tips()
{
    // Column 2 holds the group that a tip finishes, or -1 if it finishes none.
    TableText table{"Guide.tab", 7, {{6, "STRING"}}, {}};
    for (const auto& [id, group, finishes, screen] :
         std::vector<std::tuple<int, int, int, std::string>>{{10, 1, -1, "MainPageUI"},
                                                             {11, 1, -1, "HeroUI"},
                                                             {12, 1, 1, "LevelUI"},
                                                             {20, 3, -1, "ShopUI"},
                                                             {21, 3, 1, "BagUI"}})
        table.rows.push_back(
            {{0, std::to_string(id)}, {1, std::to_string(group)}, {2, std::to_string(finishes)}, {6, screen}});
    return table;
}

class GuideDataTest : public ::testing::Test {
protected:
    GuideDataTest()
    {
        shown.clear();
        events.Initial();
        events.RegisterEventFunctionHandle(GAME_EVNET_GUIDE_SHOW, recordShown, 0);
        self = dynamic_cast<ObjectSelf*>(rig.pool->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1));
        // Level 3 is low enough for the tutorial to run.
        self->playerData()->SetLevel(3);
        guide.Initial();
    }

    void deliver() { events.Tick(0); }

    // Events, request recorder and rig are declared before the guide, so they are destroyed after
    // it.
    EventSystem events;
    testing::FakeRequests requests;
    testing::ModelRig rig{{tips()}};
    ObjectSelf* self = nullptr;
    GuideData guide;
};

TEST_F(GuideDataTest, StartsTheGroupAfterTheFinishedOne)
{
    // The argument is the group already finished: 0 starts group 1, whose first tip is 10.
    guide.SetTipGroup(0);
    deliver();
    EXPECT_EQ(guide.GetCurrentTipId(), 10);
    EXPECT_EQ(shown, (std::vector<std::string>{"MainPageUI"}));

    guide.SetTipGroup(3); // group 4 has no tips: the current one stays
    // The group number moves on to 4 all the same, so it no longer matches the current tip.
    EXPECT_EQ(guide.GetTipGroup(), 4);
    EXPECT_EQ(guide.GetCurrentTipId(), 10);
}

TEST_F(GuideDataTest, NoTutorialAboveLevelSix)
{
    self->playerData()->SetLevel(7);
    guide.SetTipGroup(0);
    EXPECT_EQ(guide.GetCurrentTipId(), -1);
    // Nothing was even queued, so no delivery is needed to see that no screen is shown.
    EXPECT_EQ(events.queued(), 0u);
}

TEST_F(GuideDataTest, FinishingTipsMovesOnAndReportsFinishedGroups)
{
    guide.SetTipGroup(0);
    // -1 stands for the current tip, so the calls finish 10, 11 and 12 in turn.
    guide.HandleTip(-1);
    guide.HandleTip(-1);
    EXPECT_TRUE(requests.sent.empty()); // tips 10 and 11 do not finish their group
    guide.HandleTip(-1);                // 12 finishes group 1; 13 does not exist
    deliver();
    EXPECT_EQ(requests.sent, (std::vector<std::string>{"guide 1"}));
    EXPECT_EQ(guide.GetCurrentTipId(), -1);
    EXPECT_EQ(guide.GetLastTipId(), 12);
    // The three events waited in the queue and arrive in order in a single tick.
    EXPECT_EQ(shown, (std::vector<std::string>{"MainPageUI", "HeroUI", "LevelUI"}));

    guide.HandleTip(20); // any tip, whatever the current one
    deliver();
    EXPECT_EQ(guide.GetCurrentTipId(), 21);
    EXPECT_EQ(shown.back(), "BagUI");
}

TEST_F(GuideDataTest, ReleaseForgetsTheTips)
{
    guide.SetTipGroup(0);
    guide.Release();
    EXPECT_EQ(guide.GetCurrentTipId(), -1);
    // Asking again shows that the tips themselves are gone, not just the current id.
    guide.SetTipGroup(0);
    EXPECT_EQ(guide.GetCurrentTipId(), -1);
}

} // namespace
} // namespace zelt
