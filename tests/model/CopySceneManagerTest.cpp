/*
 * Builds the campaign map from small tables written by the fixture, then checks chapters, stages,
 * selection and awards. CopySceneGroup rows list stage ids, and CopyScene rows define those
 * stages. From a stage, the monster id leads to a Monster row and on to a DropBox row that holds
 * the drop items. The manager reads the loaded tables in Initial, so they must be complete before
 * that call. Progress, such as open chapters and stage status, is then set through the manager's
 * own methods.
 */
#include "model/CopySceneManager.h"

#include "Tables.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::Tables;

/// A CopyScene row: id, name and refresh cost, every other column plain.
std::string stage(int id, int refreshCost = 0, int monster = -1)
{
    // Counted from 0, column 7 holds the action cost 6, column 8 the challenge limit 3 and column
    // 12 the reward money 100, which a test below reads back. Adding or moving a column here also
    // needs a change to the type string in the fixture.
    return std::to_string(id) + "\tStage " + std::to_string(id) + "\tinfo\t0\t0\t0\t0\t6\t3\t1\t10\t5\t100\t" +
           std::to_string(monster) + "\ticon\t0\timg\t" + std::to_string(refreshCost) + "\t0\tmusic\tbg";
}

class CopySceneManagerTest : public ::testing::Test {
protected:
    CopySceneManagerTest()
    {
        // Chapter 0 lists just -1 and chapter 1 names stage 99, which has no CopyScene row, so
        // both cases of a missing definition are covered. The drops of stage 5 run from monster 40
        // to the last Monster column, 60, and from there to DropBox row 60 with two items.
        tables.write("CopySceneGroup.tab", "isssss",
                     {"0\tPrologue\tp\t0\t-1\t", "1\tOne\to\t0\t5|99|7\t", "2\tTwo\tt\t0\t8|9|10|11|12\t",
                      "3\tThree\tt\t0\t13\t"});
        tables.write("CopyScene.tab", "issiiiiiiiiiiisisiiss",
                     {stage(5, 2, 40), stage(7, -1), stage(8), stage(9), stage(10), stage(11), stage(12), stage(13)});
        tables.write("Monster.tab", "iiiiiiiiiii", {"40\t0\t0\t0\t0\t0\t0\t0\t0\t0\t60"});
        tables.write("DropBox.tab", "iiiis", {"60\t0\t0\t0\t12000001|12000002"});
        tables.load();
        map.Initial();
    }

    // Dereferences the chapter without a null check, so pass an id that the fixture's table
    // contains.
    std::vector<int> stageIds(int chapter) const
    {
        std::vector<int> ids;
        for (const auto& s : map.getCopySceneGroupById(chapter)->getScenes())
            ids.push_back(s->getID());
        return ids;
    }

    // Declared before the manager so that the tables are destroyed after it.
    Tables tables;
    CopySceneManager map;
};

TEST_F(CopySceneManagerTest, BuildsTheStagesThatHaveADefinition)
{
    ASSERT_EQ(map.getSceneGroups().size(), 4u);
    EXPECT_TRUE(stageIds(0).empty());
    EXPECT_EQ(stageIds(1), (std::vector<int>{5, 7}));
    CopySceneGroup* chapter = nullptr;
    // The second argument is an output: it receives the chapter that owns the stage, and a failed
    // search sets it to null instead of leaving the old chapter in it.
    EXPECT_EQ(map.findCopySceneByID(7, chapter)->getName(), "Stage 7");
    EXPECT_EQ(chapter, map.getCopySceneGroupById(1));
    EXPECT_EQ(map.findCopySceneByID(99, chapter), nullptr);
    EXPECT_EQ(chapter, nullptr);
    EXPECT_EQ(map.getCopySceneGroupById(4), nullptr);
}

TEST_F(CopySceneManagerTest, ReadsAStageFromItsDefinition)
{
    const CopyScene* five = map.findCopySceneByID(5);
    EXPECT_EQ(five->getActionCost(), 6);
    EXPECT_EQ(five->getMaxChallengeNum(), 3);
    EXPECT_EQ(five->getRewardMoney(), 100);
    EXPECT_EQ(five->getRefreshCost(), 2);
    EXPECT_EQ(five->getBackgroundMusic(), "music");
    EXPECT_EQ(five->GetDropItems(), (std::vector<int>{12000001, 12000002}));
    const CopyScene* seven = map.findCopySceneByID(7);
    // The row of stage 7 has a refresh cost of -1, which reads as 0, and a monster id of -1, which
    // gives an empty drop list.
    EXPECT_EQ(seven->getRefreshCost(), 0);
    EXPECT_TRUE(seven->GetDropItems().empty());
    EXPECT_EQ(map.findCopySceneByID(8)->getRefreshCost(), 0);
}

