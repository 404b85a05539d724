/*
 * Checks MD5 and SHA1 against a table of known digests, then checks that the way the data arrives
 * makes no difference. Text fed in pieces, read from a stream or added after an earlier read must
 * give the digest of the same text hashed at once, so one MD5 object often serves as the measure
 * for another. The last tests cover null pointers and the hex form of raw bytes.
 */
#include "base/Digest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace zelt {
namespace {

// SHA_GO gets no length, so the text ends at its first zero byte. The digest must come back
// zero-terminated, because the buffer turns into a string by its pointer alone.
std::string sha1(const std::string& text)
{
    char out[SHA1::TEXT_SIZE];
    SHA1 digest;
    EXPECT_TRUE(digest.SHA_GO(text.c_str(), out));
    return out;
}

struct Vector {
    std::string input;
    const char* md5;
    // Null where the table gives no SHA-1 value; the loop then checks MD5 alone.
    const char* sha1;
};

// The published test suites, and lengths around the padding boundary: 55 bytes pad within the block, 56 need one
// more block, 64 fill the block and pad in the next.
const Vector VECTORS[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a", nullptr},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65", "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218", "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367", "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
    {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21", "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
};

TEST(Digest, MatchesThePublishedVectors)
{
    for (const Vector& vector : VECTORS) {
        // Twenty letters keep a failure on the million-letter input readable, and the length tells
        // the runs of 'a' apart.
        const std::string name = vector.input.substr(0, 20) + " (" + std::to_string(vector.input.size()) + ")";
        EXPECT_EQ(MD5(vector.input).toString(), vector.md5) << name;
        if (vector.sha1)
            EXPECT_EQ(sha1(vector.input), vector.sha1) << name;
    }
}

TEST(Digest, Md5FedInPiecesEqualsMd5FedAtOnce)
{
    const std::string text(200, 'x');
    MD5 pieces;
    // Seven does not divide the 64-byte block, so pieces straddle its edge: the tenth covers bytes
    // 63 to 69. The last piece has four letters.
    for (size_t start = 0; start < text.size(); start += 7)
        pieces.update(text.substr(start, 7));
    EXPECT_EQ(pieces.toString(), MD5(text).toString());
}

TEST(Digest, Md5DigestCoversWhatWasFedBeforeIt)
{
    MD5 digest("abc");
    const auto first = digest.digest();
    EXPECT_EQ(digest.digest(), first);

    // Feeding goes on from "abc", so reading a digest must leave the running state as it was.
    digest.update(std::string("def"));
    EXPECT_EQ(digest.toString(), MD5("abcdef").toString());
    digest.reset();
    EXPECT_EQ(digest.toString(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Digest, Md5ReadsAStreamToItsEnd)
{
    const std::string path = testing::TempDir() + "digest-stream";
    const std::string text(3000, 'q'); // spans several read chunks
    // The unnamed stream closes at the end of the statement, which puts the bytes in the file
    // before it is read back.
    std::ofstream(path, std::ios::binary) << text;
    std::ifstream stream(path, std::ios::binary);
    EXPECT_EQ(MD5(stream).toString(), MD5(text).toString());
    EXPECT_FALSE(stream.is_open());
    std::remove(path.c_str());
}

TEST(Digest, Sha1RefusesNullPointers)
{
    char out[SHA1::TEXT_SIZE] = "untouched";
    SHA1 digest;
    EXPECT_FALSE(digest.SHA_GO(nullptr, out));
    EXPECT_FALSE(digest.SHA_GO("abc", nullptr));
    EXPECT_STREQ(out, "untouched");
}

TEST(Digest, HexTextOfBytesIsLowerCaseHighNibbleFirst)
{
    const unsigned char bytes[] = {0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(MD5::bytesToHexString(bytes, sizeof bytes), "000fa5ff");
}

} // namespace
} // namespace zelt
