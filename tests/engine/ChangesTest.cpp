/*
 * Runs scenes under a virtual clock while the renderer compares its own frames, then checks that
 * no frame mismatched and that few enough pixels were touched. The fixture gives each test a fresh
 * headless director and an empty scene; a test fills the scene, steps it with frames() and reads
 * the renderer's counters. pixelsDrawn() can fall back to zero after busy frames, so it is no
 * running total and has to be read right after the frames it measures. Two tests build one scene
 * twice, with middles at opacity 255 and then 254, so that opacity alone explains the difference.
 */
#include "Headless.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace zelt {
namespace {

/// A frame drawn from its changes must be the frame drawn whole, at every size the game is shown at: the renderer
/// draws each frame whole aside and compares (`setCheckChanges`).
class Changes : public ::testing::TestWithParam<Size> {
protected:
    // The check is switched on before the scene runs, so that the first frame is compared as well.
    // If the director cannot be made, ASSERT_TRUE leaves SetUp and googletest skips the test body,
    // so the tests use director without looking for null.
    void SetUp() override
    {
        DirectorOptions options;
        options.frameSize = GetParam();
        options.headless = true;
        options.clock = clock;
        options.frameInterval = 1.0 / 30;
        director = Director::create(options);
        ASSERT_TRUE(director);
        // Nodes are placed in this 640 x 960 space whatever the frame's size, while the pixel
        // limits below are worked out from GetParam(), the frame itself. The two have the same
        // size only in the first of the sizes listed at the end.
        director->setDesignSize({640, 960});
        director->renderer().setCheckChanges(true);
        scene = Scene::create();
        director->runScene(scene);
    }

    void TearDown() override
    {
        // The dispatcher and the texture cache are shared objects that outlive the fixture, so a
        // touch or texture left in them would carry over into the next test.
        TouchDispatcher::shared().cancelAll();
        scene.reset();
        director.reset();
        TextureCache::shared().removeAll();
    }

    // The clock moves one interval before each frame and by nothing else here, so 30 calls are one
    // second of game time however long the drawing takes.
    void frames(int count)
    {
        for (int k = 0; k < count; ++k) {
            clock->advance(director->frameInterval());
            director->frame();
        }
    }