TEST_F(CopySceneManagerTest, OpensChaptersUpToTheHighestAndNeverClosesThem)
{
    map.setPlayerEnableMaxGroup(3);
    for (const int id : {0, 1, 2, 3})
        EXPECT_TRUE(map.getCopySceneGroupById(id)->isEnable()) << id;
    // Lowering the highest chapter from 3 to 2 moves getMaxEnableGroup but leaves chapter 3 open.
    map.setPlayerEnableMaxGroup(2);
    EXPECT_TRUE(map.getCopySceneGroupById(3)->isEnable());
    EXPECT_EQ(map.getMaxEnableGroup(), map.getCopySceneGroupById(2));
    // An id without a chapter is accepted, and the lookup of the highest chapter then gives null,
    // so callers must be ready for that.
    map.setPlayerEnableMaxGroup(42);
    EXPECT_EQ(map.getMaxEnableGroup(), nullptr);
}

TEST_F(CopySceneManagerTest, TheHighestOpenChapterSelectsItsLastOpenStage)
{
    CopySceneGroup* two = map.getCopySceneGroupById(2);
    EXPECT_EQ(two->getMaxEnable(), nullptr);
    // The statuses go to stages 8 to 12 in order. The last one that isn't 0 belongs to stage 8 + 3
    // = 11, and the closed stage 10 before it does not end the search.
    const int statuses[] = {1, 2, 0, 1, 0};
    for (int n = 0; n < 5; ++n)
        map.SetCopyScene(two, 8 + n, statuses[n], 3, 1);
    map.SetCopyScene(nullptr, 8, 0, 0, 0);
    map.SetCopyScene(two, 5, 2, 0, 0); // not a stage of this chapter
    EXPECT_EQ(two->getMaxEnable(), two->getCopySceneById(11));
    EXPECT_EQ(map.findCopySceneByID(5)->getStatus(), 0);

    CopyScene* chosen = map.findCopySceneByID(5);
    map.setCurScene(chosen);
    map.setCurSceneGroup(two); // not the highest open chapter
    EXPECT_EQ(map.getCurScene(), chosen);
    // The same setCurSceneGroup call now replaces the chosen stage, because chapter 2 has become
    // the highest open one. Before this line it left the selection alone.
    map.setPlayerEnableMaxGroup(2);
    map.setCurSceneGroup(two);
    EXPECT_EQ(map.getCurScene(), two->getCopySceneById(11));
    EXPECT_EQ(map.getCurSceneGroup(), two);
}

TEST_F(CopySceneManagerTest, KeepsAwardsWithinTheirCount)
{
    CopyScene* five = map.findCopySceneByID(5);
    EXPECT_EQ(five->GetAwardStone(), 0); // set before anything reads it
    EXPECT_EQ(five->GetAwardGold(), 0);
    // A count of 2 makes 0 and 1 the valid award indexes.
    five->SetCount(2);
    // Index 0 is in range, so this refusal comes from the item id -5. The slot stays unset and
    // reads back as id 0 further down.
    EXPECT_FALSE(five->AddAwardItem(0, -5, 3));
    EXPECT_FALSE(five->AddAwardItem(2, 12000001, 1));
    EXPECT_FALSE(five->AddAwardItem(-1, 12000001, 1));
    EXPECT_TRUE(five->AddAwardItem(1, 12000002, 4));
    int id = 0;
    int count = 0;
    EXPECT_TRUE(five->GetAwardItem(1, id, count));
    EXPECT_EQ(id, 12000002);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(five->GetAwardItem(0, id, count));
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(five->GetAwardItem(2, id, count));

    // A count of 1000 does not lift the fixed limit: index MAX_AWARD_ITEMS is still refused for
    // writing and reading.
    five->SetCount(1000);
    EXPECT_FALSE(five->AddAwardItem(CopyScene::MAX_AWARD_ITEMS, 1, 1));
    EXPECT_FALSE(five->GetAwardItem(CopyScene::MAX_AWARD_ITEMS, id, count));
}

TEST_F(CopySceneManagerTest, FindsTheStageBeingFought)
{
    EXPECT_EQ(map.getFightScene(), nullptr);
    map.setFightSceneId(7);
    EXPECT_EQ(map.getFightScene(), map.findCopySceneByID(7));
    EXPECT_TRUE(map.getChangeGroup());
    map.setAwardScene(map.findCopySceneByID(7));
    map.Release();
    EXPECT_EQ(map.getFightScene(), nullptr);
    EXPECT_EQ(map.getAwardScene(), nullptr);
    EXPECT_TRUE(map.getSceneGroups().empty());
}

} // namespace
} // namespace zelt
