#include "Headless.h"

#include "base/Log.h"
#include "engine/ColorLayer.h"
#include "engine/NineSliceSprite.h"
#include "engine/PackedPicture.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zelt {
namespace {

using Sheets = testing::Headless;

const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

/// The lines logged while it lives.
struct LogLines {
    std::vector<std::string> lines;
    LogLines()
    {
        log::observe([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { log::observe({}); }
};

TEST_F(Sheets, LoadFramesFromASheetWhateverTheTextureIsCalled)
{
    writePicture("icons.png", {8, 8}, {red, green, blue, white});
    std::filesystem::rename(path("icons.png"), path("icons.pvr.ccz"));
    writeText("icons.plist", R"(<atlas texture="icons.pvr.ccz" width="8" height="8">
        <frame name="red.png" x="0" y="0" w="4" h="4"/>
        <frame name="bottom.png" x="0" y="4" w="8" h="4"/>
    </atlas>)");
    auto& frames = SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSheet(path("icons.plist")));

    const SpriteFramePtr bottom = frames.frame("bottom.png");
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->rect, Rect(0, 4, 8, 4));
    auto sprite = Sprite::createWithFrameName("red.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), (Size{4, 4}));
    EXPECT_TRUE(sprite->setSpriteFrame("bottom.png"));
    EXPECT_EQ(sprite->contentSize(), (Size{8, 4}));
    EXPECT_FALSE(sprite->setSpriteFrame("nothing.png"));

    frames.removeSheet(path("icons.plist"));
    EXPECT_FALSE(frames.frame("red.png"));
    EXPECT_EQ(sprite->spriteFrame(), bottom) << "a shown frame stays usable";
}

TEST_F(Sheets, GiveNothingAndOneLineForBadInput)
{
    writePicture("good.png", {4, 4}, {red, red, red, red});
    writeText("corrupt.png", "\x89PNG\r\n\x1a\n this is not a picture");
    std::filesystem::resize_file(writePicture("cut.png", {16, 16}, {red, green, blue, red}), 60);
    writeText("broken.plist", "<atlas texture=\"good.png\"><frame name=");
    writeText("nameless.plist", "<atlas><frame name=\"a.png\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></atlas>");
    writeText("lost.plist",
              "<atlas texture=\"lost.png\"><frame name=\"a.png\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></atlas>");
    writeText("spoilt.png", "\x89PNG\r\n\x1a\n nor is this");
    writeText("bad.plist",
              "<atlas texture=\"spoilt.png\"><frame name=\"a.png\" x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></atlas>");
    writeText("outside.plist", R"(<atlas texture="good.png"><frame name="in.png" x="0" y="0" w="4" h="4"/>
        <frame name="out.png" x="2" y="2" w="4" h="4"/><frame name="odd.png" x="-1" y="0" w="1" h="1"/></atlas>)");

    struct Case {
        const char* what;
        std::function<bool()> loads;
        std::string named;
    };
    auto& frames = SpriteFrameCache::shared();
    const Case cases[] = {
        {"missing picture", [&] { return Sprite::create(path("none.png")) != nullptr; }, "none.png"},
        {"corrupt picture", [&] { return Sprite::create(path("corrupt.png")) != nullptr; }, "corrupt.png"},
        {"cut picture", [&] { return Sprite::create(path("cut.png")) != nullptr; }, "cut.png"},
        {"nine-slice of a missing picture", [&] { return NineSliceSprite::create(path("none.png")) != nullptr; },
         "none.png"},
        {"unknown frame", [&] { return Sprite::createWithFrameName("ghost.png") != nullptr; }, "ghost.png"},
        {"missing sheet", [&] { return frames.addSheet(path("none.plist")); }, "none.plist"},
        {"sheet without texture", [&] { return frames.addSheet(path("nameless.plist")); }, "nameless.plist"},
        {"sheet of a missing texture", [&] { return frames.addSheet(path("lost.plist")); }, "lost.png"},
        // Damage last: after a damaged sheet, a picture not found may be one of its frames and is not reported.
        {"broken sheet", [&] { return frames.addSheet(path("broken.plist")); }, "broken.plist"},
        {"sheet of a corrupt texture", [&] { return frames.addSheet(path("bad.plist")); }, "spoilt.png"},
    };
    for (const Case& c : cases) {
        LogLines logged;
        EXPECT_FALSE(c.loads()) << c.what;
        ASSERT_EQ(logged.lines.size(), 1u) << c.what;
        EXPECT_NE(logged.lines[0].find(c.named), std::string::npos) << c.what << ": " << logged.lines[0];
    }
    EXPECT_EQ(frames.size(), 0u);
    {
        // A damaged file is named once a run however often it is asked for, and what the damaged sheet took with
        // it goes unreported.
        std::vector<std::string> warnings;
        log::observe([&warnings](log::Level level, std::string_view line) {
            if (level != log::Level::Debug)
                warnings.emplace_back(line);
        });
        EXPECT_FALSE(Sprite::create(path("corrupt.png")));
        EXPECT_FALSE(frames.addSheet(path("broken.plist")));
        EXPECT_FALSE(Sprite::createWithFrameName("a.png"));
        EXPECT_FALSE(Sprite::create(path("none.png")));
        log::observe({});
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }

    LogLines logged;
    EXPECT_TRUE(frames.addSheet(path("outside.plist")));
    EXPECT_TRUE(frames.frame("in.png"));
    EXPECT_FALSE(frames.frame("out.png"));
    EXPECT_FALSE(frames.frame("odd.png"));
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("outside.plist"), std::string::npos);
}

TEST_F(Sheets, PurgeOnlyWhatNothingUses)
{
    writePicture("a.png", {2, 2}, {red, red, red, red});
    writePicture("b.png", {2, 2}, {blue, blue, blue, blue});
    auto& textures = TextureCache::shared();
    auto shown = Sprite::create(path("a.png"));
    ASSERT_TRUE(Sprite::create(path("b.png")));
    EXPECT_EQ(textures.texture(path("a.png")), shown->texture()) << "loaded once";
    textures.removeUnused();
    EXPECT_TRUE(textures.cached(path("a.png")));
    EXPECT_FALSE(textures.cached(path("b.png")));

    auto& frames = SpriteFrameCache::shared();
    frames.add("kept", SpriteFrame::whole(shown->texture()));
    frames.add("dropped", SpriteFrame::whole(shown->texture()));
    const SpriteFramePtr held = frames.frame("kept");
    frames.removeUnused();
    EXPECT_TRUE(frames.frame("kept"));
    EXPECT_FALSE(frames.frame("dropped"));
}

TEST_F(Sheets, PurgedPictureComesBackWhileItsFileIsUnchanged)
{
    writePicture("a.png", {32, 32}, {red, green, blue, white});
    auto& textures = TextureCache::shared();
    TexturePtr shown = textures.texture(path("a.png"));
    ASSERT_TRUE(shown);
    const size_t decodedBytes = shown->pixels().size();
    ASSERT_EQ(decodedBytes, 32u * 32 * 4);
    const std::weak_ptr<Texture> decoded = shown;
    shown.reset();
    textures.removeUnused();
    EXPECT_FALSE(textures.cached(path("a.png"))) << "purged all the same";
    EXPECT_TRUE(decoded.expired()) << "the decoded pixels are let go";
    EXPECT_GT(textures.purgedBytes(), 0u);
    EXPECT_LT(textures.purgedBytes(), decodedBytes / 8) << "flat colour packs small";

    shown = textures.texture(path("a.png"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), (Size{32, 32}));
    EXPECT_EQ(textures.purgedBytes(), 0u) << "taken out of the store";
    EXPECT_EQ(textures.texture(path("a.png")), shown) << "loaded once again";
    // Drawn as it was: each quarter where it belongs.
    auto scene = Scene::create();
    director->runScene(scene);
    auto sprite = Sprite::createWithTexture(shown);
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    director->frame();
    const std::pair<Vec2, Color4B> quarters[] = {{{8, 24}, red}, {{24, 24}, green}, {{8, 8}, blue}, {{24, 8}, white}};
    for (const auto& [where, colour] : quarters) {
        const Color4B seen = pixelAt(int(where.x), 48 - int(where.y));
        EXPECT_TRUE(seen.r == colour.r && seen.g == colour.g && seen.b == colour.b)
            << where.x << "," << where.y << ": " << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
    }
    scene->removeAllChildren();
    sprite.reset();

    shown.reset();
    writePicture("a.png", {4, 2}, {blue, blue, blue, blue});
    textures.removeUnused();
    const TexturePtr changed = textures.texture(path("a.png"));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->width(), 4) << "the file changed: decoded again";
    EXPECT_EQ(textures.purgedBytes(), 0u);

