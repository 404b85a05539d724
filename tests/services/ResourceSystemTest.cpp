/*
 * Writes small files into a temporary folder and checks what ResourceSystem makes of them, once as
 * raw bytes and once as wide text decoded from UTF-16.
 */
#include "services/ResourceSystem.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TempFolder;

TEST(ResourceSystemTest, LoadsTheWholeFile)
{
    TempFolder folder;
    const ResourceSystem resources;
    // The explicit length keeps the zero byte inside the string, and the literal is split because
    // "\056" would be read as one octal escape.
    const std::string bytes("0123\0"
                            "56789",
                            10);
    EXPECT_EQ(resources.LoadResource(folder.write("ten.bin", bytes)), bytes);
    // An empty file counts as no result, just as an absent one does.
    EXPECT_FALSE(resources.LoadResource(folder.write("empty.bin", "")));
    EXPECT_FALSE(resources.LoadResource(folder / "absent.bin"));
}

TEST(ResourceSystemTest, ReadsUtf16InTheOrderItsMarkSays)
{
    TempFolder folder;
    const ResourceSystem resources;
    // "a", U+4E2D and U+1F600 as a surrogate pair.
    const std::string little("\xFF\xFE"
                             "a\0"
                             "\x2D\x4E"
                             "\x3D\xD8\x00\xDE",
                             10);
    // The eleventh byte is half a code unit, which the loader has to drop: the expected text is
    // the same as for the ten-byte file.
    const std::string big("\xFE\xFF"
                          "\0a"
                          "\x4E\x2D"
                          "\xD8\x3D\xDE\x00"
                          "x",
                          11);
    const std::wstring text{L'a', wchar_t(0x4E2D), wchar_t(0x1F600)};
    EXPECT_EQ(resources.LoadResourceUnicode(folder.write("little.txt", little)), text);
    EXPECT_EQ(resources.LoadResourceUnicode(folder.write("big.txt", big)), text);
    // DC00 is the second half of a pair without its first, so it becomes the replacement
    // character.
    EXPECT_EQ(resources.LoadResourceUnicode(folder.write("lone.txt", std::string("\xFF\xFE\x00\xDC", 4))),
              std::wstring{wchar_t(0xFFFD)});
    EXPECT_FALSE(resources.LoadResourceUnicode(folder.write("plain.txt", "a\0b\0")));
    EXPECT_FALSE(resources.LoadResourceUnicode(folder / "absent.txt"));
}

} // namespace
} // namespace zelt
