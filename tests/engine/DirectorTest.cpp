/*
 * Drives the director frame by frame on the fixture's virtual clock and checks what has happened
 * after each call. Scene changes, timers and posted input can so be pinned to the frame that
 * handles them. Times can be worked out by hand, since the clock is moved by the frames' own
 * sleeping and by the test.
 */
#include "Headless.h"

#include "engine/ColorLayer.h"

#include <fstream>
#include <iterator>

namespace zelt {
namespace {

using Directing = testing::Headless;

TEST_F(Directing, EntersANewSceneAtOnceAndDropsTheOldOneAtTheNextFrame)
{
    auto first = Scene::create();
    director->runScene(first);
    EXPECT_TRUE(first->isRunning());

    auto second = Scene::create();
    // Switching from inside the old scene's own timer.
    first->scheduleOnce(
        "switch", [&](float) { director->runScene(second); }, 0);
    // With the test's own pointer dropped, the weak one tells whether the engine still holds the
    // scene, which it must while that scene's timer is running.
    const std::weak_ptr<Scene> old = first;
    first.reset();
    director->frame();
    EXPECT_TRUE(second->isRunning()) << "entered at once";
    ASSERT_FALSE(old.expired()) << "kept until the next frame";
    EXPECT_FALSE(old.lock()->isRunning());
    director->frame();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(director->runningScene(), second);
}

TEST_F(Directing, StepsTimeByTheClockAndSleepsToTheFrameCap)
{
    auto scene = Scene::create();
    director->runScene(scene);
    std::vector<float> steps;
    scene->schedule("watch", [&](float dt) { steps.push_back(dt); });
    director->frame();
    director->frame();
    EXPECT_NEAR(clock->now(), 0.2, 1e-9) << "each frame sleeps to the next";
    // Frame two began at 0.1 and frame three begins at 0.2 + 0.25 = 0.45, so the step is 0.35,
    // doubled by the time scale to 0.7.
    clock->advance(0.25);
    director->setTimeScale(2);
    director->frame();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[1], 0.1f, 1e-5);
    EXPECT_NEAR(steps[2], 0.7f, 1e-5) << "the late frame, twice as fast";

    director->stopAnimation();
    director->frame();
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(Directing, DeliversPostedInputAtTheNextFrame)
{
    std::vector<InputEvent::Kind> seen;
    // Captured by reference and filled in below, so the first listener sees the real id when the
    // event arrives.
    int second = 0;
    const int first = director->addInputListener([&](const InputEvent& e) {
        seen.push_back(e.kind);
        director->removeInputListener(second);
    });
    second = director->addInputListener([&](const InputEvent&) { ADD_FAILURE() << "removed before its turn"; });
    director->postInput({.kind = InputEvent::Kind::PointerDown, .point = {3, 4}});
    EXPECT_TRUE(seen.empty());
    director->frame();
    EXPECT_EQ(seen, std::vector<InputEvent::Kind>{InputEvent::Kind::PointerDown});
    director->removeInputListener(first);
}

TEST_F(Directing, SavesAScreenshotAsPng)
{
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create({10, 200, 30, 255}));
    director->runScene(scene);
    const std::string file = path("shot.png");
    ASSERT_TRUE(director->screenshot(file));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A PNG begins with one non-text byte followed by these three letters.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    const auto shot = Texture::fromBytes(bytes, "shot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), (Size{64, 48}));
    EXPECT_FALSE(director->screenshot(path("no/such/folder/shot.png")));
}

TEST_F(Directing, AllowsOnlyOneDirector)
{
    DirectorOptions options;
    options.headless = true;
    // The fixture already holds the one director.
    EXPECT_FALSE(Director::create(options));
}

} // namespace
} // namespace zelt