    textures.removeUnused();
    textures.remove(path("a.png"));
    EXPECT_EQ(textures.purgedBytes(), 0u) << "removing a file drops what is kept of it";
}

TEST_F(Sheets, APictureDrawnBeforeItIsPurgedComesBackDrawnAlike)
{
    // Half-clear quarters too: a drawn picture is packed as it is drawn from, premultiplied.
    writePicture("drawn.png", {16, 16}, {red, {0, 255, 0, 128}, {0, 0, 255, 60}, white});
    auto& textures = TextureCache::shared();
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B{40, 50, 60, 255}), -1);
    director->runScene(scene);
    const auto show = [&] {
        auto sprite = Sprite::create(path("drawn.png"));
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(2);
        scene->addChild(sprite);
        director->frame();
        std::vector<uint8_t> pixels = director->renderer().readPixels(Rect(0, 16, 32, 32));
        sprite->removeFromParent();
        director->frame();
        return pixels;
    };
    const std::vector<uint8_t> first = show();
    textures.removeUnused();
    EXPECT_FALSE(textures.cached(path("drawn.png")));
    EXPECT_GT(textures.purgedBytes(), 0u);
    EXPECT_EQ(show(), first);
    EXPECT_EQ(textures.purgedBytes(), 0u);
}

TEST_F(Sheets, ASheetStaysPackedUntilAFrameOfItIsDrawn)
{
    writePicture("sheet.png", {8, 8}, {red, green, blue, white});
    writeText("sheet.plist", R"(<atlas texture="sheet.png" width="8" height="8">
        <frame name="one.png" x="0" y="0" w="4" h="4"/>
    </atlas>)");
    auto& frames = SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSheet(path("sheet.plist")));
    const SpriteFramePtr one = frames.frame("one.png");
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->texture->pixels().empty()) << "not decoded";
    EXPECT_TRUE(one->texture->drawnPixels().empty()) << "not unpacked";
    auto scene = Scene::create();
    director->runScene(scene);
    auto sprite = Sprite::createWithFrame(one);
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    director->frame();
    EXPECT_EQ(one->texture->drawnPixels().size(), 64u);
    const Color4B seen = pixelAt(1, 47);
    EXPECT_TRUE(seen.r == 255 && seen.g == 0 && seen.b == 0) << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
}

