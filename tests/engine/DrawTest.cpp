/*
 * Draws small scenes on a headless 64 x 48 frame and compares single pixels with colours worked
 * out beforehand. The fixture puts a grey layer behind the other nodes, so grey at a point means
 * that nothing was drawn over it. Many pictures are four coloured quarters, which show flips,
 * cropping and stretching by colour alone. Points are given in design units with y upwards, and
 * asking for one draws a fresh frame; reads by pixel count rows from the top and need a frame
 * drawn first.
 */
#include "Headless.h"

#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"

#include <cstdlib>
#include <limits>

namespace zelt {
namespace {

const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
const Color4B grey{50, 50, 50, 255}, black{0, 0, 0, 255};

class Drawing : public testing::Headless {
protected:
    // The base class comes first because it makes the director. The grey layer sits at depth -10
    // to stay behind what the tests add.
    void SetUp() override
    {
        Headless::SetUp();
        scene->addChild(ColorLayer::create(grey), -10);
        director->runScene(scene);
    }

    /// The colour at a design point of the 64 x 48 frame.
    Color4B at(float x, float y)
    {
        director->frame();
        // Output rows run downwards: design point (11, 17) is in row 48 - 17 = 31.
        return pixelAt(int(x), int(48 - y));
    }

    // Anchors a node at its lower-left corner, so an 8 x 8 picture placed at (10, 10) covers 10 to
    // 18 both ways.
    template <class NodeKind>
    std::shared_ptr<NodeKind> placed(std::shared_ptr<NodeKind> node, Vec2 where)
    {
        node->setAnchorPoint({0, 0});
        node->setPosition(where);
        scene->addChild(node);
        return node;
    }

