#pragma once

#include "engine/Color.h"

#include <cstdint>

namespace zelt::blend {

/// Pixels are 32-bit words 0xAARRGGBB with premultiplied alpha: each colour channel is at most the alpha.

/// round(x / 255) for x in [0, 65535]: the one division every loop here uses, exact.
constexpr uint32_t div255(uint32_t x)
{
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

/// A premultiplied pixel from straight-alpha channels.
constexpr uint32_t premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return a << 24 | div255(r * a) << 16 | div255(g * a) << 8 | div255(b * a);
}

/// What a tint multiplies each channel of a premultiplied pixel by, over 255: the colour times the opacity for
/// red, green and blue, the opacity for alpha.
struct Factors {
    uint16_t b = 255, g = 255, r = 255, a = 255;

    static Factors of(Color4B tint)
    {
        const auto a = uint32_t(tint.a);
        return {uint16_t(div255(tint.b * a)), uint16_t(div255(tint.g * a)), uint16_t(div255(tint.r * a)), uint16_t(a)};
    }
    bool plain() const { return (b & g & r & a) == 255; }
    /// A premultiplied white tinted by these factors: the colour a flat fill of the tint draws.
    uint32_t color() const { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
};

/// The loops every drawn pixel goes through.
struct Kernels {
    const char* name;
    /// dst[i] = tinted(src[i]) over dst[i].
    void (*over)(uint32_t* dst, const uint32_t* src, int count, Factors tint);
    /// dst[i] = color over dst[i].
    void (*fill)(uint32_t* dst, int count, uint32_t color);
};

/// The plain loops: the reference the fast ones are held to, and the fallback.
const Kernels& scalar();
/// Four pixels at a time; null where the processor lacks the instructions.
const Kernels* sse2();
/// Eight pixels at a time; null where the processor lacks the instructions.
const Kernels* avx2();
/// The fastest this processor runs, chosen once.
const Kernels& best();

} // namespace zelt::blend