    /// Pixels of every colour and opacity.
    static TexturePtr speckled(int w, int h, unsigned seed, bool opaque)
    {
        // A given seed yields the same bytes in each run, so a failure can be repeated.
        std::mt19937 random(seed);
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (size_t at = 0; at < rgba.size(); ++at)
            rgba[at] = static_cast<uint8_t>(random());
        // Alpha is every fourth byte, starting at 3. With opaque false the loop ends at once and
        // the random alphas stay.
        for (size_t at = 3; opaque && at < rgba.size(); at += 4)
            rgba[at] = 255;
        return Texture::fromPixels(w, h, rgba.data(), "speckled");
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::unique_ptr<Director> director;
    ScenePtr scene;
};

TEST_P(Changes, EveryKindOfChangeDrawsTheWholeFrame)
{
    // A backdrop, a panel and a dim over part of it.
    auto backdrop = Sprite::createWithTexture(speckled(64, 96, 1, true));
    backdrop->setAnchorPoint({0, 0});
    // 64 x 96 at ten times is 640 x 960, and the anchor in the corner makes it cover the design
    // space exactly.
    backdrop->setScale(10);
    scene->addChild(backdrop, -10);
    scene->addChild(ColorLayer::create({43, 49, 84, 200}, Size{500, 300}));

    // Fights: pictures that move, turn, grow, fade, flip, blink, change colour and picture.
    std::vector<std::shared_ptr<Sprite>> fighters;
    for (int k = 0; k < 8; ++k) {
        auto fighter = Sprite::createWithTexture(speckled(40, 52, 10 + k, k % 2 == 0));
        // Fractions put the pictures off whole design units, where their edges are harder to round
        // alike in a partial and a whole draw.
        fighter->setPosition(80.5f + 60 * k, 400.25f);
        // Z-orders 0, 1 and 2 take turns, so neighbours in the row lie in different layers.
        scene->addChild(fighter, k % 3);
        fighters.push_back(fighter);
    }
    fighters[0]->runAction(repeatForever(moveBy(0.4f, {13.3f, 7.1f})));
    fighters[1]->runAction(repeatForever(rotateBy(0.9f, 180)));
    fighters[2]->runAction(repeatForever(sequence(scaleTo(0.3f, 1.7f), scaleTo(0.3f, 0.6f))));
    fighters[3]->runAction(repeatForever(sequence(fadeTo(0.2f, 40), fadeTo(0.2f, 255))));
    fighters[4]->runAction(repeatForever(sequence(tintTo(0.3f, {255, 0, 0}), tintTo(0.3f, {255, 255, 255}))));
    fighters[5]->runAction(repeatForever(sequence(hide(), delay(0.1f), show(), delay(0.1f))));
    fighters[6]->runAction(repeatForever(rotateTo(0.5f, 180)));
    fighters[6]->setFlippedX(true);
    // The two pictures differ in size, 30 x 30 and 44 x 20, so the swap also changes the box to
    // redraw. The callbacks hold the local vector by reference; the actions are stopped below,
    // before it goes out of scope, since the scene lives on until TearDown.
    fighters[7]->runAction(
        repeatForever(sequence(call([&] { fighters[7]->setTexture(speckled(30, 30, 99, false)); }), delay(0.2f),
                               call([&] { fighters[7]->setTexture(speckled(44, 20, 98, true)); }), delay(0.2f))));

    // Nodes removed and added inside callbacks, and z-orders changed.
    auto spark = ColorLayer::create({233, 196, 106, 255}, Size{30, 30});
    spark->setPosition(300, 600);
    scene->addChild(spark, 5);
    // The removal at 0.3 s and the addition at 0.5 s both fall within the first 20 frames, which
    // last 0.67 s.
    spark->runAction(sequence(delay(0.3f), removeSelf()));
    scene->runAction(sequence(delay(0.5f), call([&] {
                                  auto late = ColorLayer::create({244, 236, 216, 128}, Size{70, 40});
                                  late->setPosition(120, 700);
                                  scene->addChild(late, 4);
                                  fighters[2]->setLocalZOrder(9);
                              })));

    // A label whose text changes.
    auto count = Label::create("0", "Lato-Bold", 30);
    count->setPosition(320, 880);
    scene->addChild(count, 6);
    int tick = 0;
    // The text gains digits as it goes: "37" on the first call, "111" on the third. The 72 frames
    // up to the check on tick last 2.4 s, room for about 16 calls, so asking for more than 5
    // leaves slack.
    count->schedule(
        "count", [&](float) { count->setString(std::to_string(++tick * 37)); }, 0.15f);

    // A menu tapped, and a list inside a clip scrolled by a finger.
    int tapped = 0;
    auto item = MenuItem::create([&](MenuItem&) { ++tapped; });
    item->setContentSize({120, 60});
    item->addChild(ColorLayer::create({24, 28, 51, 255}, Size{120, 60}));
    auto menu = Menu::create({item});
    menu->setPosition(500, 120);
    scene->addChild(menu, 3);
    auto list = Node::create();
    // Rows 40 apart and 38 high leave gaps of 2, and 20 of them make the 800 of the content size.
    // The view is 300 high, so there are 500 to scroll through.
    for (int row = 0; row < 20; ++row) {
        auto strip = ColorLayer::create({uint8_t(30 + 10 * row), 60, 120, 255}, Size{200, 38});
        strip->setPosition(0, 40.0f * row);
        list->addChild(strip);
    }
    list->setContentSize({200, 800});
    auto scroll = ScrollView::create({200, 300}, list);
    scroll->setPosition(30.5f, 30.5f);
    scene->addChild(scroll, 2);
    auto clip = ClipNode::create({150, 90});
    clip->setPosition(400, 250);
    auto inside = ColorLayer::create({200, 60, 60, 255}, Size{60, 60});
    // The square is 60 wide and travels 120 across and 40 up, so its far corner would reach (180,
    // 100), past both the right and the top edge of the 150 x 90 clip.
    inside->runAction(repeatForever(sequence(moveBy(0.5f, {120, 40}), moveBy(0.5f, {-120, -40}))));
    clip->addChild(inside);
    scene->addChild(clip, 2);

    frames(20);
    // The menu's position plus half the item's size: 500 + 120 / 2 and 120 + 60 / 2.
    const Vec2 tap{560, 150};
    TouchDispatcher::shared().began(0, tap);
    frames(2);
    TouchDispatcher::shared().ended(0, tap);
    frames(2);
    const Vec2 from{130, 100};
    TouchDispatcher::shared().began(0, from);
    // The finger climbs 200 in eight steps with a frame after each, so the list is drawn at places
    // in between and not just at the end.
    for (int k = 1; k <= 8; ++k) {
        TouchDispatcher::shared().moved(0, from + Vec2{0, 25.0f * float(k)});
        frames(1);
    }
    TouchDispatcher::shared().ended(0, from + Vec2{0, 200});
    frames(40);
    EXPECT_EQ(tapped, 1);
    EXPECT_GT(tick, 5);
    EXPECT_EQ(director->renderer().mismatchedFrames(), 0);

    // Everything stopped: the next frames draw nothing.
    scene->removeChild(clip.get());
    for (const auto& fighter : fighters)
        fighter->stopAllActions();
    count->unschedule("count");
    // Taking the clip away changes the picture once more. These two frames draw that, so that the
    // three after them have nothing left to do.
    frames(2);
    const uint64_t drawnBefore = director->renderer().pixelsDrawn();
    frames(3);
    EXPECT_EQ(director->renderer().pixelsDrawn(), 0U) << "after " << drawnBefore << " pixels";

    // One label changing draws about its own tiles, not the frame.
    count->setString("12345");
    frames(1);
    const uint64_t frameArea = uint64_t(GetParam().width * GetParam().height);
    EXPECT_GT(director->renderer().pixelsDrawn(), 0U);
    EXPECT_LT(director->renderer().pixelsDrawn(), frameArea / 10);
    EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
}

TEST_P(Changes, AWholePictureOverTheFrameLeavesWhatItCoversUndrawn)
{
    for (int k = 0; k < 20; ++k) {
        // Twenty layers of 300 x 300 come to 1,800,000 design units of area, almost three times
        // the 614,400 of the design space, so drawing them all would break the limit below.
        auto under = ColorLayer::create({uint8_t(10 * k), 80, 160, 128}, Size{300, 300});
        under->setPosition(10.0f * k, 20.0f * k);
        scene->addChild(under);
    }
    // The cover has the same z-order as the layers, so it lies over them only because it is added
    // later. It must also be opaque, or what is under it would have to be drawn.
    auto cover = Sprite::createWithTexture(speckled(64, 96, 3, true));
    cover->setAnchorPoint({0, 0});
    cover->setScale(10);
    scene->addChild(cover);
    auto top = ColorLayer::create({255, 255, 255, 100}, Size{20, 20});
    scene->addChild(top);
    frames(1);
    const uint64_t frameArea = uint64_t(GetParam().width * GetParam().height);
    // The 2000 leaves room for the small layer on top, which is 400 pixels at 640 x 960.
    EXPECT_LT(director->renderer().pixelsDrawn(), frameArea + 2000) << "the layers under the picture are skipped";
    EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
}

TEST_P(Changes, WhatTheOpaqueMiddleOfARoundPictureHidesIsNotDrawn)
{
    // Discs fading out to clear corners over a layer that changes every frame; the pixels drawn in a frame, with
    // the middle of the discs opaque or all but.
    const auto drawnOver = [&](uint8_t middle) {
        constexpr int side = 90;
        std::vector<uint8_t> rgba(size_t(side) * side * 4);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // The added half measures from pixel centres: columns 44 and 45 lie at -0.5 and
                // 0.5, so the disc is symmetrical.
                const float d = std::hypot(float(x) - side / 2.0f + 0.5f, float(y) - side / 2.0f + 0.5f);
                uint8_t* p = &rgba[(size_t(y) * side + size_t(x)) * 4];
                p[0] = uint8_t(x * 2), p[1] = uint8_t(y * 2), p[2] = 90;
                // Beyond 38 the opacity falls to nothing over 7 pixels: at d = 41.5 it is 255 *
                // 3.5 / 7, cut to 127.
                p[3] = d < 38 ? middle : d < 45 ? uint8_t(255 * (45 - d) / 7) : 0;
            }
        }
        scene = Scene::create();
        director->runScene(scene);
        auto under = ColorLayer::create({200, 40, 40, 255}, Size{400, 300});
        under->setPosition(100, 100);
        under->runAction(repeatForever(sequence(tintTo(0.2f, {20, 200, 40}), tintTo(0.2f, {200, 40, 40}))));
        scene->addChild(under);
        // At many scales and places, so that the edges of their opaque middles fall everywhere in the tiles.
        for (int k = 0; k < 12; ++k) {
            auto disc = Sprite::createWithTexture(Texture::fromPixels(side, side, rgba.data(), "disc"));
            // k / 6 is a whole-number division that picks the row: k = 7 is the second disc of the
            // second row, at (194.0, 273.6).
            disc->setPosition(140.3f + 53.7f * float(k % 6), 160.6f + 91.3f * float(k / 6) + 3.1f * float(k));
            disc->setScale(0.8f + 0.09f * float(k));
            disc->setFlippedX(k % 2 == 1);
            disc->setFlippedY(k % 3 == 2);
            scene->addChild(disc);
        }
        frames(12);
        return director->renderer().pixelsDrawn();
    };
    // 254 looks almost the same as 255 but is not opaque, so the layer beneath still has to be
    // drawn.
    const uint64_t hidden = drawnOver(255), seen = drawnOver(254);
    EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
    EXPECT_LT(hidden, seen * 9 / 10) << "the layer is drawn only where the discs let it show";
}

