/*
 * Holds the fast pixel loops to the scalar ones, and the scalar over loop to the blending formula
 * worked out in floating point. It also checks that the raster functions draw the same pixels
 * however the frame is cut into clip boxes, and that the upright and turned ways of drawing agree.
 * The pixels are random but seeded: buffers made with the same count and seed start out equal, and
 * the raster comparisons rely on that. Fast loops may differ by one step a channel, raster results
 * not at all.
 */
#include "engine/Blend.h"
#include "engine/Raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace zelt {
namespace {

/// Random premultiplied pixels: every alpha, the fully clear and fully opaque ones often.
std::vector<uint32_t> pixels(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> out(count);
    for (uint32_t& p : out) {
        // Kinds 0 and 1 out of 8 force alpha 0 and 255, which plain chance would give about once
        // in 256 pixels each.
        const uint32_t kind = random() % 8;
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        p = blend::premultiplied(random() % 256, random() % 256, random() % 256, a);
    }
    return out;
}

/// The channels of `seen` more than one step from `wanted`.
int farther(const std::vector<uint32_t>& seen, const std::vector<uint32_t>& wanted)
{
    int count = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        // Counts channels, not pixels: 101 against 100 is forgiven as rounding, 102 is counted.
        // The casts come before the subtraction because unsigned values would wrap below 0.
        for (const int shift : {0, 8, 16, 24})
            count += std::abs(int((seen[i] >> shift) & 0xFF) - int((wanted[i] >> shift) & 0xFF)) > 1;
    }
    return count;
}

std::vector<const blend::Kernels*> fastKernels()
{
    std::vector<const blend::Kernels*> fast;
    // A null set of loops is left out, so the list can be empty and its callers must allow for
    // that.
    for (const blend::Kernels* kernels : {blend::sse2(), blend::avx2()}) {
        if (kernels)
            fast.push_back(kernels);
    }
    return fast;
}

TEST(Blend, TheReferenceIsTheTintedPictureOverTheFrame)
{
    const std::vector<uint32_t> src = pixels(4096, 1), dst = pixels(4096, 2);
    const Color4B tint{200, 120, 40, 180};
    std::vector<uint32_t> out = dst;
    blend::scalar().over(out.data(), src.data(), int(out.size()), blend::Factors::of(tint));
    // A pixel holds blue, green, red and alpha from the lowest byte up. The picture is
    // premultiplied already but the tint is not, so its colours are multiplied by its alpha first:
    // blue 40 * 180 / 255 = 28.2. An opaque pixel then has alpha 180 / 255 = 0.71 and lets 0.29 of
    // the frame through.
    for (size_t i = 0; i < src.size(); ++i) {
        const double alpha = double(src[i] >> 24) * tint.a / 255 / 255;
        const double tints[] = {tint.b * tint.a / 255.0, tint.g * tint.a / 255.0, tint.r * tint.a / 255.0,
                                double(tint.a)};
        for (int c = 0; c < 4; ++c) {
            const double s = double((src[i] >> (8 * c)) & 0xFF) * tints[c] / 255;
            const double d = double((dst[i] >> (8 * c)) & 0xFF);
            const double wanted = s + d * (1 - alpha);
            ASSERT_NEAR(double((out[i] >> (8 * c)) & 0xFF), wanted, 1.5) << "pixel " << i << " channel " << c;
        }
    }
}

TEST(Blend, EveryFastLoopDrawsAsTheReference)
{
    constexpr size_t count = 65536;
    const std::vector<uint32_t> src = pixels(count, 3), dst = pixels(count, 4);
    const Color4B tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 128}, {244, 236, 216, 255}, {10, 200, 90, 77}, {0, 0, 0, 255}};
    for (const blend::Kernels* fast : fastKernels()) {
        for (const Color4B tint : tints) {
            // Odd lengths and offsets reach the loops' tails, and spans shorter than a register are all tail; the
            // pixels about each span stay as they were.
            const std::pair<int, int> spans[] = {{0, int(count) - 1}, {3, int(count) - 7}, {5, 3}, {1, 12}};
            for (const auto& [offset, length] : spans) {
                // Whole buffers are compared, not just the span, so that pixels changed outside it
                // count too.
                std::vector<uint32_t> wanted = dst, seen = dst;
                blend::scalar().over(wanted.data() + offset, src.data() + offset, length, blend::Factors::of(tint));
                fast->over(seen.data() + offset, src.data() + offset, length, blend::Factors::of(tint));
                EXPECT_EQ(farther(seen, wanted), 0) << fast->name << " over, tint alpha " << int(tint.a);

                const uint32_t color = blend::Factors::of(tint).color();
                wanted = dst, seen = dst;
                blend::scalar().fill(wanted.data() + offset, length, color);
                fast->fill(seen.data() + offset, length, color);
                EXPECT_EQ(farther(seen, wanted), 0) << fast->name << " fill, tint alpha " << int(tint.a);
            }
        }
    }
    if (fastKernels().empty())
        GTEST_SKIP() << "this processor has no fast loops";
}

