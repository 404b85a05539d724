/*
 * Tests the script language that drives the game and the runner that carries it out. parse() turns
 * text into numbered commands or one error, and Runner takes those commands and a Stage, moving on
 * each time step() is called with the game's time. RecordingStage replaces the real screen: tests
 * set what it shows and then compare the list of actions it received. Many tests also hand the
 * runner a second clock for real time, because a wait fails only when its limit has passed on
 * both. With a clock fixed at zero a wait can't run out; with one that moves on at each reading it
 * can.
 */
#include "hosts/desktop/ScriptRunner.h"

#include <gtest/gtest.h>

#include <map>

namespace zelt::script {
namespace {

TEST(Script, ReadsEveryKindOfLine)
{
    const auto parsed = parse("# a journey\n"
                              "wait 0.5\n"
                              "wait-screen MainPageUI 20\n"
                              "wait-screen LoginUI\n"
                              "wait-screen-anew FightResultUI 30\n"
                              "wait-text Enter the game\n"
                              "\n"
                              "tap 0.5 0.25\n"
                              "drag 0.1 0.9 0.1 0.2\n"
                              "tap-node mEnterBtn\n"
                              "type Brave Rowan\n"
                              "key return\n"
                              "event 51\n"
                              "activity-page 1\n"
                              "screenshot main.png\n"
                              "dump\n"
                              "wait-text-for 60 Aldric: hi 3\n"
                              "wait-node guide-step-7 5\n"
                              "wait-text-gone Not enough gold.\n");
    ASSERT_EQ(parsed.error, "");
    // Nineteen lines less the note and the blank one.
    ASSERT_EQ(parsed.lines.size(), 17u);
    EXPECT_EQ(parsed.lines[0].number, 2);
    EXPECT_EQ(std::get<WaitScreen>(parsed.lines[1].command).seconds, 20);
    EXPECT_EQ(std::get<WaitScreen>(parsed.lines[2].command).seconds, DEFAULT_WAIT_SECONDS);
    EXPECT_EQ(std::get<WaitScreenAnew>(parsed.lines[3].command).screen, "FightResultUI");
    EXPECT_EQ(std::get<WaitScreenAnew>(parsed.lines[3].command).seconds, 30);
    EXPECT_EQ(std::get<WaitText>(parsed.lines[4].command).text, "Enter the game");
    EXPECT_EQ(std::get<Tap>(parsed.lines[5].command).y, 0.25);
    EXPECT_EQ(std::get<Drag>(parsed.lines[6].command).toY, 0.2);
    EXPECT_EQ(std::get<Type>(parsed.lines[8].command).text, "Brave Rowan");
    EXPECT_EQ(std::get<Event>(parsed.lines[10].command).id, 51);
    EXPECT_EQ(std::get<ActivityPage>(parsed.lines[11].command).page, 1);
    EXPECT_TRUE(std::holds_alternative<Dump>(parsed.lines[13].command));
    // The seconds come first in wait-text-for because the text runs to the end of the line: the
    // closing 3 belongs to it and is not taken as a time.
    EXPECT_EQ(std::get<WaitText>(parsed.lines[14].command).text, "Aldric: hi 3");
    EXPECT_EQ(std::get<WaitText>(parsed.lines[14].command).seconds, 60);
    EXPECT_EQ(std::get<WaitNode>(parsed.lines[15].command).name, "guide-step-7");
    EXPECT_EQ(std::get<WaitNode>(parsed.lines[15].command).seconds, 5);
    EXPECT_EQ(std::get<WaitTextGone>(parsed.lines[16].command).text, "Not enough gold.");
}

TEST(Script, RefusesAWrongLineAndNamesIt)
{
    // The lines fail for a lacking or surplus argument, a word where a number belongs, a value out
    // of range (1.5 across a screen that runs from 0 to 1, page 4, a negative wait), or an unknown
    // command or key.
    for (const char* line : {"tap 0.5",
                             "tap 1.5 0.5",
                             "wait -1",
                             "wait soon",
                             "jump 1",
                             "key escape",
                             "event x",
                             "drag 0 0 1",
                             "dump now",
                             "wait-screen",
                             "wait-screen-anew A soon",
                             "wait-text-for soon hello",
                             "wait-text-for 5",
                             "activity-page 4",
                             "activity-page 1.5",
                             "activity-page",
                             "wait-node",
                             "wait-node a b",
                             "wait-text-gone",
                             "wait-node-text a"}) {
        const auto parsed = parse(std::string("wait 1\n") + line + "\n");
        // One wrong line discards the whole script, the valid `wait 1` before it included, so a
        // script never runs halfway to a typing error.
        EXPECT_TRUE(parsed.lines.empty()) << line;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(parsed.error.rfind("line 2: ", 0), 0u) << parsed.error;
    }
}

/// A stage that records what the script did to it.
struct RecordingStage : Stage {
    // Touches, typing, keys, events and page choices are listed here in order. Queries and
    // screenshots leave no entry.
    std::vector<std::string> actions;
    std::vector<std::string> screens{"LogoUI"};
    std::vector<std::string> texts{"Tap to start"};

