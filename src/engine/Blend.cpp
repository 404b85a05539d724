/*
 * Blends rows of 32-bit pixels over others and fills rows with one colour, in scalar, SSE2 and
 * AVX2 forms. Alpha sits in the top byte, and colours are premultiplied: the result is the source
 * plus what the source's alpha leaves of the destination. Each form is offered as a Kernels table,
 * and best picks the widest one the processor supports. The wide loops work on 16-bit lanes, and
 * pixels that do not fill a register go to a narrower form or, in avx2OverT, through a mask.
 */
#include "engine/Blend.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELT_BLEND_X86 1
#endif

namespace zelt::blend {
namespace {

inline uint32_t channel(uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFFu;
}

// With a source alpha of 128, keep is 127: a source red of 64 over 255 gives 64 + 127 = 191. The
// cut at 255 keeps a colour larger than its alpha from carrying into the next channel.
inline uint32_t overOne(uint32_t src, uint32_t dst)
{
    const uint32_t keep = 255 - (src >> 24);
    uint32_t out = 0;
    for (const int shift : {0, 8, 16, 24})
        out |= std::min(255u, channel(src, shift) + div255(channel(dst, shift) * keep)) << shift;
    return out;
}

// Each channel has its own factor, and the alpha factor does not touch the colours. The colour
// factors must therefore carry the tint's alpha already for the result to stay premultiplied.
inline uint32_t tinted(uint32_t src, Factors f)
{
    return div255(channel(src, 24) * f.a) << 24 | div255(channel(src, 16) * f.r) << 16 |
           div255(channel(src, 8) * f.g) << 8 | div255(channel(src, 0) * f.b);
}

void scalarOver(uint32_t* dst, const uint32_t* src, int count, Factors tint)
{
    const bool plain = tint.plain();
    for (int i = 0; i < count; ++i) {
        const uint32_t s = plain ? src[i] : tinted(src[i], tint);
        // Taken after tinting, since a tint can make an opaque pixel translucent. Only a pixel
        // that is zero in all channels is skipped; one with alpha 0 and some colour is added to
        // the destination.
        const uint32_t alpha = s >> 24;
        if (alpha == 255)
            dst[i] = s;
        else if (s != 0)
            dst[i] = overOne(s, dst[i]);
    }
}

void scalarFill(uint32_t* dst, int count, uint32_t color)
{
    if (color >> 24 == 255) {
        std::fill(dst, dst + count, color);
        return;
    }
    // Adding nothing and keeping everything would leave the row as it is.
    if (color == 0)
        return;
    for (int i = 0; i < count; ++i)
        dst[i] = overOne(color, dst[i]);
}

const Kernels scalarKernels{"scalar", scalarOver, scalarFill};

#ifdef ZELT_BLEND_X86

// Two pixels a register of 16-bit lanes, blue first.

inline __m128i div255x8(__m128i x)
{
    // Divides by 255 with rounding and no division: 200 * 127 = 25400 becomes 25528, then 25528 +
    // 99 = 25627, and the shift gives 100. The largest product, 255 * 255, reaches 65407 on the
    // way and still fits an unsigned 16-bit lane.
    const __m128i y = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(y, _mm_srli_epi16(y, 8)), 8);
}

inline __m128i alphas8(__m128i s)
{
    // Copies lane 3 of each pixel, its alpha, to all four of its lanes, so that one multiplication
    // serves every channel.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

/// s + d * (255 - alpha of s) / 255 for two pixels.
inline __m128i over8(__m128i s, __m128i d)
{
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alphas8(s));
    // The sum may pass 255 but fits the lane; callers must pack with saturation to bring it back
    // to a byte.
    return _mm_add_epi16(s, div255x8(_mm_mullo_epi16(d, keep)));
}

template <bool Tinted>
void sse2OverT(uint32_t* dst, const uint32_t* src, int count, Factors tint)
{
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane down, so the alpha factor lands on lanes 3 and 7,
    // where unpacking puts the alphas.
    const __m128i factors = _mm_set_epi16(short(tint.a), short(tint.r), short(tint.g), short(tint.b), short(tint.a),
                                          short(tint.r), short(tint.g), short(tint.b));
    const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Unaligned loads and stores, as a row may begin at any pixel.
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Clear pixels leave the frame as it is; untinted opaque ones replace it.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xFFFF)
            continue;
        // Under a tint an opaque source need not stay opaque, so this shortcut is compiled only
        // for the plain case.
        if constexpr (!Tinted) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), alphaMask)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                continue;
            }
        }
        __m128i sLow = _mm_unpacklo_epi8(s, zero), sHigh = _mm_unpackhi_epi8(s, zero);
        // The tint must come before over8, which takes the alpha to blend with from these lanes.
        if constexpr (Tinted) {
            sLow = div255x8(_mm_mullo_epi16(sLow, factors));
            sHigh = div255x8(_mm_mullo_epi16(sHigh, factors));
        }
        auto* to = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(to);
        const __m128i out =
            _mm_packus_epi16(over8(sLow, _mm_unpacklo_epi8(d, zero)), over8(sHigh, _mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(to, out);
    }
    // At most three pixels are left, none when the count is a multiple of 4.
    scalarOver(dst + i, src + i, count - i, tint);
}

void sse2Over(uint32_t* dst, const uint32_t* src, int count, Factors tint)
{
    if (tint.plain())
        sse2OverT<false>(dst, src, count, tint);
    else
        sse2OverT<true>(dst, src, count, tint);
}

