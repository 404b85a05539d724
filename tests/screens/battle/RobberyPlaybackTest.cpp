#include "BattleStage.h"

#include "devserver/GameWorld.h"
#include "devserver/NewRole.h"
#include "devserver/Rivals.h"
#include "engine/Files.h"
#include "engine/Scheduler.h"

#include <cstdlib>

namespace zelt {
namespace {

/// Robberies and plunders as the development server fights them, with the published tables and the game's own
/// players: each record is played to its end by the battle view, and its last frame must show the result, the
/// winners standing and the losers fallen. `ZELT_BATTLE_RECORDS` sets how many fights each pair of roles has.
class RobberyPlaybackTest : public testing::BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        Files::shared().setSearchPaths({folder.path(), ZELT_CONTENT_DIR});
        tables->Release();
        tables->Initial();
        playerLevel = 30;
    }

    static int fightsEach()
    {
        const char* wanted = std::getenv("ZELT_BATTLE_RECORDS");
        return wanted ? std::max(1, std::atoi(wanted)) : 2;
    }
};

TEST_F(RobberyPlaybackTest, EveryRobberyEndsShowingItsResult)
{
    devserver::GameWorld world(ZELT_CONTENT_DIR, (folder.path() / "roles.db").string(), 7);
    std::vector<devserver::Role> robbers;
    for (auto made : {devserver::makeVeteranRole(world), devserver::makeClimberRole(world),
                      devserver::makeWayfarerRole(world), devserver::makeNewRole(world, "Fresh", 5),
                      devserver::makeNewRole(world, "Newer", 44), devserver::makeNewRole(world, "Newest", 16)})
        if (made)
            robbers.push_back(std::move(*made));
    ASSERT_EQ(robbers.size(), 6u);
    // The veteran robs with all six places filled, as a goddess hero fills the place that a player's five picks
    // leave.
    ASSERT_GT(robbers[0].m_heroes.size(), 5u);
    robbers[0].m_lineUp[5] = robbers[0].m_heroes[5].m_hero.m_guid;
    // The rivals a robbery offers (the foot of the arena's ladder), and the game's own players, each robbing the
    // others: line-ups weaker and stronger, of one hero to six.
    std::vector<devserver::Role> robbed;
    for (auto& rival : devserver::rivalsOf(world, robbers[0].m_guid))
        robbed.push_back(std::move(rival.role));
    ASSERT_FALSE(robbed.empty());
    for (const devserver::Role& robber : robbers)
        robbed.push_back(robber);

    std::map<int, int> results;
    for (const devserver::Role& robber : robbers) {
        for (const devserver::Role& victim : robbed) {
            if (victim.m_guid == robber.m_guid)
                continue;
            for (int fight = 0; fight < fightsEach(); ++fight) {
                auto packet = devserver::fightRoles(world, robber, victim);
                ASSERT_TRUE(packet);
                const cFightInfo record = packet->m_fight;
                ++results[record.m_result];
                BattleFieldUIView* view = startBattle(record);
                ASSERT_TRUE(view);
                // Scheduler steps without drawing; every other fight at the fastest speed, three times the time a
                // frame.
                const float step = fight % 2 == 0 ? 0.05f : 0.15f;
                int frames = 0;
                for (; !view->isFinished() && frames < 200000; ++frames)
                    Scheduler::shared().update(step);
                ASSERT_TRUE(view->isFinished()) << "a battle that never ends";
                EXPECT_TRUE(testing::showsResult(*view, record))
                    << robber.m_name.view() << " robbing " << victim.m_name.view();
                raise(GAME_EVENT_BATTLEFIELD_CLOSE);
            }
        }
    }
    EXPECT_GT(results[1], 0);
    EXPECT_GT(results[0], 0);
}

} // namespace
} // namespace zelt
