#pragma once

#include "engine/Texture.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zelt {

/// A decoded picture's pixels, packed as runs of one colour, rows that repeat the one above, and the pixels in
/// between as they are. Interface art packs to a small fraction of its decoded size and unpacks many times faster
/// than its file decodes, so a picture kept packed costs little memory and comes back quickly.
class PackedPicture : public std::enable_shared_from_this<PackedPicture> {
public:
    /// Null when `texture` holds no pixels of its own (a drawing target) or they cannot be packed. A picture that
    /// has been drawn is packed as it is drawn from, premultiplied.
    static std::shared_ptr<const PackedPicture> pack(const Texture& texture);

    /// A texture of these pixels, unpacked when it is first drawn; until then it holds this packed copy, and after
    /// it no more. It keeps the serial of the picture they were packed from: the same pixels.
    TexturePtr texture(std::string name) const;
    /// Writes the pixels into `pixels`, `width` * 4 bytes a row, straight RGBA or premultiplied words as they were
    /// packed; false when they do not fill it exactly.
    bool unpackInto(std::span<uint8_t> pixels) const;

    /// What the packed pixels take.
    size_t bytes() const { return m_bytes.size(); }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    PackedPicture(int width, int height, bool opaque, bool premultiplied, uint64_t serial,
                  std::vector<unsigned char> bytes)
        : m_width(width), m_height(height), m_opaque(opaque), m_premultiplied(premultiplied), m_serial(serial),
          m_bytes(std::move(bytes))
    {}

    int m_width = 0;
    int m_height = 0;
    bool m_opaque = false;
    bool m_premultiplied = false;
    uint64_t m_serial = 0;
    std::vector<unsigned char> m_bytes;
};

} // namespace zelt
