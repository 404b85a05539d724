#pragma once

#include "engine/ColorLayer.h"
#include "engine/Headless.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <cstdlib>
#include <string>

namespace zelt::testing {

/// A running scene of the headless director, with finger gestures in world points.
class WidgetStage : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        scene = Scene::create();
        director->runScene(scene);
    }

    void TearDown() override
    {
        touches().cancelAll();
        touches().clearFilter();
        scene.reset();
        Headless::TearDown();
    }

    static TouchDispatcher& touches() { return TouchDispatcher::shared(); }

    void tap(Vec2 at)
    {
        touches().began(0, at);
        touches().ended(0, at);
    }

    /// Presses at `from`, moves in `steps` equal moves to `to`, one frame apart, and lifts there.
    void drag(Vec2 from, Vec2 to, int steps = 4)
    {
        touches().began(0, from);
        for (int k = 1; k <= steps; ++k) {
            touches().moved(0, from + (to - from) * (float(k) / float(steps)));
            frames(1);
        }
        touches().ended(0, to);
    }

    /// Runs `count` frames of the director's interval.
    void frames(int count)
    {
        for (int k = 0; k < count; ++k) {
            clock->advance(director->frameInterval());
            director->frame();
        }
    }

    std::shared_ptr<Scene> scene;
};

/// A 320 x 240 design on a night-blue ground, drawn into 640 x 480 pixels so that text is rastered at twice its
/// size.
class DrawingStage : public WidgetStage {
protected:
    const Color4B ground{43, 49, 84, 255};

    void SetUp() override
    {
        Headless::SetUp();
        director.reset();
        DirectorOptions options;
        options.frameSize = {640, 480};
        options.headless = true;
        options.clock = clock;
        director = Director::create(options);
        ASSERT_TRUE(director);
        director->setDesignSize({320, 240});
        scene = Scene::create();
        scene->addChild(ColorLayer::create(ground));
        director->runScene(scene);
    }

    /// Saves the frame where ZELT_SHOTS names a folder, for a person to look at.
    void keep(const std::string& name)
    {
        if (const char* folder = std::getenv("ZELT_SHOTS"))
            director->screenshot(std::string(folder) + "/" + name);
    }

    /// Output pixels in the design rectangle `area` that differ from the ground.
    int inkIn(const Rect& area)
    {
        const float scale = director->renderer().pixelScale();
        const Rect pixels(area.minX() * scale, (240 - area.maxY()) * scale, area.size.width * scale,
                          area.size.height * scale);
        const auto bytes = director->renderer().readPixels(pixels);
        int ink = 0;
        for (std::size_t k = 0; k + 3 < bytes.size(); k += 4)
            ink += bytes[k] != ground.r || bytes[k + 1] != ground.g || bytes[k + 2] != ground.b;
        return ink;
    }
};

} // namespace zelt::testing