void sse2Fill(uint32_t* dst, int count, uint32_t color)
{
    // Neither colour needs the destination read, so the scalar form's plain fill or early return
    // does.
    if (color >> 24 == 255 || color == 0) {
        scalarFill(dst, count, color);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    // Holds the colour twice, widened once before the loop; the same register serves the low and
    // the high pair of pixels.
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(int(color)), zero);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        auto* to = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(to);
        _mm_storeu_si128(to,
                         _mm_packus_epi16(over8(s, _mm_unpacklo_epi8(d, zero)), over8(s, _mm_unpackhi_epi8(d, zero))));
    }
    scalarFill(dst + i, count - i, color);
}

const Kernels sse2Kernels{"sse2", sse2Over, sse2Fill};

// Lets single functions use AVX2 while the rest of the file is built without it. Such a function
// may run only where avx2() returns a table, or the processor meets an instruction it does not
// know.
#define ZELT_AVX2 __attribute__((target("avx2")))

ZELT_AVX2 inline __m256i div255x16(__m256i x)
{
    const __m256i y = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(y, _mm256_srli_epi16(y, 8)), 8);
}

ZELT_AVX2 inline __m256i over16(__m256i s, __m256i d)
{
    // The shuffles act on each 128-bit half alone, which is enough, as no pixel crosses the
    // middle.
    const __m256i alpha =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return _mm256_add_epi16(s, div255x16(_mm256_mullo_epi16(d, keep)));
}

/// Tinted `s` over `d`, eight pixels at once.
template <bool Tinted>
ZELT_AVX2 inline __m256i avx2Blend(__m256i s, __m256i d, __m256i factors)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i sLow = _mm256_unpacklo_epi8(s, zero), sHigh = _mm256_unpackhi_epi8(s, zero);
    if constexpr (Tinted) {
        sLow = div255x16(_mm256_mullo_epi16(sLow, factors));
        sHigh = div255x16(_mm256_mullo_epi16(sHigh, factors));
    }
    return _mm256_packus_epi16(over16(sLow, _mm256_unpacklo_epi8(d, zero)),
                               over16(sHigh, _mm256_unpackhi_epi8(d, zero)));
}

// Unpacking and packing work within each half of the register, so the pixels come out in their order.
template <bool Tinted>
ZELT_AVX2 void avx2OverT(uint32_t* dst, const uint32_t* src, int count, Factors tint)
{
    const __m256i factors =
        _mm256_set_epi16(short(tint.a), short(tint.r), short(tint.g), short(tint.b), short(tint.a), short(tint.r),
                         short(tint.g), short(tint.b), short(tint.a), short(tint.r), short(tint.g), short(tint.b),
                         short(tint.a), short(tint.r), short(tint.g), short(tint.b));
    const __m256i alphaMask = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        // Clear pixels leave the frame as it is; untinted opaque ones replace it.
        if (_mm256_testz_si256(s, s))
            continue;
        if constexpr (!Tinted) {
            const __m256i alphas = _mm256_and_si256(s, alphaMask);
            // The mask has one bit for each of the 32 bytes, so -1 means that all eight alphas are
            // 255.
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, alphaMask)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
                continue;
            }
        }
        auto* to = reinterpret_cast<__m256i*>(dst + i);
        _mm256_storeu_si256(to, avx2Blend<Tinted>(s, _mm256_loadu_si256(to), factors));
    }
    // The last few pixels in one go, the lanes past the end neither read nor written.
    if (i < count) {
        // With three pixels left, lanes 0 to 2 are all ones and the others zero. Masked loads give
        // zero for the closed lanes, so these cannot upset the test for clear pixels below.
        const __m256i lanes =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        auto* to = reinterpret_cast<int*>(dst + i);
        const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), lanes);
        if (!_mm256_testz_si256(s, s))
            _mm256_maskstore_epi32(to, lanes, avx2Blend<Tinted>(s, _mm256_maskload_epi32(to, lanes), factors));
    }
}

ZELT_AVX2 void avx2Over(uint32_t* dst, const uint32_t* src, int count, Factors tint)
{
    if (tint.plain())
        avx2OverT<false>(dst, src, count, tint);
    else
        avx2OverT<true>(dst, src, count, tint);
}

ZELT_AVX2 void avx2Fill(uint32_t* dst, int count, uint32_t color)
{
    if (color >> 24 == 255 || color == 0) {
        scalarFill(dst, count, color);
        return;
    }
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(color)), zero);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* to = reinterpret_cast<__m256i*>(dst + i);
        const __m256i d = _mm256_loadu_si256(to);
        _mm256_storeu_si256(to, _mm256_packus_epi16(over16(s, _mm256_unpacklo_epi8(d, zero)),
                                                    over16(s, _mm256_unpackhi_epi8(d, zero))));
    }
    // Up to seven pixels remain: sse2Fill takes four at once and passes the last three to the
    // scalar form.
    sse2Fill(dst + i, count - i, color);
}

const Kernels avx2Kernels{"avx2", avx2Over, avx2Fill};

#endif

} // namespace

const Kernels& scalar()
{
    return scalarKernels;
}

// Null when the processor or the build lacks it, so test the result before use.
const Kernels* sse2()
{
#ifdef ZELT_BLEND_X86
    return __builtin_cpu_supports("sse2") ? &sse2Kernels : nullptr;
#else
    return nullptr;
#endif
}

const Kernels* avx2()
{
#ifdef ZELT_BLEND_X86
    // Asked of the processor at run time, as the build alone does not tell where the program will
    // run.
    return __builtin_cpu_supports("avx2") ? &avx2Kernels : nullptr;
#else
    return nullptr;
#endif
}

const Kernels& best()
{
    // Chosen on the first call and kept. The reference stays valid, as the tables are constants
    // that live as long as the program.
    static const Kernels& chosen = avx2() ? *avx2() : sse2() ? *sse2() : scalar();
    return chosen;
}

} // namespace zelt::blend
