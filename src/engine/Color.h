/*
 * Holds 8-bit colour values, opaque white by default, and the rounded product that combines two
 * channels.
 */
#pragma once

#include <cstdint>

namespace zelt {

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    friend bool operator==(Color3B, Color3B) = default;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    Color4B() = default;
    Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    Color4B(Color3B c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    Color3B rgb() const { return {r, g, b}; }
    friend bool operator==(Color4B, Color4B) = default;
};

/// The product of two channel values, as tinting and fading combine them.
constexpr uint8_t modulate(uint8_t a, uint8_t b)
{
    // Adding 127 rounds to nearest: 200 * 130 is 26000, which gives 102 where plain division gives
    // 101.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

} // namespace zelt
