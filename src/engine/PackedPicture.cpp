#include "engine/PackedPicture.h"

#include <zstd.h>

#include <cstdint>
#include <span>

namespace zelt {
namespace {

/// The compressor's fastest ordinary level: interface art is mostly flat colour and packs well even so.
constexpr int LEVEL = 1;

/// One compression context and scratch buffer per thread, kept between pictures.
struct Packer {
    ZSTD_CCtx* context = ZSTD_createCCtx();
    std::vector<unsigned char> scratch;
    ~Packer() { ZSTD_freeCCtx(context); }
};

struct Unpacker {
    ZSTD_DCtx* context = ZSTD_createDCtx();
    ~Unpacker() { ZSTD_freeDCtx(context); }
};

} // namespace

std::shared_ptr<const PackedPicture> PackedPicture::pack(const Texture& texture)
{
    const std::span<const uint8_t> pixels = texture.pixels();
    if (pixels.empty())
        return nullptr;
    thread_local Packer packer;
    if (!packer.context)
        return nullptr;
    packer.scratch.resize(ZSTD_compressBound(pixels.size()));
    const size_t packed = ZSTD_compressCCtx(packer.context, packer.scratch.data(), packer.scratch.size(), pixels.data(),
                                            pixels.size(), LEVEL);
    if (ZSTD_isError(packed))
        return nullptr;
    std::vector<unsigned char> bytes(packer.scratch.begin(), packer.scratch.begin() + std::ptrdiff_t(packed));
    return std::shared_ptr<const PackedPicture>(new PackedPicture(texture.width(), texture.height(), std::move(bytes)));
}

TexturePtr PackedPicture::unpack(std::string name) const
{
    thread_local Unpacker unpacker;
    if (!unpacker.context)
        return nullptr;
    return Texture::withPixels(m_width, m_height, std::move(name), [&](std::span<uint8_t> pixels) {
        const size_t unpacked =
            ZSTD_decompressDCtx(unpacker.context, pixels.data(), pixels.size(), m_bytes.data(), m_bytes.size());
        return !ZSTD_isError(unpacked) && unpacked == pixels.size();
    });
}

} // namespace zelt
