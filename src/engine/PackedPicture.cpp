#include "engine/PackedPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace zelt {
namespace {

// The packing is a list of steps over the pixels taken as 32-bit words, row after row. Each step starts with a
// variable-length number, its pixel count times four plus its kind:
//   LITERAL  the pixels follow as they are;
//   RUN      one pixel follows, repeated;
//   ABOVE    the pixels are those one row up.
// Interface art is mostly flat colour, transparent margins and rows that repeat, which the last two take at a
// few bytes a step, and unpacking is little more than filling and copying memory.
enum Kind : uint64_t { LITERAL = 0, RUN = 1, ABOVE = 2 };

/// Shorter repeats are left in a literal, where they cost less than a step of their own.
constexpr size_t SHORTEST_REPEAT = 4;

void putNumber(std::vector<unsigned char>& out, uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<unsigned char>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value));
}

bool takeNumber(const unsigned char*& at, const unsigned char* end, uint64_t& value)
{
    value = 0;
    for (int shift = 0; at < end && shift < 64; shift += 7) {
        const unsigned char byte = *at++;
        value |= uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

void putPixels(std::vector<unsigned char>& out, const uint32_t* pixels, size_t count)
{
    const size_t at = out.size();
    out.resize(at + count * 4);
    std::memcpy(out.data() + at, pixels, count * 4);
}

std::vector<unsigned char> packPixels(const uint32_t* pixels, size_t count, size_t width)
{
    std::vector<unsigned char> out;
    out.reserve(count / 8);
    size_t literal = 0; // where the pending literal starts
    const auto flush = [&](size_t end) {
        if (end == literal)
            return;
        putNumber(out, (end - literal) << 2 | LITERAL);
        putPixels(out, pixels + literal, end - literal);
    };
    for (size_t at = 0; at < count;) {
        size_t run = 1;
        while (at + run < count && pixels[at + run] == pixels[at])
            ++run;
        size_t above = 0;
        if (at >= width) {
            while (at + above < count && pixels[at + above] == pixels[at + above - width])
                ++above;
        }
        if (above >= SHORTEST_REPEAT && above >= run) {
            flush(at);
            putNumber(out, above << 2 | ABOVE);
            at += above;
            literal = at;
        } else if (run >= SHORTEST_REPEAT) {
            flush(at);
            putNumber(out, run << 2 | RUN);
            putPixels(out, pixels + at, 1);
            at += run;
            literal = at;
        } else {
            ++at;
        }
    }
    flush(count);
    out.shrink_to_fit();
    return out;
}

bool unpackPixels(std::span<const unsigned char> packed, uint32_t* pixels, size_t count, size_t width)
{
    const unsigned char* at = packed.data();
    const unsigned char* const end = at + packed.size();
    size_t done = 0;
    while (at < end) {
        uint64_t step = 0;
        if (!takeNumber(at, end, step))
            return false;
        const uint64_t length = step >> 2;
        if (length > count - done)
            return false;
        const size_t n = static_cast<size_t>(length);
        switch (step & 3) {
        case LITERAL:
            if (size_t(end - at) / 4 < n)
                return false;
            std::memcpy(pixels + done, at, n * 4);
            at += n * 4;
            break;
        case RUN: {
            if (end - at < 4)
                return false;
            uint32_t pixel = 0;
            std::memcpy(&pixel, at, 4);
            at += 4;
            std::fill_n(pixels + done, n, pixel);
            break;
        }
        case ABOVE:
            if (done < width)
                return false;
            // In pieces of at most a row, so that source and destination never overlap.
            for (size_t copied = 0; copied < n;) {
                const size_t piece = std::min(n - copied, width);
                std::memcpy(pixels + done + copied, pixels + done + copied - width, piece * 4);
                copied += piece;
            }
            break;
        default: return false;
        }
        done += n;
    }
    return done == count;
}

} // namespace

std::shared_ptr<const PackedPicture> PackedPicture::pack(const Texture& texture)
{
    const std::span<const uint8_t> pixels = texture.pixels();
    if (pixels.empty()) {
        const std::span<const uint32_t> drawn = texture.drawnPixels();
        if (drawn.empty())
            return nullptr;
        return std::shared_ptr<const PackedPicture>(
            new PackedPicture(texture.width(), texture.height(), texture.opaque(), true, texture.serial(),
                              packPixels(drawn.data(), drawn.size(), size_t(texture.width()))));
    }
    // Pixels are read as whole words; a surface's rows are allocated with at least that alignment.
    const auto* words = reinterpret_cast<const uint32_t*>(pixels.data());
    const size_t count = pixels.size() / 4;
    bool opaque = true;
    for (size_t at = 3; opaque && at < pixels.size(); at += 4)
        opaque = pixels[at] == 255;
    return std::shared_ptr<const PackedPicture>(new PackedPicture(texture.width(), texture.height(), opaque, false,
                                                                  texture.serial(),
                                                                  packPixels(words, count, size_t(texture.width()))));
}

TexturePtr PackedPicture::texture(std::string name) const
{
    return Texture::deferred(
        m_width, m_height, std::move(name), m_opaque,
        [packed = shared_from_this()](std::span<uint8_t> pixels) { return packed->unpackInto(pixels); }, m_serial,
        m_premultiplied);
}

bool PackedPicture::unpackInto(std::span<uint8_t> pixels) const
{
    const size_t count = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    // Written as whole words: a renderer's texture rows and our buffers have at least that alignment.
    return pixels.size() == count * 4 && reinterpret_cast<uintptr_t>(pixels.data()) % alignof(uint32_t) == 0 &&
           unpackPixels(m_bytes, reinterpret_cast<uint32_t*>(pixels.data()), count, size_t(m_width));
}

} // namespace zelt
