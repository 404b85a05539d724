#pragma once

#include "base/Singleton.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Raster.h"
#include "engine/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

class Renderer;
class Scheduler;

struct DirectorOptions {
    /// The size the game is told; the design size starts equal to it.
    Size frameSize{640, 960};
    /// Draws into memory, with no display.
    bool headless = false;
    /// The window's size in screen points; empty fits it to the display.
    Size windowSize;
    std::string title = "Zelt";
    double frameInterval = 1.0 / 60;
    /// Null for the system clock.
    std::shared_ptr<Clock> clock;
};

/// Runs the frames: input, then actions and timers, then drawing the running scene into a letterboxed design
/// area, then a sleep up to the next frame.
class Director : public Singleton<Director> {
public:
    /// Null, with the reason logged, when there is no display (for a window) or no renderer.
    static std::unique_ptr<Director> create(const DirectorOptions& options);
    ~Director() override;

    /// Enters `scene` at once; the scene it replaces leaves at once and is destroyed at the next frame, so a
    /// callback of the old scene may switch scenes.
    void runScene(ScenePtr scene);
    const ScenePtr& runningScene() const { return m_running; }

    /// Frames until `end`.
    void run();
    /// One frame.
    void frame();
    void end() { m_ended = true; }
    bool isEnded() const { return m_ended; }
    /// While stopped, frames only take input.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double frameInterval() const { return m_frameInterval; }
    void setClock(std::shared_ptr<Clock> clock);
    Clock& clock() { return *m_clock; }

    Size frameSize() const { return m_frameSize; }
    /// The design area, always shown whole; the window's size only scales it.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size size);
    Size visibleSize() const { return m_designSize; }
    Vec2 visibleOrigin() const { return {}; }
    bool isHeadless() const { return m_headless; }

    Scheduler& scheduler();
    void setTimeScale(float scale);
    float timeScale() const;
    Renderer& renderer() { return *m_renderer; }

    /// Called with every input, in design points. Returns an id for `removeInputListener`.
    int addInputListener(std::function<void(const InputEvent&)> listener);
    void removeInputListener(int id);
    /// Feeds an input through the same path as the device's, at the next frame.
    void postInput(InputEvent event);
    /// Lets the device's keyboard produce text and compositions, near `area` (design points).
    void startTextInput(Rect area);
    void stopTextInput();

    /// Called once a frame before the actions and timers.
    void addFrameHook(std::function<void()> hook);
    /// Called when the window is minimised and when it is restored.
    void setBackgroundHook(std::function<void()> hook) { m_onBackground = std::move(hook); }
    void setForegroundHook(std::function<void()> hook) { m_onForeground = std::move(hook); }

    /// Draws the running scene and saves the design area, at output resolution, as a PNG file.
    bool screenshot(const std::string& path);

private:
    struct Device;

    Director(const DirectorOptions& options, std::unique_ptr<Device> device);
    void pollDevice();
    void deliver(const InputEvent& event);
    void draw();
    void resize();

    std::unique_ptr<Device> m_device;
    std::unique_ptr<Renderer> m_renderer;
    std::shared_ptr<Clock> m_clock;
    ScenePtr m_running;
    std::vector<ScenePtr> m_leaving;
    Size m_frameSize;
    Size m_designSize;
    bool m_headless = false;
    bool m_ended = false;
    bool m_animating = true;
    bool m_minimised = false;
    double m_frameInterval;
    double m_lastFrame = -1;
    std::vector<std::pair<int, std::function<void(const InputEvent&)>>> m_listeners;
    int m_nextListener = 1;
    std::vector<InputEvent> m_posted;
    /// A deque, so that a hook may add another while it runs.
    std::deque<std::function<void()>> m_frameHooks;
    std::function<void()> m_onBackground;
    std::function<void()> m_onForeground;
    /// What the last frame drew, in output pixels.
    std::vector<raster::Box> m_changed;
};

} // namespace zelt
