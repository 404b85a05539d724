/*
 * Pushes mouse, text and key events into SDL's queue and lets the director's frame deliver them to
 * a menu and an edit box. The fixture opens the window, turns design points into window points and
 * runs one frame after each gesture, so a test can check the result straight after the call.
 */
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace zelt {
namespace {

/// A real window, on the display-less video driver, fed through SDL's own event queue.
class WindowInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These have to be in place before the director is created, since SDL reads them when it
        // starts its video.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Without a GL library the window draws through SDL's software framebuffer, and leaves nothing behind.
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        DirectorOptions options;
        options.frameSize = {320, 240};
        options.windowSize = {320, 240};
        options.clock = std::make_shared<VirtualClock>();
        director = Director::create(options);
        // A skip here still runs TearDown, which therefore has to cope with an empty director and
        // scene.
        if (!director)
            GTEST_SKIP() << "no offscreen video driver";
        scene = Scene::create();
        director->runScene(scene);
    }

    void TearDown() override
    {
        TouchDispatcher::shared().cancelAll();
        // The scene goes while its director still exists, and the variables are unset only after
        // both.
        scene.reset();
        director.reset();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_VIDEO_EGL_DRIVER", "SDL_RENDER_DRIVER"})
            unsetenv(name);
    }

    /// Where a design point lies in the window, as the mouse reports it.
    SDL_Point windowPoint(Vec2 design)
    {
        // Design y grows upwards and window y downwards. With the viewport at the origin, scale 1
        // and a design height of 240, {80, 60} becomes {80, 180}.
        const Rect view = director->renderer().viewport();
        const float scale = director->renderer().pixelScale();
        return {int(view.minX() + design.x * scale),
                int(view.minY() + (director->designSize().height - design.y) * scale)};
    }

    void click(Vec2 at)
    {
        const SDL_Point p = windowPoint(at);
        // Both events are queued before the frame runs, so press and release arrive in the same
        // frame.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = p.x;
            e.button.y = p.y;
            SDL_PushEvent(&e);
        }
        director->frame();
    }

    void type(const char* text)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The zeroed event supplies the terminator that strncpy leaves out when it fills its
        // limit; longer text is cut.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
        director->frame();
    }

    void press(SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        director->frame();
    }

    std::unique_ptr<Director> director;
    std::shared_ptr<Scene> scene;
};

TEST_F(WindowInput, TheMouseTapsMenusAndTheKeyboardTypesIntoTheBoxItOpened)
{
    int taps = 0;
    auto button = MenuItem::create([&](MenuItem&) { ++taps; });
    button->setContentSize({60, 30});
    button->setPosition(80, 60);
    scene->addChild(Menu::create({button}));
    auto box = EditBox::create({120, 30});
    box->setPosition(200, 180);
    box->setMaxLength(5);
    scene->addChild(box);

    click({80, 60});
    click({10, 230});
    EXPECT_EQ(taps, 1);

    click({200, 180});
    ASSERT_TRUE(box->isEditing());
    // Five characters fill the box, so "!" is refused. Backspace leaves "Rowa", "e" makes "Rowae",
    // and return ends the editing.
    type("Rowan");
    type("!");
    press(SDLK_BACKSPACE);
    type("e");
    press(SDLK_RETURN);
    EXPECT_EQ(box->text(), "Rowae");
    EXPECT_FALSE(box->isEditing());
}

} // namespace
} // namespace zelt
