#pragma once

#include "engine/Headless.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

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

} // namespace zelt::testing
