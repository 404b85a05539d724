#pragma once

#include "hosts/desktop/Script.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelt::script {

/// What a script acts on: the running game, through its real input path. Points are fractions of the frame, with y
/// upwards.
class Stage {
public:
    virtual ~Stage() = default;

    /// Where a touch on the named node would land, once a touch there would reach it (`centre`); otherwise why it
    /// would not (`blocked`). A node reached stands still once its `pose` is the same as on the frame before and it
    /// is not `settling` (why it is still on its way, such as a window popping in; empty when it is not).
    struct Reach {
        std::optional<std::pair<double, double>> centre;
        std::string blocked;
        std::vector<double> pose;
        std::string settling;
    };

    virtual void press(double x, double y) = 0;
    virtual void move(double x, double y) = 0;
    virtual void release(double x, double y) = 0;
    /// Whether a touch on the shown node or picture of that name would reach it now, and where its centre is.
    virtual Reach reach(const std::string& name) = 0;
    /// Why a touch now would not reach the screens (the busy overlay holds the input, or events that may raise it
    /// are still to be handled); empty when it would.
    virtual std::string inputHeld() = 0;
    virtual void type(const std::string& text) = 0;
    virtual void key(const std::string& name) = 0;
    virtual void raiseEvent(int id) = 0;
    /// Sets the page the activity centre shows when it is next opened.
    virtual void chooseActivityPage(int page) = 0;
    virtual bool screenshot(const std::string& file) = 0;
    /// The shown screen objects, such as "MainPageUI".
    virtual std::vector<std::string> shownScreens() = 0;
    virtual std::vector<std::string> visibleTexts() = 0;
    /// The texts of the shown labels of that name.
    virtual std::vector<std::string> textsOf(const std::string& name) = 0;
    /// How many times the screen object of that class has been shown since the game started.
    virtual int timesShown(const std::string& screen) = 0;
};

/// Plays the lines of a script, one frame at a time, on the game's clock. A line that waits for a condition fails
/// only once its limit has passed both on the game's clock and in real time: on a virtual clock the game still waits
/// in real time for its peers (a refused connection is reported after real seconds), and those waits must not fail a
/// line early.
class Runner {
public:
    enum class State { Running, Passed, Failed };
    using RealClock = std::function<double()>;

    Runner(std::vector<Line> lines, Stage& stage, RealClock realNow = steadySeconds)
        : m_lines(std::move(lines)), m_stage(stage), m_realNow(std::move(realNow))
    {}

    /// Seconds of the system's monotonic clock.
    static double steadySeconds();

    /// Acts on the current line at `now` seconds; call once a frame.
    State step(double now);

    /// The failed line with what was on screen, once the state is Failed.
    const std::string& failure() const { return m_failure; }

    /// The shown screens and the visible texts, one a line.
    std::string dump() const;

private:
    /// False while the current line still needs frames.
    bool act(const Line& line, double elapsed, double limitElapsed);
    void fail(const Line& line, const std::string& reason);
    bool contains(const std::vector<std::string>& values, const std::string& wanted) const;
    /// True once the input would reach the screens; fails the line when it still would not after the limit.
    bool inputReaches(const Line& line, double limitElapsed);

    std::vector<Line> m_lines;
    Stage& m_stage;
    size_t m_current = 0;
    RealClock m_realNow;
    std::optional<double> m_lineStart;
    double m_lineStartReal = 0;
    int m_phase = 0;
    std::pair<double, double> m_tapAt{};
    /// Where to touch the node, once a touch would reach it and it stands still; fails the line when that has not
    /// come within the limit.
    std::optional<std::pair<double, double>> stillAt(const Line& line, const std::string& name, double seconds,
                                                     double limitElapsed);

    /// How the node a line waits for stood on the frame before, to touch it only once it stands still.
    std::optional<std::vector<double>> m_lastPose;
    int m_shownBefore = 0;
    std::string m_failure;
    bool m_failed = false;
};

} // namespace zelt::script
