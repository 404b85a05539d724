#include "engine/Texture.h"

#include "Headless.h"
#include "base/Log.h"
#include "base/Missing.h"
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace zelt {
namespace {

void putWord(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
}

void putChunk(std::string& out, std::string_view type, std::string_view data)
{
    putWord(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    putWord(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

/// A grey PNG of `width` by `height` at `depth` bits, whole in its chunks, with pixel data for its first `rows` rows
/// only: what its header says is all a reader sees before it decodes.
std::string png(uint32_t width, uint32_t height, int depth, uint32_t rows)
{
    std::string out{"\x89PNG\r\n\x1a\n", 8};
    std::string header;
    putWord(header, width);
    putWord(header, height);
    header += {static_cast<char>(depth), 0, 0, 0, 0};
    putChunk(out, "IHDR", header);
    if (rows > 0) {
        const std::string raw(size_t(rows) * (1 + (size_t(width) * size_t(depth) + 7) / 8), '\0');
        std::string packed(compressBound(uLong(raw.size())), '\0');
        uLongf length = uLongf(packed.size());
        compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(raw.data()),
                 uLong(raw.size()));
        packed.resize(length);
        putChunk(out, "IDAT", packed);
    }
    putChunk(out, "IEND", "");
    return out;
}

/// The segments of a JPEG up to its frame header, with a comment and fill bytes before it.
std::string jpegHeader(uint16_t width, uint16_t height)
{
    std::string out{"\xFF\xD8\xFF\xFE\x00\x04hi\xFF\xFF\xFF\xC0\x00\x0B\x08", 15};
    out += {static_cast<char>(height >> 8),
            static_cast<char>(height & 0xFF),
            static_cast<char>(width >> 8),
            static_cast<char>(width & 0xFF),
            1,
            1,
            0x11,
            0};
    return out;
}

TEST(PictureSize, APictureThatSaysItIsLargerThanTheBoundIsRefusedBeforeItIsDecoded)
{
    struct Case {
        const char* what;
        std::string bytes;
        uint32_t width, height;
        bool decodes;
    };
    const Case cases[] = {
        {"4096 wide, whole", png(4096, 1, 8, 1), 4096, 1, true},
        {"4097 wide, whole", png(4097, 1, 8, 1), 4097, 1, false},
        {"4097 high, whole", png(1, 4097, 8, 4097), 1, 4097, false},
        // Decoded, these would take gigabytes, or write past what was taken when the size overflows.
        {"60000 squared at 1 bit", png(60000, 60000, 1, 4), 60000, 60000, false},
        {"65535 squared, header only", png(65535, 65535, 8, 0), 65535, 65535, false},
        {"60000 squared at 16 bits, header only", png(60000, 60000, 16, 0), 60000, 60000, false},
        {"a JPEG of 60000 squared, header only", jpegHeader(60000, 60000), 60000, 60000, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto size = Texture::declaredSize(test.bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->first, test.width);
        EXPECT_EQ(size->second, test.height);
        const auto texture = Texture::fromBytes(test.bytes, test.what);
        EXPECT_EQ(texture != nullptr, test.decodes);
        if (texture)
            EXPECT_EQ(texture->width(), int(test.width));
    }
    EXPECT_FALSE(Texture::declaredSize(std::string("\xFF\xD8\xFF\xDA\x00\x02", 6))); // a scan before any frame
}

TEST(PictureSize, OnlyPicturesThatSayTheirSizeFirstAreDecoded)
{
    // A drawing is rasterised at the size it asks for; the other kinds are read row by row with no header first.
    const std::string others[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60000" height="60000"><rect width="9" height="9"/></svg>)",
        std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13),
        std::string("BM") + std::string(60, '\0'),
    };
    for (const std::string& bytes : others) {
        SCOPED_TRACE(bytes.substr(0, 8));
        EXPECT_FALSE(Texture::declaredSize(bytes));
        EXPECT_EQ(Texture::fromBytes(bytes, "other"), nullptr);
    }
}

using PictureFiles = testing::Headless;

TEST_F(PictureFiles, ALargerPictureIsNamedDamagedWithTheSizeItClaims)
{
    {
        std::ofstream out(path("vast.png"), std::ios::binary);
        out << png(60000, 60000, 1, 4);
    }
    Files::shared().setSearchPaths({path("")});
    std::vector<std::string> lines;
    log::observe([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    int missing = 0;
    observeMissing([&] { ++missing; });
    EXPECT_EQ(TextureCache::shared().texture("vast.png"), nullptr);
    log::observe({});
    observeMissing({});
    Files::shared().setSearchPaths({});
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("vast.png cannot be read: it says it is 60000x60000 pixels, more than 4096 a side"),
              std::string::npos)
        << lines[0];
    EXPECT_EQ(missing, 0);
}

} // namespace
} // namespace zelt
