/*
 * Computes MD5 and SHA-1 digests and gives them as lower-case hexadecimal text. MD5 is
 * incremental: `update` gathers input in a 64-byte buffer and runs `transform` on each full block,
 * while `digest` pads, reads the result out and puts the running state back, so that feeding can
 * go on. SHA-1 takes one zero-terminated text per call and starts afresh each time. Both work in
 * the fields of their object, so two threads must not share one without a lock.
 */
#include "base/Digest.h"

#include <bit>
#include <cstring>
#include <fstream>

namespace zelt {
namespace {

constexpr char HEX[] = "0123456789abcdef";

// Per-round shift amounts and the sine-derived constants of MD5.
constexpr uint32_t MD5_SHIFTS[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                     5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                     4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                     6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr uint32_t MD5_SINES[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Building the word from single bytes gives the same value on any host and needs no alignment. The
// bytes 01 02 00 00 give 0x201 here and 0x01020000 in `bigEndian`.
uint32_t littleEndian(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint32_t bigEndian(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

} // namespace

MD5::MD5(const void* data, size_t length) : MD5()
{
    update(data, length);
}

MD5::MD5(const std::string& text) : MD5()
{
    update(text);
}

MD5::MD5(std::ifstream& stream) : MD5()
{
    update(stream);
}

void MD5::reset()
{
    m_state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_bits = 0;
    m_finished = false;
}

void MD5::update(const void* data, size_t length)
{
    // New input makes a stored digest stale. `final` also comes through here with its padding,
    // which is why `digest` sets the flag only after `final` has returned.
    m_finished = false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The bit count doubles as the position in the buffer: after 70 bytes, 6 are waiting. Another
    // 100 bytes then go in as 58, which completes a block, and 42, which stay for the next call.
    size_t used = (m_bits / 8) % 64;
    m_bits += uint64_t(length) * 8;
    while (length > 0) {
        const size_t take = std::min(length, 64 - used);
        std::memcpy(m_buffer.data() + used, bytes, take);
        bytes += take;
        length -= take;
        used += take;
        if (used == 64) {
            transform(m_buffer.data());
            used = 0;
        }
    }
}

void MD5::update(std::ifstream& stream)
{
    if (!stream)
        return;
    char chunk[1024];
    // The last, short read fails but still reports its bytes through `gcount`; without that test
    // the tail would be lost. A file of 2500 bytes arrives as 1024, 1024 and 452.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        update(chunk, size_t(stream.gcount()));
    stream.close();
}

const std::array<uint8_t, 16>& MD5::digest()
{
    if (!m_finished) {
        final();
        m_finished = true;
    }
    return m_digest;
}

void MD5::final()
{
    // The padding goes through `update`, which changes all three of these fields. The copies
    // restore them at the end, and `bits` keeps the length of the message alone, which is what the
    // closing length field must hold.
    const auto state = m_state;
    const auto bits = m_bits;
    const auto buffer = m_buffer;

    const size_t used = (m_bits / 8) % 64;
    uint8_t padding[72] = {0x80};
    // Pads to 56 bytes within a block, leaving 8 for the length. With 10 bytes used it adds 46;
    // with 60 used it adds 60 and runs into a further block. At least the 0x80 marker is always
    // added, and the most is 64, for 56 used.
    const size_t padLength = used < 56 ? 56 - used : 120 - used;
    uint8_t length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = uint8_t(bits >> (8 * i));
    update(padding, padLength);
    update(length, sizeof length);
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            m_digest[i * 4 + j] = uint8_t(m_state[i] >> (8 * j));

    m_state = state;
    m_bits = bits;
    m_buffer = buffer;
}

void MD5::transform(const uint8_t block[64])
{
    uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = littleEndian(block + 4 * i);
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    // Each group of 16 rounds reads every word once, in its own order: round 17 takes word (5 * 17
    // + 1) % 16 = 6.
    for (int i = 0; i < 64; ++i) {
        uint32_t mix;
        int word;
        if (i < 16) {
            mix = (b & c) | (~b & d);
            word = i;
        } else if (i < 32) {
            mix = (d & b) | (~d & c);
            word = (5 * i + 1) % 16;
        } else if (i < 48) {
            mix = b ^ c ^ d;
            word = (3 * i + 5) % 16;
        } else {
            mix = c ^ (b | ~d);
            word = (7 * i) % 16;
        }
        // The four values move round by one place, so the old `d` is saved before it is
        // overwritten, and `b` is copied to `c` before it takes the new sum.
        const uint32_t next = d;
        d = c;
        c = b;
        b = b + std::rotl(a + mix + MD5_SINES[i] + words[word], int(MD5_SHIFTS[i]));
        a = next;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

std::string MD5::bytesToHexString(const unsigned char* bytes, size_t count)
{
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0xf];
    }
    return text;
}

void SHA1::SHAInit()
{
    m_words = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    m_bits = 0;
    m_block = {};
    m_blockBytes = 0;
}

bool SHA1::SHA_GO(const char* text, char* out)
{
    if (!text || !out)
        return false;
    // Starting over here lets one object digest several texts in turn.
    SHAInit();
    size_t remaining = std::strlen(text);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    for (; remaining >= 64; remaining -= 64, bytes += 64) {
        std::memcpy(m_block.data(), bytes, 64);
        addDataLength(64);
        processMessageBlock();
    }
    // The block may still hold the previous 64 bytes. Padding writes only the marker and the
    // count, so the zeros between them have to come from here.
    m_block = {};
    std::memcpy(m_block.data(), bytes, remaining);
    // `padMessage` reads the position of the marker from the length set here, so this call comes
    // first. `remaining` is below 64, which leaves room for the marker.
    addDataLength(remaining);
    padMessage();

    // Digits go out from the top of each word: digit 0 shifts by 28 and digit 7 by 0.
    for (size_t i = 0; i < m_words.size(); ++i)
        for (int digit = 0; digit < 8; ++digit)
            out[i * 8 + size_t(digit)] = HEX[(m_words[i] >> (28 - 4 * digit)) & 0xf];
    out[40] = '\0';
    return true;
}

void SHA1::addDataLength(size_t bytes)
{
    m_blockBytes = bytes;
    m_bits += uint64_t(bytes) * 8;
}

void SHA1::processMessageBlock()
{
    uint32_t schedule[80];
    for (int i = 0; i < 16; ++i)
        schedule[i] = bigEndian(m_block.data() + 4 * i);
    for (int i = 16; i < 80; ++i)
        schedule[i] = std::rotl(schedule[i - 3] ^ schedule[i - 8] ^ schedule[i - 14] ^ schedule[i - 16], 1);

    uint32_t a = m_words[0], b = m_words[1], c = m_words[2], d = m_words[3], e = m_words[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t mix, constant;
        if (i < 20) {
            mix = (b & c) | (~b & d);
            constant = 0x5a827999;
        } else if (i < 40) {
            mix = b ^ c ^ d;
            constant = 0x6ed9eba1;
        } else if (i < 60) {
            mix = (b & c) | (b & d) | (c & d);
            constant = 0x8f1bbcdc;
        } else {
            mix = b ^ c ^ d;
            constant = 0xca62c1d6;
        }
        const uint32_t next = std::rotl(a, 5) + mix + e + schedule[i] + constant;
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    m_words[0] += a;
    m_words[1] += b;
    m_words[2] += c;
    m_words[3] += d;
    m_words[4] += e;
    m_blockBytes = 0;
}

void SHA1::padMessage()
{
    // The block holds the last, partial part of the message; 0x80 and the big-endian bit count follow it, in one
    // more block when fewer than eight bytes are left after the marker.
    m_block[m_blockBytes] = 0x80;
    // With 55 bytes the marker fills byte 55 and the count still fits. With 56 the marker reaches
    // into the count's place, so this block is processed and a zeroed one carries the count.
    if (m_blockBytes + 1 > 56) {
        processMessageBlock();
        m_block = {};
    }
    for (int i = 0; i < 8; ++i)
        m_block[56 + size_t(i)] = uint8_t(m_bits >> (56 - 8 * i));
    processMessageBlock();
}

} // namespace zelt
