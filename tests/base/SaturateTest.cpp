/*
 * Checks arithmetic and casts that stop at the ends of a type's range instead of wrapping. Tables
 * of operands and expected results run through each function, and single checks add unsigned and
 * mixed types.
 */
#include "base/Saturate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zelt {
namespace {

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

TEST(SaturateTest, HoldsSumsDifferencesAndProductsToTheRange)
{
    struct Case {
        int32_t a, b, sum, difference, product;
    };
    // MIN * -1 is 2147483648, one past MAX, so it is held to MAX. In the row of -1 and MIN the
    // difference is exactly MAX and needs no clamping.
    const Case cases[] = {
        {2, 3, 5, -1, 6},
        {MAX, 1, MAX, MAX - 1, MAX},
        {MIN, -1, MIN, MIN + 1, MAX},
        {MIN, 1, MIN + 1, MIN, MIN},
        {-1, MIN, MIN, MAX, MAX},
        {MAX - 1, 26, MAX, MAX - 27, MAX},
        {MAX, -2, MAX - 2, MAX, MIN},
        {0, MIN, MIN, MAX, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(saturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(saturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
    EXPECT_EQ(saturatingAdd(4294967295u, 1u), 4294967295u);
    EXPECT_EQ(saturatingSub(0u, 1u), 0u);
    // The true product is 2 to the power of 32, which plain unsigned arithmetic would wrap to 0.
    EXPECT_EQ(saturatingMul(65536u, 65536u), 4294967295u);
}

TEST(SaturateTest, CastsToTheNearestValueOfTheNarrowerType)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        double value;
        int32_t asInt;
        uint8_t asByte;
    };
    // Fractions are cut towards zero, infinities go to the nearer end and NaN becomes 0.
    const Case cases[] = {
        {0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, 0},
        {4294967295.0, MAX, 255},
        {2147483647.0, MAX, 255},
        {-2147483648.0, MIN, 0},
        {-1e30, MIN, 0},
        {inf, MAX, 255},
        {-inf, MIN, 0},
        {nan, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clampedCast<int32_t>(c.value), c.asInt) << c.value;
        // The same results must hold from float, although 4294967295 becomes 4294967296 on the
        // way.
        EXPECT_EQ(clampedCast<int32_t>(static_cast<float>(c.value)), c.asInt) << c.value;
        EXPECT_EQ(clampedCast<uint8_t>(c.value), c.asByte) << c.value;
    }
    // 2147483647 as a float rounds up to 2147483648, one past the range of int.
    EXPECT_EQ(clampedCast<int32_t>(static_cast<float>(MAX)), MAX);
    EXPECT_EQ(clampedCast<int32_t>(4294967295u), MAX);
    EXPECT_EQ(clampedCast<uint32_t>(-1), 0u);
    EXPECT_EQ(clampedCast<int16_t>(MIN), -32768);
    EXPECT_EQ(clampedCast<int64_t>(1e300), std::numeric_limits<int64_t>::max());
}

} // namespace
} // namespace zelt