    void press(double x, double y) override { actions.push_back(fmt("press", x, y)); }
    void move(double x, double y) override { actions.push_back(fmt("move", x, y)); }
    void release(double x, double y) override { actions.push_back(fmt("release", x, y)); }
    // Why input would not arrive; empty means that it would.
    std::string held;
    std::map<std::string, int> shows;
    // Gives a point to touch, or no point and the reason, which the runner puts in its failure
    // text. Held input is reported before the name is looked at, so even "start" can't be reached
    // then.
    Reach reach(const std::string& name) override
    {
        if (!held.empty())
            return {std::nullopt, held};
        if (name == "start")
            return {std::pair{0.5, 0.1}, {}};
        return {std::nullopt, "no shown node is named " + name};
    }
    std::string inputHeld() override { return held; }
    // A screen without an entry reads as shown zero times, as the map's operator[] adds a zero for
    // it.
    int timesShown(const std::string& screen) override { return shows[screen]; }
    void type(const std::string& text) override { actions.push_back("type " + text); }
    void key(const std::string& name) override { actions.push_back("key " + name); }
    void raiseEvent(int id) override { actions.push_back("event " + std::to_string(id)); }
    void chooseActivityPage(int page) override { actions.push_back("activity-page " + std::to_string(page)); }
    // One fixed path plays the file that can't be written; any other name succeeds without
    // writing.
    bool screenshot(const std::string& file) override { return file != "/unwritable.png"; }
    std::vector<std::string> shownScreens() override { return screens; }
    std::vector<std::string> visibleTexts() override { return texts; }
    // Texts by node name, kept apart from `texts` so that a test can tell a named node's text from
    // one that is merely visible.
    std::map<std::string, std::string> named;
    std::vector<std::string> textsOf(const std::string& name) override
    {
        const auto found = named.find(name);
        return found == named.end() ? std::vector<std::string>{} : std::vector{found->second};
    }