TEST_P(Changes, AGlowPulsingUnderAnOpaqueDiscLeavesTheTilesTheDiscCovers)
{
    // Round pictures, blank beyond their circle: glows pulsing under discs, at several scales and mirrored; the
    // pixels a frame redraws, with the discs' middles opaque or all but. The tiles are large against the discs, so
    // the opaque middle of each disc holds only a few whole tiles.
    const auto round = [](int side, float radius, uint8_t middle, uint8_t blue) {
        std::vector<uint8_t> rgba(size_t(side) * side * 4);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float d = std::hypot(float(x) - side / 2.0f + 0.5f, float(y) - side / 2.0f + 0.5f);
                uint8_t* p = &rgba[(size_t(y) * side + size_t(x)) * 4];
                p[0] = uint8_t(x * 2), p[1] = uint8_t(y * 2), p[2] = blue;
                // The rim fades over the last 4 pixels: with a radius of 60, d = 58 gives 255 * 2
                // / 4, cut to 127.
                p[3] = d < radius - 4 ? middle : d < radius ? uint8_t(255 * (radius - d) / 4) : 0;
            }
        }
        return Texture::fromPixels(side, side, rgba.data(), "round");
    };
    const auto changedOver = [&](uint8_t middle) {
        scene = Scene::create();
        director->runScene(scene);
        auto under = ColorLayer::create({30, 40, 90, 255}, Size{640, 960});
        scene->addChild(under);
        const TexturePtr glow = round(120, 60, 255, 40), disc = round(100, 50, middle, 200);
        for (int k = 0; k < 6; ++k) {
            const Vec2 at{110.4f + 190.3f * float(k % 3), 220.7f + 260.2f * float(k / 3)};
            const float scale = 0.75f + 0.1f * float(k);
            auto halo = Sprite::createWithTexture(glow);
            halo->setPosition(at.x, at.y);
            // Dividing by each picture's side makes the glow 100 * scale across and the disc below
            // 83 * scale, so a ring of glow 8.5 * scale wide shows round each disc.
            halo->setScale(scale * 100 / 120);
            halo->setFlippedX(k % 2 == 1);
            halo->runAction(repeatForever(sequence(fadeTo(0.5f, 0), fadeTo(0.5f, 255))));
            scene->addChild(halo);
            auto top = Sprite::createWithTexture(disc);
            top->setPosition(at.x, at.y);
            top->setScale(scale * 83 / 100);
            top->setFlippedY(k % 3 == 2);
            scene->addChild(top);
        }
        // Keeps the first drawing of the new scene out of the maximum taken below.
        frames(20);
        // The most a frame redraws: a frame may fall where no opacity moves a step.
        uint64_t changed = 0;
        for (int k = 0; k < 10; ++k) {
            frames(1);
            changed = std::max(changed, director->renderer().pixelsChanged());
        }
        return changed;
    };
    const uint64_t hidden = changedOver(255), seen = changedOver(254);
    EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
    EXPECT_GT(hidden, 0U);
    EXPECT_LT(hidden, seen * 19 / 20) << "the tiles inside the discs stay as they are";
}

