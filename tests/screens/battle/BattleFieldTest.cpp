/*
 * Plays hand-built fight records through the battle view in a headless scene and checks what the
 * field shows as the frames pass. A test shapes a record with RecordBuilder, startBattle stores it
 * and raises the show event, and step or playUntil then moves the clock on. Edits to a record must
 * come before startBattle, which takes the record by value. The result screen is observed through
 * ResultListener, whose count is fed by the event bus.
 */
#include "BattleStage.h"

#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "model/BattleObject.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

using testing::RecordBuilder;

/// Counts the result screen's show events that reach the event bus.
struct ResultListener {
    // Static because the handler is registered as a plain function with no object behind it; the
    // count therefore outlives a test, and SetUp has to zero it.
    static inline int shown = 0;
    static void onEvent(const tGameEventData*, std::uintptr_t) { ++shown; }
};

class BattleFieldTest : public testing::BattleViewStage {
protected:
    void SetUp() override
    {
        BattleViewStage::SetUp();
        ResultListener::shown = 0;
        events->RegisterEventFunctionHandle(GAME_EVENT_FIGHTRESULT_SHOW, &ResultListener::onEvent, 0);
    }

    // Ticks the bus before reading, so that a show event still waiting there is counted too.
    int resultsShown()
    {
        events->Tick(0);
        return ResultListener::shown;
    }

    /// Three attackers against two defenders; the first defender falls in the first round and lies dead at the
    /// second round's start.
    static cFightInfo fallingDefender()
    {
        RecordBuilder fight(3, 2);
        // The first hit takes all of the defender's 100 hit points and the second strikes it when
        // it is already down. With the 0 hit points at the next round's start, that makes three
        // occasions on which a corpse could be laid.
        fight.round({RecordBuilder::hit(RecordBuilder::idOf(true, 0), RecordBuilder::idOf(false, 0), 100),
                     RecordBuilder::hit(RecordBuilder::idOf(true, 1), RecordBuilder::idOf(false, 0), 30)});
        cFightRoundInfo& second = fight.round();
        second.m_defenders[0].m_hp = 0;
        // This round lists the first defender with the builder's default 100 hit points again, yet
        // the tests expect it to stay hidden to the end: a killed fighter does not stand up again.
        fight.round({RecordBuilder::hit(RecordBuilder::idOf(true, 2), RecordBuilder::idOf(false, 1), 10)});
        return fight.record;
    }
};

TEST_F(BattleFieldTest, TheLineUpsStandAtTheirPlacesWithStarsOfTheirQuality)
{
    RecordBuilder fight(2, 2);
    fight.record.m_defenders[1].m_pos = 5;
    fight.round();
    BattleFieldUIView* view = startBattle(fight.record);
    ASSERT_TRUE(view);
    const Size window = kit::windowSize();
    EXPECT_EQ(attacker(1).fighterNode()->position().x, 0.5f * window.width);
    EXPECT_EQ(attacker(1).fighterNode()->position().y, 0.32f * window.height);
    EXPECT_EQ(defender(1).fighterNode()->position().x, 0.8f * window.width);
    EXPECT_EQ(defender(1).fighterNode()->position().y, 0.89f * window.height);
    int on = 0, off = 0;
    for (const NodePtr& child : attacker(0).fighterNode()->children())
        if (const auto* star = dynamic_cast<const Sprite*>(child.get()); star && star->texture())
            on += star->texture()->name() == "QV_BATTLE_STAR_NEW1.png",
                off += star->texture()->name() == "QV_BATTLE_STAR_NEW2.png";
    EXPECT_EQ(on, 3);
    EXPECT_EQ(off, 2);
    EXPECT_EQ(view->roundLabel()->string(), "Round 0");
    // "Round 0" is the text before a frame has run; this first frame starts round one.
    step(0.02f);
    EXPECT_EQ(view->roundLabel()->string(), "Round 1");
}

