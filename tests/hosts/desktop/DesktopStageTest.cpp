#include "hosts/desktop/DesktopStage.h"

#include "engine/Director.h"
#include "services/EventSystem.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

TEST(DesktopStage, HoldsTouchesUntilTheGameHasHandledTheEventsBeforeThem)
{
    // A request pushes the event that raises the busy overlay; until the game's tick handles it, a touch would act
    // on what the screen showed before the request.
    DirectorOptions options;
    options.frameSize = {64, 48};
    options.headless = true;
    options.clock = std::make_shared<VirtualClock>();
    const auto director = Director::create(options);
    ASSERT_TRUE(director);
    EventSystem events;
    events.Initial();
    DesktopStage stage(*director);
    EXPECT_EQ(stage.inputHeld(), "");
    events.PushEvent(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    EXPECT_EQ(stage.inputHeld(), "the game has events still to handle (1)");
    events.Tick(30);
    EXPECT_EQ(stage.inputHeld(), "");
}

} // namespace
} // namespace zelt