    // Cuts to four characters and doesn't round: 0.125 becomes "0.125000" and then "0.12".
    static std::string fmt(const char* what, double x, double y)
    {
        return std::string(what) + " " + std::to_string(x).substr(0, 4) + " " + std::to_string(y).substr(0, 4);
    }
};

/// Steps the runner at 60 frames a second until it ends or `limit` seconds pass.
Runner::State play(Runner& runner, double limit, RecordingStage* stage = nullptr, double switchAt = -1)
{
    Runner::State state = Runner::State::Running;
    for (double now = 0; now <= limit && state == Runner::State::Running; now += 1.0 / 60) {
        // The change comes before the step, so the runner sees the new screen in the same frame.
        if (stage && switchAt >= 0 && now >= switchAt)
            stage->screens = {"LoginUI"};
        state = runner.step(now);
    }
    return state;
}

TEST(ScriptRunner, TapsOverTwoFramesAndWaitsOnConditions)
{
    RecordingStage stage;
    Runner runner(
        parse("wait-screen LoginUI 5\ntap-node start\ntype Rowan\nkey return\nactivity-page 1\nevent 9\n").lines,
        stage);
    // LoginUI appears at two seconds, within the wait's five, and the remaining lines then run in
    // order.
    EXPECT_EQ(play(runner, 10, &stage, 2.0), Runner::State::Passed);
    EXPECT_EQ(stage.actions, (std::vector<std::string>{"press 0.50 0.10", "release 0.50 0.10", "type Rowan",
                                                       "key return", "activity-page 1", "event 9"}));
}

TEST(ScriptRunner, TouchesWaitUntilTheInputWouldReachTheScreens)
{
    // While the busy overlay holds the input, a touch would be swallowed: every kind waits, then touches.
    for (const char* line : {"tap 0.5 0.5\n", "drag 0.5 0.5 0.5 0.9\n", "tap-node start\n"}) {
        RecordingStage stage;
        stage.held = "the busy overlay holds the input";
        // Real time stands still, so the wait for input can't fail while the overlay is up.
        Runner runner(parse(line).lines, stage, [] { return 0.0; });
        Runner::State state = Runner::State::Running;
        // The loop is written out because play() can't clear `held` partway. For the first second
        // each frame checks that nothing was touched yet.
        for (double now = 0; now <= 2 && state == Runner::State::Running; now += 1.0 / 60) {
            if (now >= 1)
                stage.held.clear();
            else
                EXPECT_TRUE(stage.actions.empty()) << line;
            state = runner.step(now);
        }
        EXPECT_EQ(state, Runner::State::Passed) << line;
        ASSERT_FALSE(stage.actions.empty()) << line;
        EXPECT_EQ(stage.actions.front().rfind("press", 0), 0u) << line;
    }
}

TEST(ScriptRunner, WaitsForANodeWithoutTouchingItAndSaysWhyItNeverCame)
{
    RecordingStage stage;
    double real = 0;
    Runner runner(parse("wait-node start 1\nwait-node missing 1\n").lines, stage, [&real] { return real += 1.0 / 60; });
    EXPECT_EQ(play(runner, 3), Runner::State::Failed);
    EXPECT_TRUE(stage.actions.empty());
    EXPECT_NE(runner.failure().find("line 2"), std::string::npos) << runner.failure();
    EXPECT_NE(runner.failure().find("no shown node is named missing"), std::string::npos) << runner.failure();
}

TEST(ScriptRunner, ATouchThatNeverReachesFailsSayingWhy)
{
    RecordingStage stage;
    stage.held = "the busy overlay holds the input";
    double real = 0;
    Runner runner(parse("tap-node start\n").lines, stage, [&real] { return real += 1.0 / 60; });
    // tap-node carries no limit of its own, so the default applies; the extra second leaves room
    // for the failure to show.
    EXPECT_EQ(play(runner, DEFAULT_WAIT_SECONDS + 1), Runner::State::Failed);
    EXPECT_NE(runner.failure().find("the busy overlay holds the input"), std::string::npos) << runner.failure();
    EXPECT_TRUE(stage.actions.empty());
}

TEST(ScriptRunner, WaitsForAScreenShownAnewEvenWhenItIsAlreadyShown)
{
    RecordingStage stage;
    stage.screens = {"FightResultUI"};
    // The screen has been shown once before the wait starts. The wait has to compare with that
    // count, as looking at the shown screens would let it pass at once.
    stage.shows["FightResultUI"] = 1;
    Runner runner(parse("wait-screen-anew FightResultUI 5\nevent 1\n").lines, stage, [] { return 0.0; });
    for (double now = 0; now < 1; now += 1.0 / 60)
        EXPECT_EQ(runner.step(now), Runner::State::Running);
    stage.shows["FightResultUI"] = 2;
    // The count going from 1 to 2 ends the wait, and the event after it runs within the same step.
    EXPECT_EQ(runner.step(1), Runner::State::Passed);
    EXPECT_EQ(stage.actions, std::vector<std::string>{"event 1"});
}

TEST(ScriptRunner, WaitsForATextToGo)
{
    RecordingStage stage;
    stage.texts = {"Not enough gold.", "Gold 5"};
    // The text is matched as a part: "enough gold" is found inside "Not enough gold.". The last
    // line looks for "Gold", which "Gold 5" keeps on the screen.
    Runner runner(parse("wait-text-gone enough gold\nevent 1\nwait-text-gone Gold\n").lines, stage, [] { return 0.0; });
    for (double now = 0; now < 1; now += 1.0 / 60)
        EXPECT_EQ(runner.step(now), Runner::State::Running);
    EXPECT_TRUE(stage.actions.empty());
    stage.texts = {"Gold 5"};
    // With the first text gone, the event is raised and the runner stops at the third line, so it
    // is still running.
    EXPECT_EQ(runner.step(1), Runner::State::Running);
    EXPECT_EQ(stage.actions, std::vector<std::string>{"event 1"});

    double real = 0;
    Runner stays(parse("wait-text-gone Gold\n").lines, stage, [&real] { return real += 1.0 / 60; });
    EXPECT_EQ(play(stays, DEFAULT_WAIT_SECONDS + 1), Runner::State::Failed);
    EXPECT_NE(stays.failure().find("a visible text still held 'Gold'"), std::string::npos) << stays.failure();
}

TEST(ScriptRunner, WaitsForANamedTextToReadExactlyAndSaysWhatItRead)
{
    RecordingStage stage;
    // Both the visible "609" and the named node's "609" contain "60", so a match on a part would
    // end the wait too early.
    stage.texts = {"609", "6"};
    stage.named = {{"hero-hp", "609"}};
    Runner runner(parse("wait-node-text hero-hp 60\nevent 1\n").lines, stage, [] { return 0.0; });
    for (double now = 0; now < 1; now += 1.0 / 60)
        EXPECT_EQ(runner.step(now), Runner::State::Running) << "609 holds 60 but does not read it";
    stage.named["hero-hp"] = "60";
    EXPECT_EQ(runner.step(1), Runner::State::Passed);
    EXPECT_EQ(stage.actions, std::vector<std::string>{"event 1"});

    double real = 0;
    Runner never(parse("wait-node-text hero-hp 61\n").lines, stage, [&real] { return real += 1.0 / 60; });
    EXPECT_EQ(play(never, DEFAULT_WAIT_SECONDS + 1), Runner::State::Failed);
    // The report gives the text that was waited for as well as the one the node had, 61 against
    // 60.
    EXPECT_NE(never.failure().find("hero-hp read '61'"), std::string::npos) << never.failure();
    EXPECT_NE(never.failure().find("it read '60'"), std::string::npos) << never.failure();
}

TEST(ScriptRunner, WaitsTheirTimeBeforeTheNextLine)
{
    RecordingStage stage;
    Runner runner(parse("wait 1\nevent 1\n").lines, stage);
    // The wait is measured from the first step that reaches it, here at 0. It is still open at
    // 0.99 and ends at exactly 1.0.
    EXPECT_EQ(runner.step(0), Runner::State::Running);
    EXPECT_EQ(runner.step(0.99), Runner::State::Running);
    EXPECT_TRUE(stage.actions.empty());
    EXPECT_EQ(runner.step(1.0), Runner::State::Passed);
    EXPECT_EQ(stage.actions, std::vector<std::string>{"event 1"});
}

TEST(ScriptRunner, DragsThroughIntermediatePoints)
{
    RecordingStage stage;
    Runner runner(parse("drag 0 0 1 1\n").lines, stage);
    EXPECT_EQ(play(runner, 1), Runner::State::Passed);
    // A press, at least two moves and a release: a jump from start to end would not look like a
    // drag to the game.
    ASSERT_GE(stage.actions.size(), 4u);
    EXPECT_EQ(stage.actions.front(), "press 0.00 0.00");
    // The first move goes about an eighth of the way, with its digits cut off by fmt().
    EXPECT_EQ(stage.actions[1], "move 0.12 0.12");
    EXPECT_EQ(stage.actions.back(), "release 1.00 1.00");
}

TEST(ScriptRunner, AWaitOnAFastClockFailsOnlyOnceItsLimitHasAlsoPassedInRealTime)
{
    // The game's clock runs twenty seconds while two real seconds pass: what the game waits for in real time (a
    // refused connection reported after three seconds) must not fail the line.
    RecordingStage stage;
    double real = 0;
    Runner runner(parse("wait-screen LoginUI 10\n").lines, stage, [&real] { return real; });
    Runner::State state = Runner::State::Running;
    for (double now = 0; now <= 20 && state == Runner::State::Running; now += 1.0 / 60) {
        // The game's clock runs ten times as fast: at 20 game seconds only 2 real ones have
        // passed, so the limit of 10 is exceeded on one clock only.
        real = now / 10;
        state = runner.step(now);
    }
    EXPECT_EQ(state, Runner::State::Running);
    // Now both clocks have reached the limit of 10, and the next step fails the line.
    real = 10;
    EXPECT_EQ(runner.step(21), Runner::State::Failed);
}

TEST(ScriptRunner, AFailedLineReportsItselfAndTheScreen)
{
    for (const char* script :
         {"wait-screen MainPageUI 1\n", "wait-text Welcome\n", "tap-node nowhere\n", "screenshot /unwritable.png\n"}) {
        RecordingStage stage;
        double real = 0; // real time keeps pace with the game's clock here
        Runner runner(parse(std::string("wait 0.1\n") + script).lines, stage, [&real] { return real += 1.0 / 60; });
        EXPECT_EQ(play(runner, DEFAULT_WAIT_SECONDS + 10), Runner::State::Failed) << script;
        EXPECT_NE(runner.failure().find("line 2: "), std::string::npos) << runner.failure();
        // After the reason, the report lists the shown screens and the visible texts, so that a
        // failed run tells where the game stood.
        EXPECT_NE(runner.failure().find("screen LogoUI\ntext Tap to start\n"), std::string::npos) << runner.failure();
    }
}

} // namespace
} // namespace zelt::script
