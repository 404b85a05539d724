#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace zelt {

/// Pictures that the software renderer draws at another size than their own, or mirrored, kept ready at the size
/// and the way round they are drawn, so that each frame copies them pixel for pixel instead of scaling them again.
/// A copy is made only the second time a picture is asked for at the same size, so a picture whose size changes
/// every frame (a node growing) costs nothing here; beyond the budget the copies drawn longest ago go first.
class RendererCopies {
public:
    /// A rectangle of a picture at a size in output pixels, mirrored or not.
    struct Key {
        uint64_t picture = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int width = 0, height = 0;
        bool flipX = false, flipY = false;
        bool operator==(const Key&) const = default;
    };

    explicit RendererCopies(size_t budgetBytes);
    ~RendererCopies();
    RendererCopies(const RendererCopies&) = delete;
    RendererCopies& operator=(const RendererCopies&) = delete;

    /// The copy of `key` drawn from `picture`, `key.width` by `key.height`; null the first time it is asked for,
    /// or when it cannot be made. Making one changes the render target and its clip: the caller sets its own again.
    SDL_Texture* copyOf(SDL_Renderer* renderer, SDL_Texture* picture, const Key& key);

    /// Whether the last call to `copyOf` made a copy.
    bool justMade() const { return m_justMade; }
    /// The bytes held by the copies.
    size_t bytes() const { return m_bytes; }
    /// Drops every copy.
    void clear();

private:
    struct Hash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;
        size_t bytes = 0;
        uint64_t used = 0;
    };
    void makeRoom(size_t wanted);

    size_t m_budget;
    size_t m_bytes = 0;
    size_t m_sightings = 0;
    uint64_t m_uses = 0;
    bool m_justMade = false;
    std::unordered_map<Key, Entry, Hash> m_entries;
};

} // namespace zelt