/// A picture of random pixels, and a frame to draw it on, of random pixels too.
struct Canvas {
    std::vector<uint32_t> picturePixels = pixels(37 * 29, 5);
    // Points into picturePixels, which must therefore be declared first; a copied Canvas would
    // still point at the pixels of the one it came from.
    raster::Picture picture{picturePixels.data(), 37, 37, 29};
    std::vector<uint32_t> framePixels = pixels(96 * 80, 6);

    raster::Pixels frame() { return {framePixels.data(), 96, 96, 80}; }
};

TEST(Raster, APictureDrawnInPiecesIsThePictureDrawnWhole)
{
    const raster::Box all{0, 0, 96, 80};
    // With an alpha of 200, a pixel drawn by two pieces would be blended twice and differ from the
    // whole.
    const Color4B tint{230, 210, 255, 200};
    const auto& kernels = blend::best();
    // Scaled up and down, mirrored; turned, sheared and mirrored.
    const std::vector<std::function<void(raster::Pixels&, const raster::Box&, const raster::Picture&)>> draws = {
        [&](raster::Pixels& f, const raster::Box& clip, const raster::Picture& p) {
            raster::drawUpright(f, clip, p, {2, 3, 30, 25}, {5, 4, 71, 61}, false, false, tint, kernels);
        },
        [&](raster::Pixels& f, const raster::Box& clip, const raster::Picture& p) {
            raster::drawUpright(f, clip, p, {0, 0, 37, 29}, {-7, 10, 20, 25}, true, true, tint, kernels);
        },
        [&](raster::Pixels& f, const raster::Box& clip, const raster::Picture& p) {
            raster::drawTurned(f, clip, p, {1.5f, 2, 30, 20}, {50.3f, 2.7f}, {90.1f, 30.2f}, {20.4f, 40.9f}, tint,
                               kernels);
        },
        [&](raster::Pixels& f, const raster::Box& clip, const raster::Picture&) {
            raster::fillTurned(f, clip, {50.3f, 2.7f}, {10.1f, 30.2f}, {80.4f, 70.9f}, tint, kernels);
        },
    };
    for (size_t k = 0; k < draws.size(); ++k) {
        Canvas whole, pieces;
        raster::Pixels wholeFrame = whole.frame(), piecesFrame = pieces.frame();
        draws[k](wholeFrame, all, whole.picture);
        // Nine pieces of 32 by 32. The lowest row reaches to 96, past the frame's height of 80, so
        // the clip box alone does not keep the drawing inside.
        for (int y = 0; y < 80; y += 32)
            for (int x = 0; x < 96; x += 32)
                draws[k](piecesFrame, {x, y, x + 32, y + 32}, pieces.picture);
        EXPECT_EQ(whole.framePixels, pieces.framePixels) << "draw " << k;
        // Two untouched frames would be equal too, so a fresh Canvas serves to show that the draw
        // changed something.
        EXPECT_NE(whole.framePixels, Canvas{}.framePixels) << "draw " << k << " drew something";
    }
}

TEST(Raster, AnUnturnedQuadFilledAsTurnedIsTheUprightCopy)
{
    Canvas upright, turned;
    raster::Pixels a = upright.frame(), b = turned.frame();
    const raster::Box all{0, 0, 96, 80};
    const Color4B tint{255, 255, 255, 255};
    // 37 by 29 pixels go to 37 by 29, so nothing is scaled. The three points of the turned call
    // are the top left, top right and bottom left corners of the same box: 10 + 37 = 47 and 10 +
    // 29 = 39.
    raster::drawUpright(a, all, upright.picture, {0, 0, 37, 29}, {10, 10, 47, 39}, false, false, tint, blend::best());
    raster::drawTurned(b, all, turned.picture, {0, 0, 37, 29}, {10, 10}, {47, 10}, {10, 39}, tint, blend::best());
    EXPECT_EQ(upright.framePixels, turned.framePixels);
}

} // namespace
} // namespace zelt