TEST_F(BattleFieldTest, MarkersRunFromTheirDistanceByTheirSpeedDuringTheRoundDelay)
{
    RecordBuilder fight(1, 1);
    fight.round();
    cFightRoundInfo& fast = fight.round();
    fast.m_attackers[0].m_attackSpeed = 95; // 20 + 95 passes the bar's end
    fight.round();
    BattleFieldUIView* view = startBattle(fight.record);
    const Rect bar = view->stepBar()->boundingBox();
    // The shared pointer from lock() is gone after this line, so the marker must be kept alive by
    // its other owners while it is read below.
    Node* marker = attacker(0).stepMarker.lock().get();
    // Half of the 0.3 s run: distance 20 plus half of speed 30 is 35 of 100, which lies at 0.35 *
    // 0.95 + 0.01 of the bar's width.
    step(0.15f);
    EXPECT_NEAR(marker->position().x, bar.minX() + bar.size.width * (0.35f * 0.95f + 0.01f), 0.5f);
    // The total of 0.2999 s stops just short of the run's end, where 20 + 30 = 50 of 100 gives 0.5
    // * 0.95 + 0.01 = 0.485.
    step(0.1499f);
    EXPECT_NEAR(marker->position().x, bar.minX() + bar.size.width * 0.485f, 0.5f);
    // Both conditions are needed: the unstarted state alone also fits the first round's run, and
    // the speed alone also fits the time after the second one's.
    ASSERT_TRUE(
        playUntil([&] { return view->attackers().front().object->GetAttackSpeed() == 95 && !view->isRoundStarted(); }));
    // 20 + 95 * 0.29 / 0.3 is about 112, which is held at 100, so the marker rests at 0.95 + 0.01
    // = 0.96.
    step(0.29f);
    EXPECT_NEAR(marker->position().x, bar.minX() + bar.size.width * 0.96f, 0.5f);
}

TEST_F(BattleFieldTest, AFallenFighterLeavesOneCorpseAndTheBattleEndsOnTheResultScreen)
{
    BattleFieldUIView* view = startBattle(fallingDefender());
    Scheduler::shared().setTimeScale(2);
    ASSERT_TRUE(playUntil([&] { return view->isFinished(); }));
    EXPECT_FALSE(defender(0).fighterNode()->isVisible());
    EXPECT_TRUE(defender(1).fighterNode()->isVisible());
    EXPECT_TRUE(defender(0).object->m_isKilled);
    int corpses = 0;
    for (const NodePtr& child : view->children())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            corpses += sprite->texture() && sprite->texture()->name() == "zhp_shiti.png";
    EXPECT_EQ(corpses, 1);
    EXPECT_EQ(resultsShown(), 1);
    EXPECT_EQ(Scheduler::shared().timeScale(), 1); // the usual end restores the speed
    // Another second of frames after the end must not raise the result a second time.
    step(1);
    EXPECT_EQ(resultsShown(), 1);
}

TEST_F(BattleFieldTest, AReplayPlaysEveryRoundAgainFromAFreshView)
{
    startBattle(fallingDefender());
    ASSERT_TRUE(playUntil([&] { return view()->isFinished(); }));
    // The result screen's replay: the view goes and a new one is built for the same record.
    raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    raise(GAME_EVENT_BATTLEFIELD_SHOW);
    BattleFieldUIView* again = view();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isFinished());
    EXPECT_FALSE(again->defenders()[0].object->m_isKilled);
    step(0.02f);
    EXPECT_EQ(again->roundLabel()->string(), "Round 1");
    // A set, because each label is sampled in many frames; the step above has already left "Round
    // 0" behind.
    std::set<std::string> rounds;
    ASSERT_TRUE(playUntil([&] {
        rounds.insert(again->roundLabel()->string());
        return again->isFinished();
    }));
    EXPECT_EQ(rounds, (std::set<std::string>{"Round 1", "Round 2", "Round 3"}));
    EXPECT_FALSE(defender(0).fighterNode()->isVisible());
}