TEST_P(Changes, AFadingPictureRedrawsItsOwnBoxAndTradedPlacesAreRedrawn)
{
    scene->addChild(ColorLayer::create({30, 40, 90, 255}, Size{640, 960}));
    auto glow = Sprite::createWithTexture(speckled(37, 29, 5, false));
    glow->setPosition(203.3f, 411.7f);
    glow->runAction(repeatForever(sequence(fadeTo(0.5f, 0), fadeTo(0.5f, 255))));
    scene->addChild(glow);
    const TexturePtr picture = speckled(20, 20, 7, false);
    auto a = Sprite::createWithTexture(picture);
    a->setPosition(500, 100);
    scene->addChild(a);
    auto b = Sprite::createWithTexture(speckled(20, 20, 8, false));
    // Five units from the other picture in both directions, so the two 20 x 20 pictures overlap
    // and their order can be seen.
    b->setPosition(505, 105);
    scene->addChild(b);
    frames(20);
    uint64_t most = 0;
    // Taken while only the glow changes; the z-orders are touched after this.
    for (int k = 0; k < 10; ++k) {
        frames(1);
        most = std::max(most, director->renderer().pixelsChanged());
    }
    // The picture's pixels, each edge a pixel out: less than the tiles about it.
    const float scale = director->renderer().pixelScale();
    EXPECT_GT(most, 0U);
    // At a scale of 1 this is 39 * 31 = 1209 pixels.
    EXPECT_LE(most, uint64_t(std::ceil(37 * scale + 2) * std::ceil(29 * scale + 2)));

    // The same commands in another order, and a command drawn twice over: what changed is still drawn again.
    a->setLocalZOrder(1);
    frames(2);
    // Same texture and place as the first picture, but at z-order 0, so from the bottom the order
    // is b, twin, a. Raising b to 2 then makes it twin, a, b.
    auto twin = Sprite::createWithTexture(picture);
    twin->setPosition(500, 100);
    scene->addChild(twin);
    frames(2);
    b->setLocalZOrder(2);
    frames(2);
    EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
}