TEST_F(Sheets, PackedPixelsUnpackExactlyWhateverThePicture)
{
    // Pictures that take each kind of step: flat runs, rows repeating the one above, and pixels that repeat
    // nothing, in widths of one pixel, one row and more.
    struct Case {
        const char* what;
        int width, height;
        std::function<uint32_t(int x, int y)> pixel;
    };
    const std::vector<Case> cases{
        {"one pixel", 1, 1, [](int, int) { return 0x11223344u; }},
        {"flat", 40, 30, [](int, int) { return 0xff2040c0u; }},
        {"noise", 33, 17, [](int x, int y) { return uint32_t(x * 2654435761u ^ y * 40503u); }},
        {"one row of noise", 50, 1, [](int x, int) { return uint32_t(x * 2654435761u); }},
        {"a column", 1, 50, [](int, int y) { return y < 25 ? 0u : 0xffffffffu; }},
        {"a gradient repeated down", 64, 32, [](int x, int) { return uint32_t(x) * 0x01020304u; }},
        {"short runs among noise", 31, 9,
         [](int x, int y) { return (x / 3) % 2 ? 0x80808080u : uint32_t((x + 7 * y) * 2654435761u); }},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                pixels.push_back(c.pixel(x, y));
        const TexturePtr picture =
            Texture::fromPixels(c.width, c.height, reinterpret_cast<const uint8_t*>(pixels.data()), c.what);
        ASSERT_TRUE(picture) << c.what;
        const auto packed = PackedPicture::pack(*picture);
        ASSERT_TRUE(packed) << c.what;
        std::vector<uint32_t> back(pixels.size());
        ASSERT_TRUE(packed->unpackInto({reinterpret_cast<uint8_t*>(back.data()), back.size() * 4})) << c.what;
        EXPECT_EQ(back, pixels) << c.what;
        EXPECT_FALSE(packed->unpackInto({reinterpret_cast<uint8_t*>(back.data()), back.size() * 4 - 4}))
            << c.what << ": a buffer of another size";
    }
}

} // namespace
} // namespace zelt