    ScenePtr scene = Scene::create();
};

::testing::AssertionResult near(Color4B seen, Color4B wanted)
{
    // Two steps of slack per channel absorb rounding in blending and scaling; alpha is not
    // compared.
    const bool close =
        std::abs(seen.r - wanted.r) <= 2 && std::abs(seen.g - wanted.g) <= 2 && std::abs(seen.b - wanted.b) <= 2;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "saw (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b)
                                         << ") for (" << int(wanted.r) << ", " << int(wanted.g) << ", " << int(wanted.b)
                                         << ")";
}

TEST_F(Drawing, SpritesShowTheirPictureUprightAndSwapIt)
{
    auto sprite = placed(Sprite::create(writePicture("quarters.png", {8, 8}, {red, green, blue, white})), {10, 10});
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(near(at(11, 17), red)) << "top-left";
    EXPECT_TRUE(near(at(17, 17), green)) << "top-right";
    EXPECT_TRUE(near(at(11, 11), blue)) << "bottom-left";
    EXPECT_TRUE(near(at(17, 11), white)) << "bottom-right";
    EXPECT_TRUE(near(at(9, 11), grey)) << "outside";

    sprite->setFlippedX(true);
    EXPECT_TRUE(near(at(11, 17), green));
    sprite->setFlippedX(false);
    // The rectangle counts from the top-left corner of the picture, so this is the bottom-right
    // quarter.
    sprite->setTextureRect({4, 4, 4, 4});
    EXPECT_TRUE(near(at(11, 11), white));
    sprite->setTexture(TextureCache::shared().texture(writePicture("blue.png", {2, 2}, {blue, blue, blue, blue})));
    EXPECT_EQ(sprite->contentSize(), (Size{2, 2}));
    EXPECT_TRUE(near(at(11, 11), blue));

    // The tint multiplies channel by channel: green (0, 255, 0) times (255, 0, 0) leaves black.
    sprite->setColor({255, 0, 0});
    sprite->setTexture(TextureCache::shared().texture(path("quarters.png")));
    EXPECT_TRUE(near(at(17, 17), black)) << "green tinted red";
    sprite->setOpacity(0);
    EXPECT_TRUE(near(at(11, 17), grey));
}

TEST_F(Drawing, AHugePictureIsDrawn)
{
    // More than the software renderer fills in one piece; its lower-left quarter covers the frame.
    auto sprite = placed(Sprite::create(writePicture("huge.png", {640, 960}, {red, green, blue, white})), {0, 0});
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(near(at(5, 5), blue));
    EXPECT_TRUE(near(at(60, 44), blue));
}

TEST_F(Drawing, APlaceThatIsNotANumberOrInfinitelyFarDrawsNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The last place is finite but far beyond what an int pixel coordinate can hold.
    const Vec2 places[] = {{nan, 10}, {10, inf}, {-inf, nan}, {1e30f, -1e30f}};
    const std::string picture = writePicture("red.png", {8, 8}, {red, red, red, red});
    // Upright and turned layers are filled in different ways, so the places are tried with both.
    for (const float turn : {0.0f, 30.0f})
        for (const Vec2 where : places) {
            SCOPED_TRACE(::testing::Message() << where.x << "," << where.y << " turned " << turn);
            auto sprite = placed(Sprite::create(picture), where);
            auto box = placed(ColorLayer::create(red, Size{8, 8}), where);
            sprite->setRotation(turn);
            box->setRotation(turn);
            EXPECT_TRUE(near(at(10, 10), grey));
            sprite->removeFromParent();
            box->removeFromParent();
        }
    auto stretched = placed(Sprite::create(picture), {10, 10});
    stretched->setScale(inf, nan);
    EXPECT_TRUE(near(at(10, 10), grey));
}

TEST_F(Drawing, NineSliceKeepsItsBordersAtAnySize)
{
    // Left border 1 pixel (red), right border 3 pixels (green), centre red.
    auto frame = placed(NineSliceSprite::create(writePicture("frame.png", {6, 6}, {red, green, red, green})), {10, 20});
    ASSERT_TRUE(frame);
    frame->setInsets(1, 1, 3, 1);
    // Of the 24 units the borders keep 1 and 3 and the centre gets 20. Offset 16 falls in that red
    // centre, while a plain stretch would map it to 16 / 24 * 6 = 4, a green column. Offset 22 is
    // past 21, in the right border.
    frame->setContentSize({24, 8});
    EXPECT_TRUE(near(at(10 + 16, 24), red)) << "a plain stretch would show green here";
    EXPECT_TRUE(near(at(10 + 22, 24), green));
    EXPECT_TRUE(near(at(10 + 25, 24), grey));
    // Borders of 1 + 3 do not fit in 2, so both are halved, to 0.5 and 1.5, and offset 1 lies in
    // the right one.
    frame->setContentSize({2, 8});
    EXPECT_TRUE(near(at(10 + 1, 24), green)) << "borders shrink together when the size is smaller";
}

TEST_F(Drawing, NineSliceSlicesMeetWithoutAGapOffWholePixels)
{
    auto frame = placed(NineSliceSprite::create(writePicture("plain.png", {16, 16}, {white, white, white, white})),
                        {10.6f, 10.4f});
    ASSERT_TRUE(frame);
    frame->setInsets(5, 5, 5, 5);
    // The frame spans 10.6 to 42.3 across and 10.4 to 30.7 up, with slices meeting at 15.6 and
    // 37.3, and at 15.4 and 25.7. The two lines of pixels below cross these joins and stop short
    // of the outer edges.
    frame->setContentSize({31.7f, 20.3f});
    director->frame();
    for (int x = 12; x <= 40; ++x)
        EXPECT_TRUE(near(pixelAt(x, 48 - 20), white)) << "column " << x;
    for (int y = 12; y <= 29; ++y)
        EXPECT_TRUE(near(pixelAt(25, 48 - y), white)) << "row " << y;
}

TEST_F(Drawing, ProgressBarsFillFromTheirStart)
{
    const std::string picture = writePicture("bar.png", {8, 8}, {red, green, blue, white});
    auto across = placed(ProgressBar::create(Sprite::create(picture)), {4, 4});
    // The bar covers 4 to 12, so at half it shows 4 to 8 and x = 10 is grey.
    across->setPercentage(50);
    auto up = placed(ProgressBar::create(Sprite::create(picture)), {20, 4});
    up->setDirection(ProgressBar::Direction::BottomToTop);
    up->setPercentage(50);
    auto back = placed(ProgressBar::create(Sprite::create(picture)), {36, 4});
    back->setDirection(ProgressBar::Direction::RightToLeft);
    // Filling from the right end at 44, a quarter of 8 units shows 42 to 44.
    back->setPercentage(25);

    EXPECT_TRUE(near(at(5, 11), red));
    EXPECT_TRUE(near(at(5, 5), blue));
    EXPECT_TRUE(near(at(10, 11), grey));
    EXPECT_TRUE(near(at(21, 5), blue));
    EXPECT_TRUE(near(at(27, 5), white));
    EXPECT_TRUE(near(at(21, 11), grey));
    EXPECT_TRUE(near(at(43, 11), green));
    EXPECT_TRUE(near(at(41, 11), grey));
    EXPECT_FALSE(ProgressBar::create(Sprite::create(path("none.png"))));
}

TEST_F(Drawing, ClipsChildrenToTheBox)
{
    auto clip = placed(ClipNode::create({4, 4}), {10, 10});
    clip->addChild(ColorLayer::create(green, Size{20, 20}));
    EXPECT_TRUE(near(at(11, 11), green));
    EXPECT_TRUE(near(at(16, 11), grey));
    EXPECT_TRUE(near(at(11, 16), grey));
    clip->setClippingEnabled(false);
    EXPECT_TRUE(near(at(16, 16), green));
}

TEST_F(Drawing, DrawsIntoATextureThatASpriteShows)
{
    auto target = TextureCanvas::create(director->renderer(), 8, 8);
    ASSERT_TRUE(target);
    Node content;
    content.addChild(ColorLayer::create(blue, Size{8, 4}));
    // The node tree need not be in a scene. Red clears the canvas and blue covers its lower 4
    // rows, so the sprite must show blue below red if the texture is the right way up.
    target->render(content, red);
    placed(Sprite::createWithTexture(target->texture()), {30, 30});
    EXPECT_TRUE(near(at(31, 31), blue));
    EXPECT_TRUE(near(at(31, 37), red));
}

TEST_F(Drawing, LetterboxesTheDesignArea)
{
    // A 32 x 48 area fits the 64 x 48 frame at scale 1, leaving a border of 16 pixels on either
    // side.
    director->setDesignSize({32, 48});
    scene->addChild(ColorLayer::create(green, Size{32, 48}));
    director->frame();
    EXPECT_TRUE(near(pixelAt(5, 10), black)) << "border";
    EXPECT_TRUE(near(pixelAt(20, 10), green));
    EXPECT_TRUE(near(pixelAt(58, 10), black));
    // Output points count from the top, so the area's lower-left corner at (16, 48) is design
    // point (0, 0).
    const Vec2 corner = director->renderer().designPoint({16, 48});
    EXPECT_NEAR(corner.x, 0, 1e-4);
    EXPECT_NEAR(corner.y, 0, 1e-4);
}

TEST_F(Drawing, UprightColourLayersCoverTheirRoundedPixelsAndBlend)
{
    // Off whole pixels: from 10.4 to 30.6 across, 5.6 to 15.3 up, so pixels 10 to 30 and rows 6 to 14 from the bottom.
    auto dim = placed(ColorLayer::create({255, 0, 0, 128}, Size{20.2f, 9.7f}), {10.4f, 5.6f});
    // Half-opaque red over grey: (255 + 50) / 2 = 152 for red and 50 / 2 = 25 for the other two.
    const Color4B half{uint8_t((255 + grey.r) / 2), uint8_t(grey.g / 2), uint8_t(grey.b / 2), 255};
    // A pixel is covered when its centre is: row 5 has its centre at 5.5, below 5.6, and stays
    // grey, while row 14 at 14.5 is still under the top edge at 15.3.
    EXPECT_TRUE(near(at(10.5f, 6.5f), half)) << "the lower-left pixel";
    EXPECT_TRUE(near(at(30.5f, 14.5f), half)) << "the upper-right pixel";
    EXPECT_TRUE(near(at(9.5f, 10), grey)) << "left of it";
    EXPECT_TRUE(near(at(31.5f, 10), grey)) << "right of it";
    EXPECT_TRUE(near(at(20, 5.5f), grey)) << "below it";
    EXPECT_TRUE(near(at(20, 15.5f), grey)) << "above it";
    placed(ColorLayer::create(blue, Size{4, 4}), {40, 40});
    EXPECT_TRUE(near(at(42, 42), blue)) << "an opaque layer";
    // Turned, a layer keeps the triangle fill.
    dim->setRotation(90);
    EXPECT_TRUE(near(at(12, 0.5f), half)) << "turned about its lower-left corner, it hangs below it";
    EXPECT_TRUE(near(at(20, 10), grey));
}

TEST_F(Drawing, APictureUnpackedAgainKeepsTheSerialOfTheOneItWasPackedFrom)
{
    auto& textures = TextureCache::shared();
    const std::string file = writePicture("again.png", {4, 4}, {red, green, blue, white});
    const TexturePtr first = textures.texture(file);
    const uint64_t serial = first->serial();
    auto sprite = placed(Sprite::createWithTexture(first), {0, 0});
    sprite->setScale(3); // drawn from a copy at three times its size from the second frame on
    director->frame();
    const Color4B corners[] = {at(1, 11), at(11, 11), at(1, 1), at(11, 1)};
    scene->removeAllChildren();
    sprite.reset();
    director->frame();
    textures.removeUnused();

    const TexturePtr again = textures.texture(file);
    EXPECT_EQ(again->serial(), serial) << "the same pixels";
    // Equal pixels from another file get a serial of their own.
    EXPECT_NE(textures.texture(writePicture("other.png", {4, 4}, {red, green, blue, white}))->serial(), serial);
    placed(Sprite::createWithTexture(again), {0, 0})->setScale(3);
    const Color4B seen[] = {at(1, 11), at(11, 11), at(1, 1), at(11, 1)};
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_TRUE(near(seen[corner], corners[corner])) << "corner " << corner;
    EXPECT_TRUE(near(seen[0], red));
    EXPECT_TRUE(near(seen[3], white));
}

TEST_F(Drawing, APictureDrawnByARendererThatEndedIsDrawnByTheNext)
{
    auto& textures = TextureCache::shared();
    const std::string held = writePicture("held.png", {8, 8}, {red, red, red, red});
    const std::string purged = writePicture("purged.png", {8, 8}, {green, green, green, green});
    // Held here, the red picture outlives the purge below; the test keeps no pointer to the green
    // one once its sprite is gone.
    const TexturePtr first = textures.texture(held);
    placed(Sprite::createWithTexture(first), {0, 0});
    placed(Sprite::create(purged), {20, 0});
    EXPECT_TRUE(near(at(4, 4), red));
    scene->removeAllChildren();
    textures.removeUnused(); // the green one goes to the store of purged pictures

    // The old director must go first, since a second one cannot be made beside it.
    director.reset();
    EXPECT_TRUE(first->drawable()) << "its pixels live in the picture";
    DirectorOptions options;
    options.frameSize = {64, 48};
    options.headless = true;
    options.clock = clock;
    director = Director::create(options);
    ASSERT_TRUE(director);
    scene = Scene::create();
    director->runScene(scene);
    const TexturePtr again = textures.texture(held);
    ASSERT_TRUE(again);
    EXPECT_EQ(again, first) << "the cache still holds it";
    placed(Sprite::createWithTexture(again), {0, 0});
    placed(Sprite::create(purged), {20, 0});
    EXPECT_TRUE(near(at(4, 4), red));
    EXPECT_TRUE(near(at(24, 4), green));
}

} // namespace
} // namespace zelt
