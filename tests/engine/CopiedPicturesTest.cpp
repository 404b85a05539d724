#include "Headless.h"

#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"

#include <cstdlib>
#include <random>

namespace zelt {
namespace {

constexpr int frameW = 64, frameH = 48;

/// Pictures drawn scaled or mirrored are sampled by the upright loop in every frame, opaque ones copied without
/// blending; a frame drawn again, from its changes or whole, must look as the first draw did.
class CopiedPictures : public testing::Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        scene->addChild(ColorLayer::create({60, 90, 120, 255}), -10);
        director->runScene(scene);
    }

    /// Pixels of every colour and opacity, opaque ones too, and a few fully clear.
    TexturePtr speckled(int w, int h, bool opaque, unsigned seed = 7)
    {
        std::mt19937 random(seed);
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (size_t at = 0; at < rgba.size(); ++at)
            rgba[at] = static_cast<uint8_t>(random());
        for (size_t at = 3; at < rgba.size(); at += 4) {
            if (opaque || at % 7 == 0)
                rgba[at] = 255;
            else if (at % 11 == 0)
                rgba[at] = 0;
        }
        return Texture::fromPixels(w, h, rgba.data(), "speckled");
    }

    std::vector<uint8_t> frame()
    {
        director->frame();
        return director->renderer().readPixels(Rect(0, 0, frameW, frameH));
    }

    ScenePtr scene = Scene::create();
};

/// The number of channels of `seen` further than `tolerance` from `wanted`.
int differing(const std::vector<uint8_t>& seen, const std::vector<uint8_t>& wanted, int tolerance)
{
    EXPECT_EQ(seen.size(), wanted.size());
    int count = 0;
    for (size_t at = 0; at < std::min(seen.size(), wanted.size()); ++at)
        count += std::abs(int(seen[at]) - int(wanted[at])) > tolerance;
    return count;
}

TEST_F(CopiedPictures, AScaledPictureLooksAsWhenScaledEachFrame)
{
    struct Case {
        const char* what;
        float scaleX, scaleY;
        uint8_t opacity;
        Color3B tint;
        bool opaque;
    };
    const Case cases[] = {
        {"grown by fractions", 2.3f, 1.7f, 255, {255, 255, 255}, false},
        {"shrunk", 0.6f, 0.8f, 255, {255, 255, 255}, false},
        {"half opacity", 1.5f, 1.5f, 128, {255, 255, 255}, false},
        {"tinted", 2, 2, 255, {255, 128, 0}, false},
        {"opaque", 1.3f, 2.1f, 255, {255, 255, 255}, true},
        {"opaque at half opacity", 1.3f, 2.1f, 128, {200, 255, 255}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto backdrop = frame();
        auto sprite = Sprite::createWithTexture(speckled(17, 13, c.opaque));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({5.4f, 6.2f});
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.tint);
        scene->addChild(sprite);
        const auto scaledInPlace = frame();
        const auto copied = frame();
        EXPECT_EQ(copied, frame()) << "the copy is drawn alike each frame";
        // Redrawn frame after frame, it is drawn from a copy at its drawn size after a few: the very same pixels.
        for (int redrawn = 0; redrawn < 5; ++redrawn) {
            director->renderer().invalidate();
            EXPECT_EQ(frame(), copied) << "redrawn " << redrawn + 1 << " times";
        }
        // The copy loops round a blend a little differently from the scaling loops, never more than this.
        EXPECT_EQ(differing(copied, scaledInPlace, 4), 0);
        EXPECT_GT(differing(copied, backdrop, 4), 100) << "the picture is drawn at all";
        sprite->removeFromParent();
    }
}

TEST_F(CopiedPictures, AMirroredPictureIsItsPictureTheOtherWayRound)
{
    auto sprite = Sprite::createWithTexture(speckled(20, 10, false));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({8, 8});
    scene->addChild(sprite);
    const auto plain = frame();
    for (const bool acrossX : {true, false}) {
        SCOPED_TRACE(acrossX ? "left for right" : "top for bottom");
        sprite->setFlippedX(acrossX);
        sprite->setFlippedY(!acrossX);
        frame();
        const auto mirrored = frame();
        int unlike = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) {
                const int from = ((frameH - 8 - 10 + y) * frameW + 8 + x) * 4;
                const int to = acrossX ? ((frameH - 8 - 10 + y) * frameW + 8 + 19 - x) * 4
                                       : ((frameH - 8 - 1 - y) * frameW + 8 + x) * 4;
                for (int channel = 0; channel < 3; ++channel)
                    unlike += std::abs(int(plain[size_t(from + channel)]) - int(mirrored[size_t(to + channel)])) > 4;
            }
        }
        EXPECT_EQ(unlike, 0);
    }
}

