/*
 * Checks the speed button, the skip button and the kill announcements by calling the view's
 * methods directly, without touch input. Each test sets playerLevel before battle(), and the
 * limits come from the small tables that BattleViewStage writes: the second speed opens at level
 * 11, the third at 25. Results are read from traces: a tip reaches TipListener through the event
 * bus, and a sound counts as played once its file is loaded.
 */
#include "BattleStage.h"

#include "engine/Scheduler.h"
#include "engine/Texture.h"

namespace zelt {
namespace {

using testing::RecordBuilder;

/// Collects the floating tips raised.
struct TipListener {
    // Shared by all tests because the handler has no object, so it is cleared in SetUp and again
    // before each skip case.
    static inline std::vector<std::string> tips;
    static void onEvent(const tGameEventData* event, std::uintptr_t)
    {
        if (!event->arguments.empty())
            tips.push_back(event->arguments[0]);
    }
};

class BattleSpeedTest : public testing::BattleViewStage {
protected:
    void SetUp() override
    {
        BattleViewStage::SetUp();
        TipListener::tips.clear();
        events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, &TipListener::onEvent, 0);
    }

    BattleFieldUIView* battle()
    {
        RecordBuilder fight(1, 1);
        // 5 damage of 100 hit points leaves the defender standing, so the battle adds no kill of
        // its own to the streak test.
        fight.round({RecordBuilder::hit(RecordBuilder::idOf(true, 0), RecordBuilder::idOf(false, 0), 5)});
        return startBattle(fight.record);
    }

    // Looks the view up on each press, as closing a battle replaces it, and ticks the bus so that
    // a raised tip is in TipListener on return.
    void press()
    {
        view()->menuBattle_AccelerateCallback(*view()->speedButton());
        events->Tick(0);
    }
};

TEST_F(BattleSpeedTest, APlayerBelowTheSecondSpeedIsToldItsLevel)
{
    playerLevel = 10;
    battle();
    EXPECT_EQ(view()->maxSpeedLevel(), 1);
    press();
    EXPECT_EQ(TipListener::tips, std::vector<std::string>{"This speed opens at level 11."});
    EXPECT_EQ(battleScreen()->speedLevel(), 1);
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
}

TEST_F(BattleSpeedTest, PressesCycleTheAllowedSpeedsAndEachBattleStartsAtTheFirst)
{
    playerLevel = 30;
    battle();
    EXPECT_EQ(view()->maxSpeedLevel(), 3);
    // Before any press the button shows the first speed's picture, whole.
    ASSERT_TRUE(view()->speedButton()->texture());
    EXPECT_EQ(view()->speedButton()->texture()->name(), "QV_speed_1.png");
    EXPECT_EQ(view()->speedButton()->contentSize(), view()->speedButton()->texture()->size());
    struct Step {
        int level;
        float scale;
        const char* image;
    };
    // Level 30 passes both limits, so the presses go 2, 3 and back to 1. The list ends on 3 to
    // give the close below a speed to restore.
    for (const Step s : {Step{2, 2, "QV_speed_2.png"}, Step{3, 3, "QV_speed_3.png"}, Step{1, 1, "QV_speed_1.png"},
                         Step{2, 2, "QV_speed_2.png"}, Step{3, 3, "QV_speed_3.png"}}) {
        press();
        EXPECT_EQ(battleScreen()->speedLevel(), s.level);
        EXPECT_EQ(Scheduler::shared().timeScale(), s.scale);
        EXPECT_EQ(view()->speedButton()->texture()->name(), s.image);
    }
    EXPECT_TRUE(view()->speedButton()->isActionRunning()); // the pulse
    raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
    battle();
    EXPECT_EQ(battleScreen()->speedLevel(), 1);
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
    EXPECT_TRUE(TipListener::tips.empty());
}

TEST_F(BattleSpeedTest, TheSkipButtonComesAfterItsWaitAndSkipsOnlyFromItsLevel)
{
    struct Case {
        int skipLevel, playerLevel;
        bool skips;
        const char* tip;
    };
    // Reaching the level is enough, as 11 against 11 shows. A row left out (-1) bars even a player
    // of level 50 and the tip names 11; a level of 0 bars as well, but the tip names 0.
    for (const Case c :
         {Case{11, 5, false, "Skipping opens at level 11."}, Case{-1, 50, false, "Skipping opens at level 11."},
          Case{0, 50, false, "Skipping opens at level 0."}, Case{11, 11, true, nullptr}}) {
        TipListener::tips.clear();
        writeConfig(2, c.skipLevel);
        playerLevel = c.playerLevel;
        BattleFieldUIView* view = battle();
        EXPECT_EQ(view->isSkipAllowed(), c.skips);
        view->enableSkip(true);
        // 1.5 s is short of the configured 2 s, and the next 0.6 s makes 2.1 s. The cases that may
        // not skip also need the battle to be still running then, since they expect it unfinished.
        step(1.5f);
        EXPECT_FALSE(view->childByTag(1002));
        step(0.6f);
        EXPECT_TRUE(view->childByTag(1002));
        view->menuBattle_breakCallback();
        events->Tick(0);
        EXPECT_EQ(view->isFinished(), c.skips);
        EXPECT_EQ(TipListener::tips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    }
}

TEST_F(BattleSpeedTest, AKillStreakIsAnnouncedWhileOneKillerScoresInARow)
{
    writeSounds({"firstblood.wav", "Double_Kill.wav", "triple_kill.wav", "monster_kill.wav", "Rampage.wav"});
    BattleFieldUIView* view = battle();
    const char* sounds[] = {"firstblood.wav", "Double_Kill.wav", "triple_kill.wav", "monster_kill.wav", "Rampage.wav"};
    // Lists names in the order of the array, not of playing; a loaded sound stays listed, so a
    // repeat does not show.
    const auto heard = [&] {
        std::vector<std::string> names;
        for (const char* name : sounds)
            if (played(name))
                names.emplace_back(name);
        return names;
    };
    using Names = std::vector<std::string>;
    struct Kill {
        int killer;
        Names heard;
    };
    // Killer 0 is not announced. The change from 7 to 3 adds no name, as the first sound is
    // already loaded, so the count of 1 below is what shows the new streak.
    for (const Kill& k : {Kill{0, {}}, Kill{7, {"firstblood.wav"}}, Kill{7, {"firstblood.wav", "Double_Kill.wav"}},
                          Kill{7, {"firstblood.wav", "Double_Kill.wav", "triple_kill.wav"}},
                          Kill{3, {"firstblood.wav", "Double_Kill.wav", "triple_kill.wav"}}}) {
        view->setKillSoundEffect({k.killer});
        EXPECT_EQ(heard(), k.heard) << k.killer;
    }
    EXPECT_EQ(BattleFieldUIView::killCount(), 1);
    // Takes the count from 1 to 6, past the five announced kills: it keeps rising after the last
    // sound.
    for (int kill = 0; kill < 5; ++kill)
        view->setKillSoundEffect({3});
    EXPECT_EQ(BattleFieldUIView::killCount(), 6);
    EXPECT_TRUE(played("monster_kill.wav") && played("Rampage.wav"));
}

} // namespace
} // namespace zelt