TEST_P(Changes, TheOutlinesShowTheTilesThatChangedAndGoWhenSwitchedOff)
{
    scene->addChild(ColorLayer::create({30, 40, 90, 255}, Size{640, 960}));
    auto glow = Sprite::createWithTexture(speckled(20, 20, 5, false));
    glow->setPosition(100, 100);
    glow->runAction(repeatForever(sequence(fadeTo(0.5f, 0), fadeTo(0.5f, 255))));
    scene->addChild(glow);
    const int w = int(GetParam().width), h = int(GetParam().height);
    const auto outlinedPixels = [&] {
        const std::vector<uint8_t> rgba = director->renderer().readPixels(Rect(0, 0, float(w), float(h)));
        int pink = 0;
        // Counts only the exact outline colour, which the blue backdrop does not have.
        for (size_t at = 0; at + 3 < rgba.size(); at += 4)
            pink += rgba[at] == 255 && rgba[at + 1] == 0 && rgba[at + 2] == 200;
        return pink;
    };
    director->renderer().setOutlineChanges(true);
    frames(1);
    EXPECT_GT(outlinedPixels(), w * h / 10) << "a frame drawn whole outlines every tile";
    // The outlines of the first, whole frame must be gone by now, or the count would stay above
    // the limit.
    frames(3);
    const int outlined = outlinedPixels();
    EXPECT_GT(outlined, 0);
    EXPECT_LT(outlined, w * h / 50) << "only the tiles about the fading picture";
    EXPECT_LT(director->renderer().pixelsChanged(), uint64_t(w * h / 10));
    director->renderer().setOutlineChanges(false);
    // One frame has to wipe the outlines left on the screen, even where nothing in the scene
    // changed.
    frames(1);
    EXPECT_EQ(outlinedPixels(), 0);
    EXPECT_EQ(director->renderer().mismatchedFrames(), 0);
}

// 768 x 1024 is 1.2 times the design's width but only about 1.07 times its height, so there the
// proportions differ too.
INSTANTIATE_TEST_SUITE_P(Sizes, Changes, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores; without
                             // the casts a float would bring in a decimal point.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

} // namespace
} // namespace zelt
