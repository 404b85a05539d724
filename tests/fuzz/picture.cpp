// Decodes any bytes as a picture file and draws it once. Whatever they hold, a picture that decodes is no larger
// than the bound, and one that says in its header that it is larger is never decoded at all.
#include "engine/Texture.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using zelt::Texture;
    // The library keeps its error text in a block of its own, made by the first error of the process: made here,
    // before any input runs, it is not taken for a leak of the first input that fails to decode.
    static const bool ready = (SDL_SetError("none yet"), true);
    (void)ready;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto declared = Texture::declaredSize(bytes);
    const auto texture = Texture::fromBytes(bytes, "fuzz");
    if (!texture)
        return 0;
    if (declared && (declared->first > Texture::largestSide || declared->second > Texture::largestSide))
        std::abort();
    if (texture->width() <= 0 || texture->height() <= 0 || texture->width() > int(Texture::largestSide) ||
        texture->height() > int(Texture::largestSide))
        std::abort();
    const auto drawn = texture->picture();
    if (!drawn.pixels || drawn.width != texture->width() || drawn.height != texture->height())
        std::abort();
    return 0;
}
