#pragma once

#include "hosts/desktop/ScriptRunner.h"

namespace zelt {

class Director;

/// The running game as a play script sees it: input goes through the director's real input path, and the screen
/// is read from the running scene.
class DesktopStage final : public script::Stage {
public:
    explicit DesktopStage(Director& director) : m_director(director) {}

    void press(double x, double y) override;
    void move(double x, double y) override;
    void release(double x, double y) override;
    Reach reach(const std::string& name) override;
    std::string inputHeld() override;
    void type(const std::string& text) override;
    void key(const std::string& name) override;
    void raiseEvent(int id) override;
    void chooseActivityPage(int page) override;
    bool screenshot(const std::string& file) override;
    std::vector<std::string> shownScreens() override;
    std::vector<std::string> visibleTexts() override;
    std::vector<std::string> textsOf(const std::string& name) override;
    int timesShown(const std::string& screen) override;

    /// While the game waits on a server (a request in flight holds the busy overlay, a connection is being made, or
    /// a download runs), gives the processor up until an answer comes, for at most `ms` milliseconds; returns at
    /// once otherwise. On a virtual clock the frames would else follow each other without pause, starve a server on
    /// a busy machine and run the game's time-outs down before it could answer; the game's clock still moves one
    /// frame's time a frame.
    void awaitServer(int ms);

private:
    void pointer(int kind, double x, double y, bool pressed);

    Director& m_director;
};

} // namespace zelt