TEST_F(BattleFieldTest, ARoundWithoutAttacksEndsAsItsRunEndsAndALastOneOpensTheResultAtOnce)
{
    RecordBuilder fight(1, 1);
    fight.round();
    BattleFieldUIView* view = startBattle(fight.record);
    Scheduler::shared().setTimeScale(2);
    // At double speed this is 0.2 s of battle time, still inside the run.
    step(0.1f);
    EXPECT_FALSE(view->isFinished());
    step(0.1f); // 0.4 s of battle time: past the 0.3 s run
    EXPECT_TRUE(view->isFinished());
    EXPECT_EQ(resultsShown(), 1);
    EXPECT_EQ(Scheduler::shared().timeScale(), 2); // left for the view's exit
    raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    EXPECT_EQ(Scheduler::shared().timeScale(), 1);
}

TEST_F(BattleFieldTest, BarsShowTheRecordAtEachRoundStartAndAnEmptiedManaBarReturns)
{
    RecordBuilder fight(1, 1);
    const X_GUID hero = RecordBuilder::idOf(true, 0), foe = RecordBuilder::idOf(false, 0);
    fight.round({RecordBuilder::hit(hero, foe, 40)});
    // The hit of 0 damage keeps the round going after its run. Without an attack it would end
    // right there, and playUntil could miss its started state.
    cFightRoundInfo& second = fight.round({RecordBuilder::hit(hero, foe, 0)});
    // The reference points into the record's round list, so these edits come before the next round
    // is added, which may move the elements.
    second.m_defenders[0].m_hp = 60;
    second.m_defenders[0].m_mp = 0;
    second.m_defenders[0].m_maxHp = 0; // no maximum: an empty bar
    cFightRoundInfo& third = fight.round({RecordBuilder::hit(hero, foe, 0)});
    third.m_defenders[0].m_mp = 80;
    BattleFieldUIView* view = startBattle(fight.record);
    const auto roundStarted = [&](const char* label) {
        // Copies the label and the view, since the parameter is gone by the time playUntil calls
        // the predicate.
        return [=] { return view->roundLabel()->string() == label && view->isRoundStarted(); };
    };
    ASSERT_TRUE(playUntil(roundStarted("Round 2")));
    const Fighter& foeRecord = defender(0);
    EXPECT_EQ(foeRecord.hp, 60);
    EXPECT_EQ(foeRecord.hpBar.lock()->targetFraction(), 0);
    EXPECT_FALSE(foeRecord.mpBar.lock()->isVisible());
    ASSERT_TRUE(playUntil(roundStarted("Round 3")));
    EXPECT_TRUE(foeRecord.mpBar.lock()->isVisible());
    EXPECT_FLOAT_EQ(foeRecord.mpBar.lock()->targetFraction(), 0.8f);
}

TEST_F(BattleFieldTest, FightersOutOfTheFieldOrOfNoRowAreSkippedOrDrawnAsUnknown)
{
    RecordBuilder fight(2, 1);
    fight.record.m_attackers[1].m_pos = 9;
    fight.record.m_defenders[0].m_tableId = 424242;
    const X_GUID ghost = RecordBuilder::idOf(true, 1), foe = RecordBuilder::idOf(false, 0);
    // The fighter without a node both strikes and is struck, and the battle must still reach its
    // end.
    fight.round({RecordBuilder::hit(ghost, foe, 10), RecordBuilder::hit(foe, ghost, 10)});
    BattleFieldUIView* view = startBattle(fight.record);
    EXPECT_FALSE(attacker(1).fighterNode());
    const auto* body = dynamic_cast<const Sprite*>(defender(0).fighterNode()->children().at(0).get());
    ASSERT_TRUE(body && body->texture());
    EXPECT_EQ(body->texture()->name(), "zhp_unknown.png");
    EXPECT_TRUE(playUntil([&] { return view->isFinished(); }));
}

} // namespace
} // namespace zelt
