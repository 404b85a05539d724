/*
 * Builds a complete game environment for each UI test without a real display, and takes it down
 * again afterwards. SetUp writes the exclusion table to a temporary folder, then starts the
 * director, scenes, tables, events and screen registry in that order before entering the start
 * scene. Time comes from a virtual clock that moves only when a test asks for frames, so
 * animations run at a fixed pace. Several engine services are shared across the process, so
 * TearDown must empty or restore them to keep tests independent.
 */
#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TempFolder.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "ui/Pictures.h"
#include "ui/SceneManger.h"
#include "ui/Screen.h"
#include "ui/UISystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zelt::testing {

/// The exclusion rows the tests play with: 0 replaces 0 and hides 1, 2 keeps its own, 3 is refused while 4 is
/// shown.
inline constexpr std::string_view MUTEX_TABLE = "group\tg0\tg1\tg2\tg3\tg4\tg5\tg6\tg7\tg8\tg9\n"
                                                "INT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\n"
                                                "0\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\n"
                                                "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                                                "2\t0\t0\t-1\t0\t0\t0\t0\t0\t0\t0\n"
                                                "3\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\n"
                                                "4\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                                                "6\t0\t0\t0\t0\t0\t0\t-1\t0\t0\t0\n";

/// A headless game frame with the event bus, the tables, the scene manager and a registry of `screens()`, in the
/// start-up scene.
class UiStage : public ::testing::Test {
protected:
    explicit UiStage(Size frame = {640, 960}) : m_frame(frame) {}

    // Called from SetUp rather than the constructor, so a derived fixture's override is in effect.
    // The default registers no screens.
    virtual ScreenList screens() { return {}; }

    void SetUp() override
    {
        m_savedPaths = Files::shared().searchPaths();
        // Rows are the arriving group and columns the shown one. Row 0 has 2 under g1, so 0 hides
        // 1; row 3 has 1 under g4, so 3 is refused. On the diagonal, 0 replaces the group's own
        // screen and -1 keeps it.
        folder.write("UIMutexTable.tab", MUTEX_TABLE);
        // The temporary folder becomes the only search path, so the tables must be started after
        // this line and find just the file written above.
        Files::shared().setSearchPaths({folder.path()});
        DirectorOptions options;
        options.frameSize = m_frame;
        options.headless = true;
        // The director shares this clock object, so advancing it in frames() is what moves game
        // time.
        options.clock = clock;
        options.frameInterval = 0.1;
        director = Director::create(options);
        ASSERT_TRUE(director);
        scenes = std::make_unique<SceneManger>();
        scenes->Initial(640, 960);
        tables = std::make_unique<DataBaseSystem>(Files::shared());
        tables->Initial();
        events = std::make_unique<EventSystem>();
        events->Initial();
        registry = std::make_unique<UISystem>();
        registry->Initial(screens());
        scenes->EnterScene(SceneManger::SCENE_START);
        for (const char* name : {Picture::ButtonNormal, Picture::ButtonPressed})
            addPicture(name, {200, 76});
        addPicture(Picture::DialogPanel, {480, 360});
        addPicture(Picture::TipBackground, {400, 90});
        addPicture(Picture::Connecting, {120, 120});
    }

    /// A plain picture of `size` pixels in the picture cache, as if published.
    static void addPicture(const std::string& name, Size size)
    {
        const auto w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        // Four bytes per pixel, so a 200x76 button needs 60,800 bytes.
        const std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 200);
        TextureCache::shared().add(name, Texture::fromPixels(w, h, rgba.data(), name));
    }

    // Touches are cancelled first, while the nodes they refer to still exist. The registry goes
    // before the events and scenes its screens work with, and the shared caches are emptied once
    // the scenes are gone.
    void TearDown() override
    {
        TouchDispatcher::shared().cancelAll();
        registry->Release();
        registry.reset();
        events->Release();
        events.reset();
        tables.reset();
        director.reset();
        scenes->Release();
        scenes.reset();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        BitmapLabel::forgetFonts();
        // The scheduler outlives the test, so a changed time scale would carry over into the next
        // one.
        Scheduler::shared().setTimeScale(1);
        Files::shared().setSearchPaths(m_savedPaths);
    }

    // Each step advances the clock by one interval of 0.1 s before running the frame, so
    // frames(30) plays three seconds of game time without waiting.
    void frames(int count)
    {
        for (int k = 0; k < count; ++k) {
            clock->advance(director->frameInterval());
            director->frame();
        }
    }

    /// Delivers the event now.
    void raise(GAME_EVENT_ID id, std::vector<std::string> arguments = {})
    {
        events->PushEventAndProcessNow(id, arguments);
    }

    // The registry keeps ownership of the returned screen. An index past the registered list
    // throws instead of reading beyond it.
    UI* screen(size_t index) const { return registry->screens().at(index).get(); }

    // Press and release at one point with the same finger id and no move between, so it never
    // counts as a drag.
    static void tap(Vec2 at)
    {
        TouchDispatcher::shared().began(0, at);
        TouchDispatcher::shared().ended(0, at);
    }

    TempFolder folder;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::unique_ptr<Director> director;
    std::unique_ptr<SceneManger> scenes;
    std::unique_ptr<DataBaseSystem> tables;
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<UISystem> registry;

private:
    Size m_frame;
    std::vector<std::filesystem::path> m_savedPaths;
};

} // namespace zelt::testing
