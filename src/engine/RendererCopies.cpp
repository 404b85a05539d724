/*
 * Keeps scaled or mirrored copies of picture rectangles as render-target textures within a byte
 * budget. A first request to copyOf only records a sighting, a later one draws the copy, and
 * requests after that get the stored texture. One map holds both kinds of entry, told apart by a
 * null copy, and m_uses stamps each request so that makeRoom can evict the copy used longest ago.
 * The textures belong to this class and must be dropped before their renderer is destroyed.
 */
#include "engine/RendererCopies.h"

#include <SDL.h>

#include <functional>

namespace zelt {
namespace {

/// Sizes seen once and not yet copied, beyond which the sightings are forgotten.
constexpr size_t sightingLimit = 1024;

} // namespace

size_t RendererCopies::Hash::operator()(const Key& key) const
{
    size_t hash = std::hash<uint64_t>{}(key.picture);
    // The two flips fold into one number from 0 to 3, so each way round feeds its own value into
    // the hash.
    for (const int part : {key.x, key.y, key.w, key.h, key.width, key.height, int(key.flipX) + 2 * int(key.flipY)})
        hash = hash * 1000003U ^ std::hash<int>{}(part);
    return hash;
}

RendererCopies::RendererCopies(size_t budgetBytes) : m_budget(budgetBytes) {}

RendererCopies::~RendererCopies()
{
    clear();
}

void RendererCopies::clear()
{
    for (auto& [key, entry] : m_entries) {
        if (entry.copy)
            SDL_DestroyTexture(entry.copy);
    }
    m_entries.clear();
    m_bytes = 0;
    m_sightings = 0;
}

SDL_Texture* RendererCopies::copyOf(SDL_Renderer* renderer, SDL_Texture* picture, const Key& key)
{
    m_justMade = false;
    const size_t wanted = size_t(key.width) * size_t(key.height) * 4;
    // Sizes of zero or less are refused before wanted is used, and so is a copy larger than the
    // whole budget, which makeRoom could never fit. A copy of 100 by 50 needs 20000 bytes.
    if (!renderer || !picture || key.width <= 0 || key.height <= 0 || wanted > m_budget)
        return nullptr;
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        // Sightings hold no texture and do not count in m_bytes, so this limit is what bounds
        // them; finished copies survive the purge.
        if (m_sightings >= sightingLimit) {
            std::erase_if(m_entries, [](const auto& item) { return !item.second.copy; });
            m_sightings = 0;
        }
        m_entries.emplace(key, Entry{nullptr, 0, ++m_uses});
        ++m_sightings;
        return nullptr;
    }
    Entry& entry = found->second;
    entry.used = ++m_uses;
    if (entry.copy)
        return entry.copy;

    // The entry found above has no copy yet, so makeRoom passes over it and both found and entry
    // stay valid.
    makeRoom(wanted);
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy)
        return nullptr;
    // The picture's own pixels, scaled by the renderer's own copy so that they are the ones it would draw.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(picture, &blend);
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    bool made = SDL_SetRenderTarget(renderer, copy) == 0;
    if (made) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Without blending or tint the picture's colours and alpha land unchanged; its own
        // settings, saved above, are put back afterwards for later draws.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture, 255);
        const SDL_Rect from{key.x, key.y, key.w, key.h};
        const SDL_Rect to{0, 0, key.width, key.height};
        const int flip = (key.flipX ? SDL_FLIP_HORIZONTAL : 0) | (key.flipY ? SDL_FLIP_VERTICAL : 0);
        made = flip ? SDL_RenderCopyEx(renderer, picture, &from, &to, 0, nullptr, SDL_RendererFlip(flip)) == 0
                    : SDL_RenderCopy(renderer, picture, &from, &to) == 0;
        SDL_SetTextureBlendMode(picture, blend);
        SDL_SetTextureColorMod(picture, r, g, b);
        SDL_SetTextureAlphaMod(picture, a);
    }
    SDL_SetRenderTarget(renderer, previous);
    // The entry stops being a sighting either way: it gains a copy or is erased.
    --m_sightings;
    if (!made) {
        SDL_DestroyTexture(copy);
        m_entries.erase(found);
        return nullptr;
    }
    entry.copy = copy;
    entry.bytes = wanted;
    m_bytes += wanted;
    m_justMade = true;
    return copy;
}

void RendererCopies::makeRoom(size_t wanted)
{
    while (m_bytes + wanted > m_budget) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->second.copy && (oldest == m_entries.end() || it->second.used < oldest->second.used))
                oldest = it;
        }
        if (oldest == m_entries.end())
            return;
        SDL_DestroyTexture(oldest->second.copy);
        m_bytes -= oldest->second.bytes;
        m_entries.erase(oldest);
    }
}

} // namespace zelt
