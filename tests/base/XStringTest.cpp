/*
 * Checks a string class that takes UTF-8, wide or UTF-32 text and hands out the other forms on
 * request. A converted form is kept between calls and must be renewed once the text changes. The
 * last test covers the static UTF-16 converters, which move the caller's pointers along and stop
 * at what they cannot convert.
 */
#include "base/XString.h"

#include <gtest/gtest.h>

#include <array>

namespace zelt {
namespace {

TEST(XStringTest, TakesEachFormAndHandsOutTheOthers)
{
    const xString fromUtf8("h\xC3\xA9\xF0\x9F\x98\x80");
    // Size counts characters, not bytes: the seven bytes take one, two and four for the three
    // characters.
    EXPECT_EQ(fromUtf8.size(), 3u);
    EXPECT_EQ(fromUtf8, xString(L"h\u00E9\U0001F600"));
    EXPECT_EQ(fromUtf8, xString(U"h\u00E9\U0001F600"));
    EXPECT_STREQ(fromUtf8.toMultiByte(), "h\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(std::u32string_view(fromUtf8.toUTF32()), U"h\u00E9\U0001F600");

    // The cast picks the constructor; a bare nullptr would fit several of them.
    EXPECT_TRUE(xString(static_cast<const char*>(nullptr)).empty());
    EXPECT_TRUE(xString(static_cast<const wchar_t*>(nullptr)).empty());
    EXPECT_TRUE(xString(static_cast<const char32_t*>(nullptr)).empty());
}

TEST(XStringTest, KeepsItsConversionsUntilTheTextChanges)
{
    xString text("ab");
    const char* first = text.toMultiByte();
    // The same pointer shows that the second call reuses the kept conversion.
    EXPECT_EQ(text.toMultiByte(), first);
    text += "c";
    EXPECT_STREQ(text.toMultiByte(), "abc");
    text = L"xyz";
    EXPECT_STREQ(text.toMultiByte(), "xyz");
    EXPECT_EQ(std::u32string_view(text.toUTF32()), U"xyz");
    const xString copy = text;
    EXPECT_EQ(copy, "xyz");
    EXPECT_EQ(copy.substr(1, 1), L"y");
    EXPECT_EQ(copy.find(L"z"), 2u);
}

TEST(XStringTest, ComparesAndJoinsWideTexts)
{
    const xString b("b");
    EXPECT_TRUE(b >= xString("b"));
    EXPECT_TRUE(b >= xString("a"));
    EXPECT_FALSE(b >= xString("c"));
    EXPECT_TRUE(xString("a") < b);
    EXPECT_NE(b, L"B");
    EXPECT_EQ(b + "c" + L"d" + U"e", "bcde");
}

TEST(XStringTest, ConvertsUtf16Strictly)
{
    const std::u32string codes = U"a\U0001F600";
    std::array<char16_t, 3> units{};
    const char32_t* from = codes.data();
    char16_t* to = units.data();
    EXPECT_TRUE(xString::ConvertUTF32toUTF16(from, codes.data() + codes.size(), to, units.data() + units.size()));
    // The pair comes from 0x1F600 - 0x10000 = 0xF600: its upper ten bits, 0x3D, are added to
    // 0xD800 and its lower ten, 0x200, to 0xDC00.
    EXPECT_EQ(units, (std::array<char16_t, 3>{u'a', 0xD83D, 0xDE00}));

    // One unit of room left for a pair: nothing is written and the source stays at the pair's code point.
    from = codes.data();
    to = units.data();
    EXPECT_FALSE(xString::ConvertUTF32toUTF16(from, codes.data() + 2, to, units.data() + 2));
    EXPECT_EQ(from, codes.data() + 1);
    EXPECT_EQ(to, units.data() + 1);

    std::array<char32_t, 4> back{};
    const char16_t* source = units.data();
    char32_t* target = back.data();
    // The pair in units is still that of the first conversion, since the refused call wrote just
    // the letter again.
    EXPECT_TRUE(xString::ConvertUTF16toUTF32(source, units.data() + 3, target, back.data() + back.size()));
    EXPECT_EQ(std::u32string_view(back.data(), 2), codes);

    const char16_t lone[] = {u'x', 0xDC00, u'y'};
    source = lone;
    target = back.data();
    EXPECT_FALSE(xString::ConvertUTF16toUTF32(source, lone + 3, target, back.data() + back.size()));
    // The source stops at the lone second half, after the letter before it was taken.
    EXPECT_EQ(source, lone + 1);
    // A first half at the end of the text is refused as well.
    const char16_t cut[] = {0xD83D};
    source = cut;
    EXPECT_FALSE(xString::ConvertUTF16toUTF32(source, cut + 1, target, back.data() + back.size()));
}

} // namespace
} // namespace zelt