TEST_F(CopiedPictures, ACopyMadeInsideAClipLeavesTheClipInForce)
{
    auto clip = ClipNode::create({10, 10});
    clip->setPosition({4, 4});
    scene->addChild(clip);
    auto sprite = Sprite::createWithTexture(speckled(8, 8, true));
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(3);
    clip->addChild(sprite);
    // Drawn after the copy is made, inside the same clip.
    auto after = ColorLayer::create({255, 0, 0, 255}, Size{40, 40});
    clip->addChild(after);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        const auto pixels = frame();
        const auto red = [&](int x, int y) {
            const size_t at = size_t((frameH - 1 - y) * frameW + x) * 4;
            return pixels[at] == 255 && pixels[at + 1] == 0 && pixels[at + 2] == 0;
        };
        EXPECT_TRUE(red(5, 5));
        EXPECT_FALSE(red(15, 5)) << "right of the clip";
        EXPECT_FALSE(red(5, 15)) << "above the clip";
    }
}

TEST_F(CopiedPictures, AnotherPictureAtTheSameSizeIsNotTakenForTheFirst)
{
    const TexturePtr second = speckled(10, 10, false, 2);
    auto sprite = Sprite::createWithTexture(second);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(2.5f);
    scene->addChild(sprite);
    const auto drawnInPlace = frame();
    sprite->setTexture(speckled(10, 10, false, 1));
    frame();
    frame();
    sprite->setTexture(second);
    EXPECT_EQ(differing(frame(), drawnInPlace, 4), 0);
    EXPECT_EQ(differing(frame(), drawnInPlace, 4), 0);
}

/// Turned pictures are filled straight onto the frame.
using TurnedPictures = CopiedPictures;

/// The colour of a frame pixel, from the top-left.
Color4B pixel(const std::vector<uint8_t>& pixels, int x, int y)
{
    const size_t at = size_t(y * frameW + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

bool alike(Color4B seen, Color4B wanted)
{
    return std::abs(seen.r - wanted.r) <= 4 && std::abs(seen.g - wanted.g) <= 4 && std::abs(seen.b - wanted.b) <= 4;
}

TEST_F(TurnedPictures, AQuarterTurnPutsEachPixelWhereTheTurnTakesIt)
{
    auto sprite = Sprite::createWithTexture(speckled(12, 8, false));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({4, 30});
    scene->addChild(sprite);
    // Upright, the picture's pixel (i, j) from its top-left lands at (4 + i, 10 + j) from the frame's top-left.
    const auto upright = frame();
    // Turned a quarter clockwise about its lower-left corner at (20, 30), it lands at (27 - j, 18 + i).
    sprite->setPosition({20, 30});
    sprite->setRotation(90);
    const auto turned = frame();
    int unlike = 0;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 12; ++i)
            unlike += !alike(pixel(turned, 27 - j, 18 + i), pixel(upright, 4 + i, 10 + j));
    EXPECT_EQ(unlike, 0);
    EXPECT_TRUE(alike(pixel(turned, 19, 24), pixel(upright, 60, 40))) << "left of the turned picture";
    EXPECT_TRUE(alike(pixel(turned, 28, 24), pixel(upright, 60, 40))) << "right of the turned picture";
}

TEST_F(TurnedPictures, ATurnedPictureBlendsAndKeepsToTheClipAndTheFrame)
{
    const Color4B backdrop = pixel(frame(), 0, 0);
    auto clip = ClipNode::create({30, 40});
    clip->setPosition({2, 2});
    scene->addChild(clip);
    std::vector<uint8_t> red(4 * 4 * 4);
    for (size_t at = 0; at < red.size(); at += 4)
        red[at] = red[at + 3] = 255;
    auto square = Sprite::createWithTexture(Texture::fromPixels(4, 4, red.data(), "red"));
    square->setPosition({30, 20}); // centred on the clip's right edge
    square->setScale(4);
    square->setRotation(45);
    square->setOpacity(128);
    clip->addChild(square);
    // Another, hanging off the frame's corner.
    auto off = Sprite::createWithTexture(speckled(16, 16, true));
    off->setPosition({62, 46});
    off->setScale(2);
    off->setRotation(30);
    scene->addChild(off);

    const auto pixels = frame();
    const Color4B centre = pixel(pixels, 30, 48 - 22);
    EXPECT_TRUE(alike(centre, {uint8_t((255 + backdrop.r) / 2), uint8_t(backdrop.g / 2), uint8_t(backdrop.b / 2), 255}))
        << int(centre.r) << " " << int(centre.g) << " " << int(centre.b);
    EXPECT_TRUE(alike(pixel(pixels, 33, 48 - 22), backdrop)) << "right of the clip";
    EXPECT_TRUE(alike(pixel(pixels, 22, 48 - 30), backdrop)) << "the square's box, outside the turned square";
    EXPECT_FALSE(alike(pixel(pixels, 63, 0), backdrop)) << "the frame's corner";
}

} // namespace
} // namespace zelt
