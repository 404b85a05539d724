#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace zelt {

/// The MD5 message digest (RFC 1321), as the account service expects its signatures.
class MD5 {
public:
    MD5() { reset(); }
    MD5(const void* data, size_t length);
    explicit MD5(const std::string& text);
    /// Feeds the whole stream, then closes it.
    explicit MD5(std::ifstream& stream);

    /// More input; a digest taken later covers everything fed so far.
    void update(const void* data, size_t length);
    void update(const std::string& text) { update(text.data(), text.size()); }
    /// Feeds the stream to its end and closes it; a stream that has already failed is left alone.
    void update(std::ifstream& stream);
    void reset();

    /// The 16 bytes of the digest of everything fed so far. Finishing works on a copy of the running state.
    const std::array<uint8_t, 16>& digest();
    /// The digest as 32 lower-case hexadecimal digits.
    std::string toString() { return bytesToHexString(digest().data(), digest().size()); }

    static std::string bytesToHexString(const unsigned char* bytes, size_t count);

private:
    void transform(const uint8_t block[64]);
    void final();

    std::array<uint32_t, 4> m_state{};
    uint64_t m_bits = 0;
    std::array<uint8_t, 64> m_buffer{};
    std::array<uint8_t, 16> m_digest{};
    bool m_finished = false;
};

/// The SHA-1 digest (FIPS 180-1), as the account service expects its password digests.
class SHA1 {
public:
    /// Room that `SHA_GO` needs for its output: 40 digits and a terminating zero.
    static constexpr size_t TEXT_SIZE = 41;

    SHA1() { SHAInit(); }
    virtual ~SHA1() = default;

    void SHAInit();
    /// Writes the digest of `text` (up to its first zero byte) to `out` as 40 lower-case hexadecimal digits and a
    /// zero. False, with nothing written, when either pointer is null.
    bool SHA_GO(const char* text, char* out);

private:
    void addDataLength(size_t bytes);
    void processMessageBlock();
    void padMessage();

    std::array<uint32_t, 5> m_words{};
    uint64_t m_bits = 0;
    std::array<uint8_t, 64> m_block{};
    size_t m_blockBytes = 0;
};

} // namespace zelt
