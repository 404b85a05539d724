/*
 * Draws labels on a test stage and counts the ink that lands in their boxes, and checks the shared
 * text cache behind them. The cache tests compare pointers: the same text, style and scale must
 * give the same object until it is evicted or the cache is cleared. The cache is shared beyond a
 * single test, so those tests clear it before they count what it holds.
 */
#include "engine/Label.h"

#include "WidgetStage.h"
#include "engine/BitmapLabel.h"
#include "engine/TextCache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zelt {
namespace {

using LabelTest = testing::DrawingStage;

TEST_F(LabelTest, TextStaysInsideItsBoxAndKeepsItsMeasuredSize)
{
    auto wrapped = Label::create("Chapter 1 \xC2\xB7 Whispering Wood, where the goblins camp", "Lato-Bold", 16,
                                 {120, 0}, TextAlign::Center);
    wrapped->setPosition(80, 170);
    wrapped->setColor({233, 196, 106});
    // Taken before the first frame, to show below that drawing does not change the size.
    const Size measured = wrapped->contentSize();
    EXPECT_GT(wrapped->lineCount(), 1u);
    scene->addChild(wrapped);

    auto chinese = Label::create("\xE5\x8B\x87\xE8\x80\x85\xE4\xBB\xAC\xE8\xB8\x8F\xE4\xB8\x8A\xE4\xBA\x86\xE6\x97"
                                 "\x85\xE9\x80\x94\xEF\xBC\x8C\xE6\x9A\x97\xE5\xA4\x9C\xE6\xA3\xAE\xE6\x9E\x97",
                                 "Microsoft YaHei", 14, {90, 0});
    chinese->setPosition(240, 170);
    scene->addChild(chinese);

    auto outlined = Label::create("-1284", "Lato-Bold", 28);
    outlined->enableOutline({60, 30, 10}, 2);
    outlined->setColor({233, 196, 106});
    outlined->setPosition(80, 60);
    scene->addChild(outlined);

    // 0xFF and 0xFE occur in no valid UTF-8; the label must still draw something and keep to its
    // box.
    auto broken = Label::create("bad \xFF\xFE bytes", "Lato", 14);
    broken->setPosition(240, 60);
    scene->addChild(broken);

    frames(1);
    keep("labels.png");
    EXPECT_NEAR(wrapped->contentSize().width, measured.width, 0.01);
    EXPECT_NEAR(wrapped->contentSize().height, measured.height, 1.5);
    for (const auto& label : {wrapped, chinese, outlined, broken}) {
        const Rect box = label->boundingBox();
        // Without this a blank label would pass the next check, with 0 equal to 0.
        EXPECT_GT(inkIn(box), 50) << label->string();
        // Nothing drawn in a margin just around the box: the text is neither clipped nor spilling.
        const Rect around(box.minX() - 4, box.minY() - 4, box.size.width + 8, box.size.height + 8);
        EXPECT_EQ(inkIn(around), inkIn(box)) << label->string();
    }
}

TEST_F(LabelTest, LabelsOfOneTextAndStyleShareItsLayoutAndGlyphsWhileTheCacheKeepsThem)
{
    auto& cache = TextCache::shared();
    cache.clear();
    auto first = Label::create("Gold 1284", "Lato-Bold", 16);
    first->enableOutline({60, 30, 10}, 2);
    first->setPosition(80, 120);
    scene->addChild(first);
    auto again = Label::create("Gold 1284", "Lato-Bold", 16);
    again->enableOutline({60, 30, 10}, 2);
    again->setPosition(240, 120);
    scene->addChild(again);
    frames(1);
    const size_t texts = cache.size();
    const size_t bytes = cache.bytes();
    const int ink = inkIn(first->boundingBox());
    EXPECT_GT(ink, 50);
    EXPECT_EQ(inkIn(again->boundingBox()), ink);
    // The pixels of one outline and one fill at twice the design size, however many labels show them.
    EXPECT_NEAR(double(bytes), 2 * 4 * (first->contentSize().width * 2) * (first->contentSize().height * 2),
                double(bytes) * 0.1);

    // Any difference of text, style or scale is another text.
    TextStyle style;
    style.font = "Lato-Bold";
    style.size = 16;
    style.outline = 2;
    ASSERT_EQ(cache.text("Gold 1284", style, 2), cache.text("Gold 1284", style, 2));
    // Holding the pointer keeps the object alive, so no later text can be given the same address
    // and compare equal by chance.
    const std::shared_ptr<SetText> known = cache.text("Gold 1284", style, 2);
    // Seven copies, each changed in one respect below, so a failure points at the one part that
    // the cache does not tell apart.
    std::vector<std::pair<std::string, TextStyle>> others(7, {"Gold 1284", style});
    others[0].first = "Gold 1285";
    others[1].second.font = "Lato";
    others[2].second.size = 17;
    others[3].second.outline = 0;
    others[4].second.boxWidth = 40;
    others[5].second.align = TextAlign::Right;
    others[6].second.valign = TextVAlign::Bottom;
    for (const auto& [text, differing] : others)
        EXPECT_NE(cache.text(text, differing, 2), known) << text << " " << differing.font;
    EXPECT_NE(cache.text("Gold 1284", style, 1), known) << "another scale";

    // Labels keep what they show after the cache lets it go, and a label made afterwards draws the same.
    cache.clear();
    frames(1);
    EXPECT_EQ(inkIn(first->boundingBox()), ink);
    // The new label goes to the same place, where the old one's ink would hide a label that drew
    // nothing.
    again->removeFromParent();
    auto remade = Label::create("Gold 1284", "Lato-Bold", 16);
    remade->enableOutline({60, 30, 10}, 2);
    remade->setPosition(240, 120);
    scene->addChild(remade);
    frames(1);
    EXPECT_EQ(inkIn(remade->boundingBox()), ink);
    EXPECT_EQ(cache.size(), texts);
    EXPECT_EQ(cache.bytes(), bytes);
}

TEST_F(LabelTest, TheTextCacheLetsTheLeastRecentlyAskedForTextGoFirst)
{
    auto& cache = TextCache::shared();
    cache.clear();
    const TextStyle style;
    std::vector<std::shared_ptr<SetText>> made;
    for (size_t k = 0; k < TextCache::MOST; ++k)
        made.push_back(cache.text(std::to_string(k), style, 1));
    EXPECT_EQ(cache.text("0", style, 1), made[0]) << "asked for again: now the most recent";
    // One past the limit: "0" was just asked for, so "1" is now the oldest and is dropped.
    cache.text("one more", style, 1);
    EXPECT_EQ(cache.size(), TextCache::MOST);
    EXPECT_EQ(cache.text("0", style, 1), made[0]);
    // Asking makes "1" again. made[1] still holds the old object, so the new one cannot have its
    // address.
    EXPECT_NE(cache.text("1", style, 1), made[1]) << "the least recently asked for went";
    EXPECT_EQ(made[1]->layout->lineCount(), 1u) << "still usable by whoever holds it";
}

TEST_F(LabelTest, BitmapLabelsTintTheirGlyphsAndDrawAnyOtherCharacter)
{
    // A font of two glyphs, "1" and "2", each a solid 8 x 12 block of a 16 x 12 picture.
    const Color4B white{255, 255, 255, 255};
    writePicture("digits.png", {16, 12}, {white, white, white, white});
    writeText("digits.fnt", R"(<font size="12" lineHeight="14" base="12" texture="digits.png">
        <char id="49" x="0" y="0" w="8" h="12" xoffset="0" yoffset="1" xadvance="9"/>
        <char id="50" x="8" y="0" w="8" h="12" xoffset="0" yoffset="1" xadvance="9"/>
    </font>)");
    auto digits = BitmapLabel::create("1212", path("digits.fnt"));
    ASSERT_TRUE(digits->hasFont());
    // Four advances of 9 make 36, not four widths of 8, and the height is the font's lineHeight of
    // 14.
    EXPECT_EQ(digits->contentSize(), (Size{36, 14}));
    digits->setColor({255, 0, 0});
    digits->setPosition(60, 120);
    scene->addChild(digits);

    auto named = BitmapLabel::create("1 Rowan", path("digits.fnt"));
    // 9 is the advance of the "1"; the rest of the text has no glyph in this font and must add
    // more than 30.
    EXPECT_GT(named->contentSize().width, 9 + 30) << "the name is drawn from the text faces";
    named->setPosition(200, 120);
    scene->addChild(named);

    auto missing = BitmapLabel::create("12", "no-such-font.fnt");
    EXPECT_FALSE(missing->hasFont());
    EXPECT_EQ(missing->contentSize(), (Size{}));
    // Added all the same, so that the frame below also meets a label without a font.
    scene->addChild(missing);

    frames(1);
    keep("bitmap-labels.png");
    const float scale = director->renderer().pixelScale();
    // The label is 36 wide and centred on 60, so it starts at 42; 4 more is the middle of the
    // first 8-wide glyph. Points are scaled because the renderer reads pixels.
    const auto pixel = director->renderer().readPixels(Rect((60 - 18 + 4) * scale, (240 - 120) * scale, 1, 1));
    ASSERT_EQ(pixel.size(), 4u);
    // White glyphs take the label's colour: red stays full and green goes to 0.
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_GT(inkIn(named->boundingBox()), 100);
}

} // namespace
} // namespace zelt
