#include "engine/Utf8.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

TEST(Utf8, DecodesAndMarksEveryMalformedSequenceOnce)
{
    struct Case {
        std::string_view text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"a\u00E9\u4E2D\U0001F600"},
        {"\xC0\xAF", U"\uFFFD"},         // overlong slash
        {"\xED\xA0\x80z", U"\uFFFDz"},   // a surrogate
        {"\xE4\xB8", U"\uFFFD"},         // cut short at the end
        {"\xE4\xB8z", U"\uFFFDz"},       // cut short by an ASCII byte, which survives
        {"\x80\xBF", U"\uFFFD\uFFFD"},   // stray continuation bytes
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // above the last code point
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        const auto decoded = utf8::decode(text);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), expected) << text;
        EXPECT_EQ(utf8::length(text), expected.size()) << text;
    }
}

TEST(Utf8, CutsOnCharacterBoundaries)
{
    const std::string text = "ab\xE4\xB8\xAD\xE6\x96\x87";
    EXPECT_EQ(utf8::prefix(text, 3), "ab\xE4\xB8\xAD");
    EXPECT_EQ(utf8::prefix(text, 10), text);
    EXPECT_EQ(utf8::dropLast(text), "ab\xE4\xB8\xAD");
    EXPECT_EQ(utf8::dropLast("a"), "");
    EXPECT_EQ(utf8::dropLast(""), "");
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
}

} // namespace
} // namespace zelt
