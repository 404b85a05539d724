/*
 * Plays the parsed lines against the stage, with one step a frame. A step carries on through the
 * lines until one is unfinished or has failed, so several lines whose conditions already hold
 * finish in the same frame. The type of the current command picks its handler, which returns true
 * when done; until then it is called again on the next step, with its progress kept in the phase
 * and the last pose. A failure records what was on screen, and later steps report it without
 * acting.
 */
#include "hosts/desktop/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/core.h>
#include <fmt/ranges.h>

namespace zelt::script {
namespace {

/// A drag moves its finger in this many steps, one a frame, so that scroll views see a gesture.
constexpr int DRAG_STEPS = 8;

// Joins the handlers into one overload set, so that std::visit picks one by the command's type. A
// command type without a handler does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

double Runner::steadySeconds()
{
    // The clock's zero is arbitrary, so a reading has meaning when compared with another one.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Runner::State Runner::step(double now)
{
    const double real = m_realNow();
    while (!m_failed && m_current < m_lines.size()) {
        const Line& line = m_lines[m_current];
        // A line's time starts at the step that first reaches it: a wait of 2 s reached at 10 s
        // ends at the first step at 12 s or later.
        if (!m_lineStart) {
            m_lineStart = now;
            m_lineStartReal = real;
        }
        const double elapsed = now - *m_lineStart;
        // Limits go by whichever clock has advanced less: when a virtual clock has run 300 s in 20
        // real seconds, the last argument is 20 and a limit of 300 s has not passed. A plain wait
        // uses the game's time alone.
        if (!act(line, elapsed, std::min(elapsed, real - m_lineStartReal)))
            return m_failed ? State::Failed : State::Running;
        ++m_current;
        // Progress left over from one line would make the next start midway, such as a tap that
        // releases without having pressed.
        m_lineStart.reset();
        m_lastPose.reset();
        m_phase = 0;
    }
    return m_failed ? State::Failed : State::Passed;
}

bool Runner::contains(const std::vector<std::string>& values, const std::string& wanted) const
{
    return std::find(values.begin(), values.end(), wanted) != values.end();
}

bool Runner::inputReaches(const Line& line, double limitElapsed)
{
    const std::string held = m_stage.inputHeld();
    if (held.empty())
        return true;
    // Taps and drags carry no limit of their own in the script, hence the fixed one.
    if (limitElapsed >= DEFAULT_WAIT_SECONDS)
        fail(line, fmt::format("the input did not reach the screens within {} s: {}", DEFAULT_WAIT_SECONDS, held));
    return false;
}

std::optional<std::pair<double, double>> Runner::stillAt(const Line& line, const std::string& name, double seconds,
                                                         double limitElapsed)
{
    const Stage::Reach reach = m_stage.reach(name);
    // Never true on a line's first frame, as no pose is kept yet: it takes two frames in a row
    // with the same pose.
    const bool still = reach.centre && reach.settling.empty() && m_lastPose == reach.pose;
    // Losing reach forgets the pose, so that the two matching poses come from neighbouring frames.
    if (reach.centre)
        m_lastPose = reach.pose;
    else
        m_lastPose.reset();
    if (still)
        return reach.centre;
    // Comes after the success check, so a node found at rest on the frame the limit runs out still
    // counts. The message names the first obstacle: out of reach, then settling, then moving.
    if (limitElapsed >= seconds)
        fail(line, fmt::format("a touch would not reach {} standing still within {} s: {}", name, seconds,
                               !reach.centre             ? reach.blocked
                               : !reach.settling.empty() ? reach.settling
                                                         : "it kept moving"));
    return std::nullopt;
}

bool Runner::act(const Line& line, double elapsed, double limitElapsed)
{
    return std::visit(
        Overloaded{
            [&](const Wait& wait) { return elapsed >= wait.seconds; },
            [&](const WaitScreen& wait) {
                // The condition is tested before the limit, so a limit of 0 s still gives one
                // look: the line passes if the screen is shown already and fails otherwise.
                if (contains(m_stage.shownScreens(), wait.screen))
                    return true;
                if (limitElapsed >= wait.seconds)
                    fail(line, fmt::format("{} was not shown within {} s", wait.screen, wait.seconds));
                return false;
            },
            [&](const WaitScreenAnew& wait) {
                // The count is taken once, when the line begins. If it is 2 then, the line needs
                // at least 3 and the screen in view, so a new showing that has already ended is
                // not enough.
                if (m_phase == 0) {
                    m_shownBefore = m_stage.timesShown(wait.screen);
                    m_phase = 1;
                }
                if (m_stage.timesShown(wait.screen) > m_shownBefore && contains(m_stage.shownScreens(), wait.screen))
                    return true;
                if (limitElapsed >= wait.seconds)
                    fail(line, fmt::format("{} was not shown anew within {} s", wait.screen, wait.seconds));
                return false;
            },
            [&](const WaitText& wait) {
                for (const std::string& text : m_stage.visibleTexts())
                    if (text.find(wait.text) != std::string::npos)
                        return true;
                if (limitElapsed >= wait.seconds)
                    fail(line, fmt::format("no visible text held '{}' within {} s", wait.text, wait.seconds));
                return false;
            },
            [&](const WaitTextGone& wait) {
                const std::vector<std::string> texts = m_stage.visibleTexts();
                // With no visible texts at all this holds at once.
                if (std::none_of(texts.begin(), texts.end(),
                                 [&](const std::string& text) { return text.find(wait.text) != std::string::npos; }))
                    return true;
                if (limitElapsed >= wait.seconds)
                    fail(line, fmt::format("a visible text still held '{}' after {} s", wait.text, wait.seconds));
                return false;
            },
            [&](const WaitNodeText& wait) {
                const std::vector<std::string> texts = m_stage.textsOf(wait.name);
                // Compares whole texts, so 1 does not match 10.
                if (std::ranges::find(texts, wait.text) != texts.end())
                    return true;
                if (limitElapsed >= wait.seconds)
                    fail(line, fmt::format("no shown text named {} read '{}' within {} s (it read '{}')", wait.name,
                                           wait.text, wait.seconds, fmt::join(texts, "', '")));
                return false;
            },
            [&](const WaitNode& wait) { return stillAt(line, wait.name, wait.seconds, limitElapsed).has_value(); },
            [&](const Tap& tap) {
                // Down on one frame, up on the next, as a finger would.
                if (m_phase == 0) {
                    // Asked before the press alone; once the finger is down, the release follows
                    // on the next step whatever holds the input.
                    if (!inputReaches(line, limitElapsed))
                        return false;
                    m_phase = 1;
                    m_stage.press(tap.x, tap.y);
                    return false;
                }
                m_stage.release(tap.x, tap.y);
                return true;
            },
            [&](const Drag& drag) {
                if (m_phase == 0 && !inputReaches(line, limitElapsed))
                    return false;
                // Phase 0 presses, 1 to 8 move and 9 releases, so a drag takes ten steps once the
                // input is free.
                const int phase = m_phase++;
                if (phase == 0) {
                    m_stage.press(drag.fromX, drag.fromY);
                    return false;
                }
                // Going from 0.2 to 0.8, phase 4 gives a share of 0.5 and the point 0.5. The cap
                // keeps phase 9 at a share of 1, so the release lands on the end point.
                const double share = static_cast<double>(std::min(phase, DRAG_STEPS)) / DRAG_STEPS;
                const double x = drag.fromX + (drag.toX - drag.fromX) * share;
                const double y = drag.fromY + (drag.toY - drag.fromY) * share;
                if (phase <= DRAG_STEPS) {
                    m_stage.move(x, y);
                    return false;
                }
                m_stage.release(x, y);
                return true;
            },
            [&](const TapNode& tap) {
                if (m_phase == 0) {
                    const auto at = stillAt(line, tap.name, DEFAULT_WAIT_SECONDS, limitElapsed);
                    if (!at)
                        return false;
                    // Kept for the release, which lands where the press did even if the node has
                    // moved or gone since.
                    m_tapAt = *at;
                    m_stage.press(m_tapAt.first, m_tapAt.second);
                    m_phase = 1;
                    return false;
                }
                m_stage.release(m_tapAt.first, m_tapAt.second);
                return true;
            },
            [&](const Type& type) {
                m_stage.type(type.text);
                return true;
            },
            [&](const Key& key) {
                m_stage.key(key.name);
                return true;
            },
            [&](const Event& event) {
                m_stage.raiseEvent(event.id);
                return true;
            },
            [&](const ActivityPage& choice) {
                m_stage.chooseActivityPage(choice.page);
                return true;
            },
            [&](const Screenshot& shot) {
                if (!m_stage.screenshot(shot.file))
                    fail(line, fmt::format("could not write {}", shot.file));
                // False after a failure, so step does not count the line as done.
                return !m_failed;
            },
            [&](const Dump&) {
                std::fputs(dump().c_str(), stdout);
                // Pushes the dump out at once, as stdout may hold text back when it is not a
                // terminal.
                std::fflush(stdout);
                return true;
            },
        },
        line.command);
}

// The dump is taken here, so the message shows the screens and texts as they were when the line
// gave up.
void Runner::fail(const Line& line, const std::string& reason)
{
    m_failed = true;
    m_failure = fmt::format("line {}: {}\n  {}\n{}", line.number, line.text, reason, dump());
}

std::string Runner::dump() const
{
    std::string text;
    for (const std::string& screen : m_stage.shownScreens())
        text += fmt::format("screen {}\n", screen);
    for (const std::string& label : m_stage.visibleTexts())
        text += fmt::format("text {}\n", label);
    return text;
}

} // namespace zelt::script
