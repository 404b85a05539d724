#include "BattleStage.h"

#include "base/Missing.h"
#include "engine/Files.h"
#include "screens/battle/BattleEffects.h"

namespace zelt {
namespace {

using testing::RecordBuilder;

/// The battle against the published game folder: what the playback draws and plays, and what the game builds but
/// never switches on (the skip button, the entrance flash, the level badge and the kill-streak announcers), must
/// all be there, or a later change to the content would leave them blank and silent.
class BattleContentTest : public testing::BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        Files::shared().setSearchPaths({folder.path(), ZELT_CONTENT_DIR});
        tables->Release();
        tables->Initial();
        observeMissing([this] { ++missing; });
    }

    void TearDown() override
    {
        observeMissing({});
        BattleStage::TearDown();
    }

    int missing = 0;
};

TEST_F(BattleContentTest, EverythingTheBattleShowsOrPlaysIsPublished)
{
    playerLevel = 30;
    RecordBuilder fight(2, 2);
    cAttackInfo critical = RecordBuilder::hit(RecordBuilder::idOf(true, 0), RecordBuilder::idOf(false, 0), 30);
    critical.m_hitCritical = 1;
    cAttackInfo dodged = RecordBuilder::hit(RecordBuilder::idOf(false, 1), RecordBuilder::idOf(true, 1), 0);
    dodged.m_hitLands = 0;
    fight.round({critical, dodged});
    fight.round();
    BattleFieldUIView* view = startBattle(fight.record);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->speedButton());
    ASSERT_LT(playToTheEnd(), 200000);
    view->AddBattle_breakMenu();
    EXPECT_TRUE(view->childByTag(1002)) << "the skip sign";

    Node* node = view->attackers().at(0).fighterNode();
    ASSERT_TRUE(node);
    EXPECT_EQ(loadEffectFrames("zjz_shijianjiejie").size(), 8u);
    EXPECT_GT(view->debut(node, 0, true, 2), 0);
    const size_t before = node->children().size();
    BattleFieldUIView::addLevelIcon(node, node->children().front().get(), 12);
    EXPECT_EQ(node->children().size(), before + 1) << "the level badge";
    for (int kill = 0; kill < 5; ++kill)
        view->setKillSoundEffect({7});
    for (const char* sound :
         {"firstblood.wav", "Double_Kill.wav", "triple_kill.wav", "monster_kill.wav", "Rampage.wav"})
        EXPECT_TRUE(played(sound)) << sound;
    EXPECT_EQ(missing, 0);
}

} // namespace
} // namespace zelt
