// Ten thousand seeded random touches on the whole game, from the main page: taps, drags and touches that are
// cancelled, anywhere in the window, with frames between them. The run must end without a crash or a sanitizer
// report, and still answer.
#include "HeadlessGame.h"

#include <random>

namespace zelt {
namespace {

constexpr int TOUCHES = 10000;
constexpr unsigned SEED = 20261229;

TEST(RandomTouches, TenThousandSeededTouchesLeaveTheGameStanding)
{
    testing::HeadlessGame game({640, 960});
    game.raise(GAME_EVENT_MAINPAGE_SHOW);
    game.frames(2);
    std::mt19937 random(SEED);
    const Size window = game.director->visibleSize();
    std::uniform_real_distribution<float> x(0, window.width), y(0, window.height);
    std::uniform_int_distribution<int> kind(0, 9);
    TouchDispatcher& touches = TouchDispatcher::shared();
    for (int touch = 0; touch < TOUCHES; ++touch) {
        const Vec2 from{x(random), y(random)};
        touches.began(0, from);
        switch (kind(random)) {
        case 0: // a drag
            touches.moved(0, {x(random), y(random)});
            touches.ended(0, {x(random), y(random)});
            break;
        case 1: touches.cancelled(0); break;
        default: touches.ended(0, from);
        }
        if (touch % 8 == 0)
            game.frames(1);
    }
    game.frames(10);
    // Whatever the touches opened, the registry still shows screens and the main page opens again.
    game.hideAll();
    game.raise(GAME_EVENT_MAINPAGE_SHOW);
    game.frames(2);
    EXPECT_TRUE(UISystem::GetSingleton()->isMain());
}

} // namespace
} // namespace zelt
