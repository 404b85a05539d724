#include "engine/Renderer.h"

#include "base/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelt {
namespace {

using raster::Box;
using raster::Point;

/// Output pixels a side of the squares whose changes are tracked: small enough that a pulsing glow or a flying
/// bird redraws little around it, large enough that a frame has few of them to compare.
constexpr int tile = 16;
constexpr uint64_t emptyTile = 0xcbf29ce484222325ULL;
/// Parts of tiles to draw again times the commands of the frame, beyond which whole tiles are drawn.
constexpr size_t partsBudget = 32768;

uint64_t newGeneration()
{
    static uint64_t counter = 0;
    return ++counter;
}

inline uint64_t mix(uint64_t hash, uint64_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash * 0x100000001b3ULL;
}

inline uint64_t bits(float value)
{
    return std::bit_cast<uint32_t>(value);
}

inline uint64_t boxBits(const Box& box)
{
    return uint64_t(uint16_t(box.x0)) | uint64_t(uint16_t(box.y0)) << 16 | uint64_t(uint16_t(box.x1)) << 32 |
           uint64_t(uint16_t(box.y1)) << 48;
}

/// The pixels that a turned quad may touch, held within a million of the frame; none for a corner that is not a
/// number.
Box boundsOf(Point a, Point b, Point c, Point d)
{
    for (const Point p : {a, b, c, d})
        if (!(p.x == p.x && p.y == p.y))
            return {};
    const auto held = [](float value) { return int(std::clamp(value, -1e6F, 1e6F)); };
    return {held(std::floor(std::min({a.x, b.x, c.x, d.x}))), held(std::floor(std::min({a.y, b.y, c.y, d.y}))),
            held(std::ceil(std::max({a.x, b.x, c.x, d.x}))), held(std::ceil(std::max({a.y, b.y, c.y, d.y})))};
}

/// The whole pixels an upright quad covers, each edge rounded on its own; nothing for a turned one.
std::optional<Box> coveredPixels(Point topLeft, Point topRight, Point bottomLeft)
{
    constexpr float epsilon = 0.01F;
    if (std::abs(topLeft.y - topRight.y) > epsilon || std::abs(topLeft.x - bottomLeft.x) > epsilon)
        return std::nullopt;
    const float left = std::round(std::min(topLeft.x, topRight.x)), right = std::round(std::max(topLeft.x, topRight.x));
    const float top = std::round(std::min(topLeft.y, bottomLeft.y));
    const float bottom = std::round(std::max(topLeft.y, bottomLeft.y));
    constexpr float far = 1 << 20;
    if (!(std::abs(left) < far && std::abs(right) < far && std::abs(top) < far && std::abs(bottom) < far))
        return std::nullopt;
    return Box{int(left), int(top), int(right), int(bottom)};
}

/// Bytes of pictures resampled to the size they are drawn at, kept for pictures drawn the same way frame after
/// frame: a glow pulsing over the backdrop redraws its tiles every frame, and copying rows is much cheaper than
/// looking up each pixel's source again.
constexpr size_t scaledBudget = 1u << 20;
/// Frames in which a picture must be drawn at one size before it earns a copy: a label whose text changes every
/// frame never does.
constexpr int scaledSightings = 3;

/// What the damage of a frame is worked out from, for each command: its hash and the pixels it may touch.
struct Mark {
    uint64_t hash;
    Box bounds;
};

/// What one frame draws, in order.
struct Command {
    enum class Kind : uint8_t { Upright, Turned, Fill, FillTurned };
    Kind kind = Kind::Fill;
    bool flipX = false, flipY = false;
    Color4B color;
    std::shared_ptr<Texture> texture;
    raster::Picture picture;
    Box from, to;
    Rect source;
    Point a, b, c;
    /// The clip in force, the pixels it may touch within it, and those it leaves opaque.
    Box clip, bounds, cover;
    uint64_t hash = 0;
    /// The texture's version when the command was made.
    uint64_t version = 0;
};

} // namespace

struct Renderer::State {
    uint64_t generation = 0;
    SDL_Surface* surface = nullptr;
    raster::Pixels frame;

    // Design points to output pixels.
    Size design;
    Size pixels;
    float scale = 1;
    Vec2 offset;

    bool dry = false;
    const blend::Kernels* kernels = &blend::best();

    /// Pixel boxes; the first is the design area.
    std::vector<Box> clips;

    struct Target {
        Texture* texture;
        Size design, pixels;
        float scale;
        Vec2 offset;
        std::vector<Box> clips;
    };
    std::vector<Target> targets;
    raster::Pixels canvas;

    // The frame being gathered and what the last one left in each tile.
    std::vector<Command> commands;
    /// The last frame's commands, kept for the nodes that draw again what they drew then.
    std::vector<Command> lastCommands;
    /// A node being visited while retaining: the stamp and start of its run in the last frame (0 and -1 when it has
    /// none there) and in this one. The first stands for the frame itself.
    struct Visit {
        uint64_t lastStamp;
        int64_t lastBegin;
        uint64_t stamp;
        uint32_t begin;
    };
    std::vector<Visit> visits;
    /// The frame's own stamp in the last frame, 0 when its commands cannot be given again.
    uint64_t lastFrameStamp = 0;
    uint64_t stamps = 0;
    bool gathering = false;
    /// `Texture::changeCount` when this frame and the last began to be gathered.
    uint64_t framePictures = 0, lastFramePictures = ~uint64_t(0);
    /// Off while a check gathers a frame afresh.
    bool retain = true;
    std::vector<Command> retained;
    std::vector<size_t> covering, lastCovering;
    /// For each tile, one more than the command from which it is drawn (the topmost covering it whole), or 0 when
    /// it is cleared and drawn from the first; and the same for each changed box.
    std::vector<uint32_t> starts;
    std::vector<uint32_t> boxStarts;
    std::vector<size_t> coversHere;
    /// Each command's copy at its drawn size, looked up once a frame (see `scaledCopy`).
    std::vector<const raster::Picture*> copyOf;
    std::vector<uint64_t> rowCommands;
    size_t rowWords = 0;
    std::vector<uint8_t> copyLooked;
    /// The opaque box inside each part of a picture drawn upright, from its top-left, by the part's place in the
    /// picture; empty where there is none.
    struct PartKey {
        uint64_t serial;
        Box from;
        bool operator==(const PartKey&) const = default;
    };
    struct PartHash {
        size_t operator()(const PartKey& key) const { return size_t(mix(key.serial, boxBits(key.from))); }
    };
    std::unordered_map<PartKey, Box, PartHash> interiors;

    /// A part of a picture resampled to a drawn size and mirrored as drawn: drawn upright at that size, it gives
    /// the very pixels the scaled picture gives, since which source pixel a drawn pixel takes depends only on its
    /// place in the drawn box.
    struct ScaledKey {
        uint64_t serial, version;
        Box from;
        int width, height;
        bool flipX, flipY;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& key) const
        {
            return size_t(mix(mix(mix(key.serial, key.version), boxBits(key.from)),
                              uint64_t(uint32_t(key.width)) << 32 | uint32_t(key.height) << 2 |
                                  uint64_t(key.flipX) << 1 | uint64_t(key.flipY)));
        }
    };
    struct Scaled {
        ScaledKey key;
        std::vector<uint32_t> pixels;
        raster::Picture picture;
        int sightings = 0;
        uint64_t lastFrame = 0;
    };
    /// Most recently drawn first; pictures still earning a copy are listed too, without pixels.
    std::list<Scaled> scaled;
    std::unordered_map<ScaledKey, std::list<Scaled>::iterator, ScaledHash> scaledByKey;
    size_t scaledBytes = 0;
    uint64_t frames = 0;
    int columns = 0, rows = 0;
    /// What the last frame drew, kept once its commands are gone: each command's hash and the pixels it may touch,
    /// and each tile's start; and the hashes of both frames sorted with their places, when they are needed.
    std::vector<Mark> marks, lastMarks;
    std::vector<std::pair<uint64_t, uint32_t>> sorted, lastSorted;
    std::vector<uint32_t> lastStarts;
    /// For each command of this frame, whether the last one drew it too; the same for the last frame's commands.
    std::vector<uint8_t> matched, lastMatched;
    /// For each tile, the pixels of it to draw again.
    std::vector<Box> damage;
    /// The tiles whose damage is not empty.
    std::vector<uint32_t> damaged;
    std::vector<uint64_t> tiles, lastTiles;
    /// The tiles the last frame outlined, and those this one outlines.
    std::vector<uint8_t> forced;
    std::vector<uint32_t> outlined;
    bool whole = true;
    std::vector<Box> changed;

    bool outline = false;
    bool check = false;
    int mismatches = 0;
    std::vector<uint32_t> aside;
    uint64_t drawn = 0;

    Point toPixels(Vec2 p) const { return {offset.x + scale * p.x, offset.y + scale * (design.height - p.y)}; }

    Box pixelBox(const Rect& r) const
    {
        const float x0 = std::floor(offset.x + scale * r.minX());
        const float y0 = std::floor(offset.y + scale * (design.height - r.maxY()));
        const float x1 = std::ceil(offset.x + scale * r.maxX());
        const float y1 = std::ceil(offset.y + scale * (design.height - r.minY()));
        constexpr float far = 1 << 20;
        // A place that is not a number covers nothing.
        if (!(x0 == x0 && y0 == y0 && x1 == x1 && y1 == y1))
            return {};
        return {int(std::clamp(x0, -far, far)), int(std::clamp(y0, -far, far)), int(std::clamp(x1, -far, far)),
                int(std::clamp(y1, -far, far))};
    }

    void useFrame(SDL_Surface* to)
    {
        surface = to;
        frame = {};
        if (to && to->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(to))
            frame = {static_cast<uint32_t*>(to->pixels), to->pitch / 4, to->w, to->h};
        columns = (frame.width + tile - 1) / tile;
        rows = (frame.height + tile - 1) / tile;
        tiles.assign(size_t(columns) * size_t(rows), emptyTile);
        lastTiles = tiles;
        starts.assign(tiles.size(), 0);
        lastStarts = starts;
        damage.assign(tiles.size(), Box{});
        damaged.reserve(tiles.size());
        damaged.clear();
        forced.assign(tiles.size(), 0);
        whole = true;
    }

    void resetClips()
    {
        clips.clear();
        clips.push_back(pixelBox({{0, 0}, design}));
    }

    /// Where drawing goes now: a drawing texture at once, else the frame's commands.
    bool immediate() const { return !targets.empty(); }

    /// A command made where it is kept, as the frame's last, so that it is not copied there; `add` keeps it or
    /// lets it go.
    Command& fresh() { return commands.emplace_back(); }

    /// Finishes the frame's last command: kept when it may touch a pixel, else let go; drawn at once into a drawing
    /// texture.
    void add(Command& command)
    {
        command.clip = clips.back();
        command.bounds = command.bounds.meet(command.clip);
        if (command.bounds.empty()) {
            commands.pop_back();
            return;
        }
        command.cover = command.cover.meet(command.clip);
        if (immediate()) {
            if (!dry) {
                draw(command, command.clip, canvas);
                targets.back().texture->touched();
            }
            commands.pop_back();
            return;
        }
        uint64_t hash = mix(uint64_t(command.kind), uint64_t(command.flipX) | uint64_t(command.flipY) << 1);
        hash = mix(hash, uint64_t(command.color.r) | uint64_t(command.color.g) << 8 | uint64_t(command.color.b) << 16 |
                             uint64_t(command.color.a) << 24);
        if (command.texture) {
            command.version = command.texture->version();
            hash = mix(mix(hash, command.texture->serial()), command.version);
        }
        hash = mix(mix(mix(hash, boxBits(command.from)), boxBits(command.to)), boxBits(command.clip));
        hash = mix(mix(hash, bits(command.source.minX()) | bits(command.source.minY()) << 32),
                   bits(command.source.size.width) | bits(command.source.size.height) << 32);
        for (const Point& p : {command.a, command.b, command.c})
            hash = mix(hash, bits(p.x) | bits(p.y) << 32);
        command.hash = hash;
    }

    void draw(const Command& command, const Box& clip, raster::Pixels& onto) const
    {
        switch (command.kind) {
        case Command::Kind::Upright:
            raster::drawUpright(onto, clip, command.picture, command.from, command.to, command.flipX, command.flipY,
                                command.color, *kernels);
            break;
        case Command::Kind::Turned:
            raster::drawTurned(onto, clip, command.picture, command.source, command.a, command.b, command.c,
                               command.color, *kernels);
            break;
        case Command::Kind::Fill: raster::fillBox(onto, command.to.meet(clip), command.color, *kernels); break;
        case Command::Kind::FillTurned:
            raster::fillTurned(onto, clip, command.a, command.b, command.c, command.color, *kernels);
            break;
        }
    }

    Box tileBox(size_t at) const
    {
        const int r = int(at / size_t(columns)), c = int(at % size_t(columns));
        return {c * tile, r * tile, std::min(frame.width, (c + 1) * tile), std::min(frame.height, (r + 1) * tile)};
    }

    /// Calls `visit(at, part)` for each tile `mark` (the `k`th of its frame) is drawn over from the tile's start,
    /// with the part of the tile it may touch.
    template <typename Visit>
    void eachTile(const Mark& mark, size_t k, const std::vector<uint32_t>& from, Visit&& visit) const
    {
        const Box& box = mark.bounds;
        const int c0 = std::max(0, box.x0 / tile), c1 = std::min(columns, (box.x1 + tile - 1) / tile);
        const int r0 = std::max(0, box.y0 / tile), r1 = std::min(rows, (box.y1 + tile - 1) / tile);
        for (int r = r0; r < r1; ++r) {
            const size_t row = size_t(r) * size_t(columns);
            const int y0 = std::max(box.y0, r * tile), y1 = std::min(box.y1, (r + 1) * tile);
            for (int c = c0; c < c1; ++c) {
                if (from[row + size_t(c)] <= k + 1)
                    visit(row + size_t(c), Box{std::max(box.x0, c * tile), y0, std::min(box.x1, (c + 1) * tile), y1});
            }
        }
    }

    /// Marks each tile with what is drawn over it, in order, from the tile's start (see `tileStarts`): what lies
    /// under that is never drawn there, so a glow pulsing under an opaque disc changes no tile the disc covers whole.
    void markTiles(const std::vector<Mark>& frameMarks, const std::vector<uint32_t>& from,
                   std::vector<uint64_t>& into) const
    {
        std::fill(into.begin(), into.end(), emptyTile);
        for (size_t k = 0; k < frameMarks.size(); ++k)
            eachTile(frameMarks[k], k, from,
                     [&](size_t at, const Box&) { into[at] = mix(into[at], frameMarks[k].hash); });
    }

    /// Takes this frame's marks from its commands.
    void takeMarks()
    {
        marks.clear();
        for (const Command& command : commands)
            marks.push_back({command.hash, command.bounds});
    }

    /// The hashes of `frameMarks` in order, each with its place; whether no hash comes twice.
    static bool sortMarks(const std::vector<Mark>& frameMarks, std::vector<std::pair<uint64_t, uint32_t>>& into)
    {
        into.clear();
        for (size_t k = 0; k < frameMarks.size(); ++k)
            into.emplace_back(frameMarks[k].hash, uint32_t(k));
        std::sort(into.begin(), into.end());
        return std::adjacent_find(into.begin(), into.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }) == into.end();
    }

    /// Finds which commands of this frame the last one drew too. Most frames give as many commands as the last,
    /// changed here and there: those that agree place by place are the same, and the rest, in both frames, are
    /// what changed. Otherwise by their hashes; false when a hash comes twice in a frame, or when the commands both
    /// frames drew come in another order: then what changed is found by tiles.
    bool matchCommands()
    {
        matched.assign(marks.size(), 0);
        lastMatched.assign(lastMarks.size(), 0);
        if (marks.size() == lastMarks.size()) {
            for (size_t k = 0; k < marks.size(); ++k)
                matched[k] = lastMatched[k] = marks[k].hash == lastMarks[k].hash;
            return true;
        }
        if (!sortMarks(marks, sorted) || !sortMarks(lastMarks, lastSorted))
            return false;
        for (size_t i = 0, j = 0; i < sorted.size() && j < lastSorted.size();) {
            if (sorted[i].first < lastSorted[j].first) {
                ++i;
            } else if (lastSorted[j].first < sorted[i].first) {
                ++j;
            } else {
                matched[sorted[i].second] = lastMatched[lastSorted[j].second] = 1;
                ++i, ++j;
            }
        }
        for (size_t i = 0, j = 0;; ++i, ++j) {
            while (i < marks.size() && !matched[i])
                ++i;
            while (j < lastMarks.size() && !lastMatched[j])
                ++j;
            if (i == marks.size() || j == lastMarks.size())
                return i == marks.size() && j == lastMarks.size();
            if (marks[i].hash != lastMarks[j].hash)
                return false;
        }
    }

    /// Adds `part` to what tile `at` draws again.
    void damageTile(size_t at, const Box& part)
    {
        Box& into = damage[at];
        if (into.empty()) {
            into = part;
            damaged.push_back(uint32_t(at));
            return;
        }
        into = {std::min(into.x0, part.x0), std::min(into.y0, part.y0), std::max(into.x1, part.x1),
                std::max(into.y1, part.y1)};
    }

    /// What each tile draws again. A tile drawn from another command than before is drawn whole. Elsewhere, with
    /// the commands both frames drew in the same order, a pixel changes only under a command one frame drew and
    /// the other did not: the tile is drawn again where those may touch it, so that a glow fading in and out draws
    /// its own box, not the tiles about it.
    void findDamage()
    {
        const size_t count = damage.size();
        const auto join = [this](size_t at, const Box& part) { damageTile(at, part); };
        if (whole) {
            for (size_t at = 0; at < count; ++at)
                join(at, tileBox(at));
            return;
        }
        if (matchCommands()) {
            // Every tile starts where it did when the starts are the same and so is each opaque command's place.
            bool sameStarts = starts == lastStarts;
            for (size_t k = 0; k < covering.size() && sameStarts; ++k) {
                const size_t at = covering[k];
                sameStarts = at < lastMarks.size() && marks[at].hash == lastMarks[at].hash;
            }
            for (size_t at = 0; at < count && !sameStarts; ++at) {
                const uint32_t now = starts[at], before = lastStarts[at];
                const bool same =
                    now == 0 ? before == 0 : before != 0 && marks[now - 1].hash == lastMarks[before - 1].hash;
                if (!same)
                    join(at, tileBox(at));
            }
            for (size_t k = 0; k < marks.size(); ++k) {
                if (!matched[k])
                    eachTile(marks[k], k, starts, join);
            }
            for (size_t k = 0; k < lastMarks.size(); ++k) {
                if (!lastMatched[k])
                    eachTile(lastMarks[k], k, lastStarts, join);
            }
            return;
        }
        markTiles(marks, starts, tiles);
        markTiles(lastMarks, lastStarts, lastTiles);
        for (size_t at = 0; at < count; ++at) {
            if (tiles[at] != lastTiles[at])
                join(at, tileBox(at));
        }
    }

    /// Where each tile is drawn from: the topmost opaque command that covers it whole.
    void tileStarts()
    {
        // The same opaque commands in the same places as in the last frame start the tiles where they did.
        bool same = !whole && covering == lastCovering;
        for (size_t k = 0; k < covering.size() && same; ++k) {
            const size_t at = covering[k];
            same = at < lastMarks.size() && commands[at].hash == lastMarks[at].hash;
        }
        if (same) {
            std::copy(lastStarts.begin(), lastStarts.end(), starts.begin());
            return;
        }
        std::fill(starts.begin(), starts.end(), 0);
        for (const size_t k : covering) {
            const Box& cover = commands[k].cover;
            const int c0 = (cover.x0 + tile - 1) / tile, r0 = (cover.y0 + tile - 1) / tile;
            for (int r = std::max(0, r0); r < rows && std::min(frame.height, (r + 1) * tile) <= cover.y1; ++r) {
                for (int c = std::max(0, c0); c < columns && std::min(frame.width, (c + 1) * tile) <= cover.x1; ++c)
                    starts[size_t(r) * size_t(columns) + size_t(c)] = uint32_t(k + 1);
            }
        }
    }

    /// The damaged parts of tiles as boxes of one start each: runs of parts along each row of tiles that meet edge
    /// to edge, joined with a box above of the same span.
    void changedBoxes()
    {
        changed.clear();
        boxStarts.clear();
        // Many damaged tiles are put in order faster by going over them all.
        if (damaged.size() > damage.size() / 8) {
            damaged.clear();
            for (size_t at = 0; at < damage.size(); ++at) {
                if (!damage[at].empty())
                    damaged.push_back(uint32_t(at));
            }
        } else {
            std::sort(damaged.begin(), damaged.end());
        }
        for (size_t d = 0; d < damaged.size();) {
            const size_t at = damaged[d];
            const uint32_t start = starts[at];
            Box box = damage[at];
            // Along the row, while the next damaged tile is the next one and its part meets this one edge to edge.
            size_t next = d + 1;
            while (next < damaged.size() && damaged[next] == damaged[next - 1] + 1 &&
                   damaged[next] % size_t(columns) != 0 && starts[damaged[next]] == start) {
                const Box& part = damage[damaged[next]];
                if (part.x0 != box.x1 || part.y0 != box.y0 || part.y1 != box.y1)
                    break;
                box.x1 = part.x1;
                ++next;
            }
            {
                bool joined = false;
                for (size_t k = changed.size(); k-- > 0 && !joined;) {
                    Box& o = changed[k];
                    if (o.x0 == box.x0 && o.x1 == box.x1 && o.y1 == box.y0 && boxStarts[k] == start) {
                        o.y1 = box.y1;
                        joined = true;
                    }
                }
                if (!joined) {
                    changed.push_back(box);
                    boxStarts.push_back(start);
                }
            }
            d = next;
        }
    }

    /// Leaves every tile undamaged for the next frame.
    void clearDamage()
    {
        for (const uint32_t at : damaged)
            damage[at] = {};
        damaged.clear();
    }

    /// Draws the commands over `area` of `onto` from `start` (one more than the command that covers it whole; 0
    /// to clear it and draw every command), skipping each one that a later opaque one covers within it.
    void drawArea(const Box& area, raster::Pixels& onto, uint32_t start, bool skipCovered)
    {
        if (start == 0)
            raster::fillBox(onto, area, {0, 0, 0, 255}, *kernels);
        const size_t first = start == 0 ? 0 : start - 1;
        coversHere.clear();
        if (skipCovered) {
            for (const size_t k : covering) {
                if (k > first && !commands[k].cover.meet(area).empty())
                    coversHere.push_back(k);
            }
        }
        size_t nextCover = 0;
        const auto drawOne = [&](size_t k) {
            const Box part = marks[k].bounds.meet(area);
            if (part.empty())
                return;
            const Command& command = commands[k];
            while (nextCover < coversHere.size() && coversHere[nextCover] <= k)
                ++nextCover;
            bool hidden = false;
            for (size_t j = nextCover; j < coversHere.size() && !hidden; ++j)
                hidden = commands[coversHere[j]].cover.holds(part);
            if (hidden)
                return;
            if (!copyLooked[k]) {
                copyOf[k] = scaledCopy(command);
                copyLooked[k] = 1;
            }
            if (const raster::Picture* copy = copyOf[k])
                raster::drawUpright(onto, command.clip.meet(area), *copy, {0, 0, copy->width, copy->height}, command.to,
                                    false, false, command.color, *kernels);
            else
                draw(command, command.clip.meet(area), onto);
            drawn += uint64_t(part.x1 - part.x0) * uint64_t(part.y1 - part.y0);
        };
        if (rowWords == 0) {
            for (size_t k = first; k < commands.size(); ++k)
                drawOne(k);
            return;
        }
        // Only the commands over the area's rows of tiles, in order.
        const size_t r0 = size_t(std::max(0, area.y0 / tile)), r1 = size_t(std::min(rows, (area.y1 + tile - 1) / tile));
        for (size_t word = first / 64; word < rowWords; ++word) {
            uint64_t bits = 0;
            for (size_t r = r0; r < r1; ++r)
                bits |= rowCommands[r * rowWords + word];
            if (word == first / 64)
                bits &= ~uint64_t(0) << (first % 64);
            for (; bits != 0; bits &= bits - 1)
                drawOne(word * 64 + size_t(std::countr_zero(bits)));
        }
    }

    /// For each row of tiles, which commands meet it, as bits; none are kept for frames of very many commands, which
    /// go through them all.
    void rowsOfCommands()
    {
        constexpr size_t most = 4096;
        rowWords = commands.size() <= most ? (commands.size() + 63) / 64 : 0;
        rowCommands.assign(size_t(rows) * rowWords, 0);
        for (size_t k = 0; k < marks.size() && rowWords != 0; ++k) {
            const Box& box = marks[k].bounds;
            const int r0 = std::max(0, box.y0 / tile), r1 = std::min(rows, (box.y1 + tile - 1) / tile);
            for (int r = r0; r < r1; ++r)
                rowCommands[size_t(r) * rowWords + k / 64] |= uint64_t(1) << (k % 64);
        }
    }

    /// The copy of an upright command's picture at the size it is drawn at, once it has been drawn so in enough
    /// frames; null until then and for what is drawn unscaled.
    const raster::Picture* scaledCopy(const Command& command)
    {
        if (command.kind != Command::Kind::Upright || !command.texture || command.texture->isTarget())
            return nullptr;
        const int width = command.to.x1 - command.to.x0, height = command.to.y1 - command.to.y0;
        if (width == command.from.x1 - command.from.x0 && height == command.from.y1 - command.from.y0)
            return nullptr;
        const size_t bytes = size_t(width) * size_t(height) * 4;
        if (width <= 0 || height <= 0 || bytes > scaledBudget / 2)
            return nullptr;
        const ScaledKey key{command.texture->serial(),
                            command.texture->version(),
                            command.from,
                            width,
                            height,
                            command.flipX,
                            command.flipY};
        auto found = scaledByKey.find(key);
        if (found == scaledByKey.end()) {
            scaled.push_front(Scaled{key, {}, {}, 0, 0});
            found = scaledByKey.emplace(key, scaled.begin()).first;
        } else if (found->second != scaled.begin()) {
            scaled.splice(scaled.begin(), scaled, found->second);
        }
        Scaled& entry = *found->second;
        if (entry.lastFrame != frames) {
            entry.lastFrame = frames;
            ++entry.sightings;
        }
        if (entry.pixels.empty() && entry.sightings >= scaledSightings) {
            entry.pixels.assign(size_t(width) * size_t(height), 0);
            raster::Pixels into{entry.pixels.data(), width, width, height};
            const Box all{0, 0, width, height};
            raster::drawUpright(into, all, command.picture, command.from, all, command.flipX, command.flipY,
                                {255, 255, 255, 255}, *kernels);
            entry.picture = {entry.pixels.data(), width, width, height, command.picture.opaque};
            scaledBytes += bytes;
        }
        return entry.pixels.empty() ? nullptr : &entry.picture;
    }

    /// Once a frame is drawn, the least recently drawn copies go, until the copies fit and the list is short: none
    /// goes while a frame may still draw it.
    void trimCopies()
    {
        while ((scaledBytes > scaledBudget || scaled.size() > 1024) && !scaled.empty()) {
            Scaled& last = scaled.back();
            scaledBytes -= last.pixels.size() * 4;
            scaledByKey.erase(last.key);
            scaled.pop_back();
        }
    }

    /// The opaque box inside `from` of `picture`, from the picture's top-left: the largest of a few boxes about the
    /// middle whose every pixel is opaque. Worked out once for each part of each picture.
    Box interior(const Texture& texture, const raster::Picture& picture, const Box& from)
    {
        const PartKey key{texture.serial(), from};
        if (auto found = interiors.find(key); found != interiors.end())
            return found->second;
        Box best{};
        const int w = from.x1 - from.x0, h = from.y1 - from.y0;
        constexpr int steps = 16;
        for (int inset = 0; inset < steps / 2 && w >= 16 && h >= 16; ++inset) {
            const Box box{from.x0 + w * inset / steps, from.y0 + h * inset / steps, from.x1 - w * inset / steps,
                          from.y1 - h * inset / steps};
            bool opaque = !box.empty();
            for (int y = box.y0; y < box.y1 && opaque; ++y) {
                const uint32_t* row = picture.pixels + std::ptrdiff_t(y) * picture.pitch;
                for (int x = box.x0; x < box.x1 && opaque; ++x)
                    opaque = row[x] >> 24 == 255;
            }
            if (opaque) {
                best = box;
                break;
            }
        }
        // Pictures come and go (a label's text each time it changes): what is remembered stays bounded.
        if (interiors.size() >= 4096)
            interiors.clear();
        interiors.emplace(key, best);
        return best;
    }

    /// The tiles the last frame outlined are drawn again, to take the outlines away; the tiles whose drawing
    /// changed are kept aside first, as only those are outlined.
    void redrawOutlined()
    {
        outlined = damaged;
        for (size_t at = 0; at < forced.size(); ++at) {
            if (forced[at]) {
                damageTile(at, tileBox(at));
                forced[at] = 0;
            }
        }
    }

    /// Outlines the tiles whose drawing changed (every tile when the frame was drawn whole).
    void outlineTiles(bool everyTile)
    {
        const Color4B pink{255, 0, 200, 255};
        const auto outlineTile = [&](size_t at) {
            const Box t = tileBox(at);
            for (const Box& edge : {Box{t.x0, t.y0, t.x1, t.y0 + 1}, Box{t.x0, t.y1 - 1, t.x1, t.y1},
                                    Box{t.x0, t.y0, t.x0 + 1, t.y1}, Box{t.x1 - 1, t.y0, t.x1, t.y1}})
                raster::fillBox(frame, edge, pink, *kernels);
            forced[at] = 1;
        };
        if (everyTile) {
            for (size_t at = 0; at < forced.size(); ++at)
                outlineTile(at);
            return;
        }
        for (const uint32_t at : outlined)
            outlineTile(at);
    }

    /// The last frame's commands can no longer be given again.
    void forgetLast()
    {
        lastCommands.clear();
        lastFrameStamp = 0;
    }

    void checkWhole()
    {
        aside.assign(size_t(frame.width) * size_t(frame.height), 0);
        raster::Pixels plain{aside.data(), frame.width, frame.width, frame.height};
        const uint64_t keep = drawn;
        drawArea({0, 0, frame.width, frame.height}, plain, 0, false);
        drawn = keep;
        int differing = 0, firstX = 0, firstY = 0;
        for (int y = 0; y < frame.height; ++y) {
            const uint32_t* kept = frame.pixels + std::ptrdiff_t(y) * frame.pitch;
            const uint32_t* drawnWhole = aside.data() + std::ptrdiff_t(y) * frame.width;
            for (int x = 0; x < frame.width; ++x) {
                if (kept[x] != drawnWhole[x] && differing++ == 0)
                    firstX = x, firstY = y;
            }
        }
        if (differing > 0) {
            ++mismatches;
            log::error("the frame drawn by its changes differs from the whole frame at {} pixels, first at {}, {}",
                       differing, firstX, firstY);
        }
    }
};

Renderer::Renderer(SDL_Surface* frame) : m_state(std::make_unique<State>())
{
    m_state->generation = newGeneration();
    m_state->clips.reserve(16);
    m_state->commands.reserve(512);
    m_state->lastCommands.reserve(512);
    m_state->covering.reserve(512);
    m_state->lastCovering.reserve(512);
    for (auto* marks : {&m_state->marks, &m_state->lastMarks})
        marks->reserve(512);
    for (auto* sorted : {&m_state->sorted, &m_state->lastSorted})
        sorted->reserve(512);
    m_state->changed.reserve(64);
    m_state->boxStarts.reserve(64);
    m_state->coversHere.reserve(64);
    m_state->useFrame(frame);
}

Renderer::~Renderer() = default;

void Renderer::setFrame(SDL_Surface* frame)
{
    m_state->useFrame(frame);
    m_state->forgetLast();
}

SDL_Surface* Renderer::frame() const
{
    return m_state->surface;
}

uint64_t Renderer::generation() const
{
    return m_state->generation;
}

void Renderer::setOutput(Size design, Size pixels)
{
    State& s = *m_state;
    s.design = design;
    s.pixels = pixels;
    s.scale = design.empty() ? 1 : std::min(pixels.width / design.width, pixels.height / design.height);
    s.offset = {std::round((pixels.width - design.width * s.scale) / 2),
                std::round((pixels.height - design.height * s.scale) / 2)};
    s.resetClips();
    s.whole = true;
    s.forgetLast();
}

Size Renderer::designSize() const
{
    return m_state->design;
}

float Renderer::pixelScale() const
{
    return m_state->scale;
}

Rect Renderer::viewport() const
{
    const State& s = *m_state;
    return {s.offset, Size{s.design.width * s.scale, s.design.height * s.scale}};
}

Vec2 Renderer::designPoint(Vec2 pixel) const
{
    const State& s = *m_state;
    return {(pixel.x - s.offset.x) / s.scale, s.design.height - (pixel.y - s.offset.y) / s.scale};
}

void Renderer::clear()
{
    State& s = *m_state;
    if (s.immediate()) {
        clearTarget({0, 0, 0, 255});
        return;
    }
    s.commands.clear();
    s.resetClips();
    s.lastFramePictures = s.framePictures;
    s.framePictures = Texture::changeCount();
    s.visits.clear();
    s.visits.push_back({s.lastFrameStamp, s.lastFrameStamp != 0 ? 0 : -1, ++s.stamps, 0});
    s.gathering = true;
}

bool Renderer::retaining() const
{
    const State& s = *m_state;
    return s.gathering && s.retain && !s.dry && !s.immediate() && !s.visits.empty();
}

void Renderer::beginRecord(const DrawRecord& record)
{
    State& s = *m_state;
    const State::Visit& parent = s.visits.back();
    const bool known = record.stamp != 0 && parent.lastBegin >= 0 && record.parent == parent.lastStamp;
    s.visits.push_back({known ? record.stamp : 0, known ? parent.lastBegin + record.begin : -1, ++s.stamps,
                        uint32_t(s.commands.size())});
}

void Renderer::endRecord(DrawRecord& record, const Transform& parentWorld, Color4B inherited)
{
    State& s = *m_state;
    if (s.visits.size() < 2)
        return;
    const State::Visit own = s.visits.back();
    s.visits.pop_back();
    const State::Visit& parent = s.visits.back();
    record = {own.stamp, parent.stamp,  own.begin - parent.begin, uint32_t(s.commands.size() - own.begin), parentWorld,
              inherited, s.clips.back()};
}

bool Renderer::redraw(DrawRecord& record, const Transform& parentWorld, Color4B inherited)
{
    State& s = *m_state;
    if (s.visits.empty())
        return false;
    const State::Visit& parent = s.visits.back();
    if (record.stamp == 0 || parent.lastBegin < 0 || record.parent != parent.lastStamp ||
        size_t(parent.lastBegin) + record.begin + record.count > s.lastCommands.size() ||
        !(record.parentWorld == parentWorld) || !(record.inherited == inherited) || !(record.clip == s.clips.back()))
        return false;
    const auto first = s.lastCommands.begin() + parent.lastBegin + record.begin;
    const auto last = first + record.count;
    const size_t begin = s.commands.size();
    // The last frame's commands go when this one ends, so they are moved, not copied; one taken already (its hash
    // cleared) cannot be given twice.
    const auto giveBack = [&] {
        std::move(s.commands.begin() + std::ptrdiff_t(begin), s.commands.end(), first);
        s.commands.resize(begin);
        return false;
    };
    // With no picture changed since the last frame began, each command's picture is still the one it holds.
    const bool samePictures = Texture::changeCount() == s.lastFramePictures;
    for (auto at = first; at != last; ++at) {
        if (at->hash == 0)
            return giveBack();
        Command& again = s.commands.emplace_back(std::move(*at));
        at->hash = 0;
        if (!again.texture || samePictures)
            continue;
        // A picture drawn into since is drawn afresh. Asking for the pixels also unpacks them if they were packed.
        again.picture = again.texture->picture();
        if (again.texture->version() != again.version || !again.picture.pixels)
            return giveBack();
    }
    // The same run, now within the parent's new one; the node's own stamp stays, and with it its children's records.
    record.parent = parent.stamp;
    record.begin = uint32_t(begin) - parent.begin;
    return true;
}

void Renderer::releasePictures()
{
    m_state->forgetLast();
}

void Renderer::checkRedrawn(const std::function<void()>& gather)
{
    State& s = *m_state;
    if (!s.check || !retaining())
        return;
    s.retained.swap(s.commands);
    s.commands.clear();
    s.resetClips();
    s.retain = false;
    gather();
    s.retain = true;
    const size_t both = std::min(s.commands.size(), s.retained.size());
    size_t differing = 0;
    while (differing < both && s.commands[differing].hash == s.retained[differing].hash &&
           s.commands[differing].bounds == s.retained[differing].bounds &&
           s.commands[differing].cover == s.retained[differing].cover)
        ++differing;
    if (differing < both || s.commands.size() != s.retained.size()) {
        ++s.mismatches;
        log::error("the frame drawn from the commands kept differs from the whole frame at command {} of {} ({} kept)",
                   differing, s.commands.size(), s.retained.size());
    }
    s.commands.swap(s.retained);
    s.retained.clear();
    s.resetClips();
}

void Renderer::drawQuad(Texture& texture, const Rect& source, const Rect& local, const Transform& world, Color4B color)
{
    State& s = *m_state;
    if (color.a == 0)
        return;
    const Point a = s.toPixels(world.apply({local.minX(), local.maxY()}));
    const Point b = s.toPixels(world.apply({local.maxX(), local.maxY()}));
    const Point c = s.toPixels(world.apply({local.minX(), local.minY()}));
    Command& command = s.fresh();
    command.picture = texture.picture();
    if (!command.picture.pixels) {
        s.commands.pop_back();
        return;
    }
    command.texture = texture.shared_from_this();
    command.color = color;
    constexpr float epsilon = 0.01F;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) <= epsilon; };
    const std::optional<Box> upright = coveredPixels(a, b, c);
    if (upright && whole(source.minX()) && whole(source.minY()) && whole(source.size.width) &&
        whole(source.size.height) && source.size.width >= 1 && source.size.height >= 1) {
        command.kind = Command::Kind::Upright;
        command.from = {int(std::round(source.minX())), int(std::round(source.minY())), int(std::round(source.maxX())),
                        int(std::round(source.maxY()))};
        command.to = *upright;
        command.flipX = b.x < a.x;
        command.flipY = c.y < a.y;
        command.bounds = command.to;
        const bool inside = command.from.meet({0, 0, texture.width(), texture.height()}) == command.from;
        if (color.a == 255 && inside && !texture.isTarget() && !s.dry) {
            if (command.picture.opaque) {
                command.cover = command.to;
            } else if (const Box opaque = s.interior(texture, command.picture, command.from); !opaque.empty()) {
                // Mapped onto the drawn pixels, a pixel in from each side for the rounding of the scale.
                const Box& f = command.from;
                const Box& t = command.to;
                const int fw = f.x1 - f.x0, fh = f.y1 - f.y0, tw = t.x1 - t.x0, th = t.y1 - t.y0;
                int left = opaque.x0 - f.x0, right = opaque.x1 - f.x0, top = opaque.y0 - f.y0,
                    bottom = opaque.y1 - f.y0;
                if (command.flipX)
                    std::tie(left, right) = std::pair(fw - right, fw - left);
                if (command.flipY)
                    std::tie(top, bottom) = std::pair(fh - bottom, fh - top);
                command.cover = {t.x0 + int((int64_t(left) * tw + fw - 1) / fw) + 1,
                                 t.y0 + int((int64_t(top) * th + fh - 1) / fh) + 1,
                                 t.x0 + int(int64_t(right) * tw / fw) - 1, t.y0 + int(int64_t(bottom) * th / fh) - 1};
                if (command.cover.empty())
                    command.cover = {};
            }
        }
    } else {
        command.kind = Command::Kind::Turned;
        command.source = source;
        command.a = a, command.b = b, command.c = c;
        const Point d{b.x + c.x - a.x, b.y + c.y - a.y};
        command.bounds = boundsOf(a, b, c, d);
    }
    s.add(command);
}

void Renderer::drawRect(const Rect& local, const Transform& world, Color4B color)
{
    State& s = *m_state;
    if (color.a == 0)
        return;
    const Point a = s.toPixels(world.apply({local.minX(), local.maxY()}));
    const Point b = s.toPixels(world.apply({local.maxX(), local.maxY()}));
    const Point c = s.toPixels(world.apply({local.minX(), local.minY()}));
    Command& command = s.fresh();
    command.color = color;
    if (const std::optional<Box> upright = coveredPixels(a, b, c)) {
        command.kind = Command::Kind::Fill;
        command.to = command.bounds = *upright;
        if (color.a == 255)
            command.cover = command.to;
    } else {
        command.kind = Command::Kind::FillTurned;
        command.a = a, command.b = b, command.c = c;
        const Point d{b.x + c.x - a.x, b.y + c.y - a.y};
        command.bounds = boundsOf(a, b, c, d);
    }
    s.add(command);
}

void Renderer::pushClip(const Rect& world)
{
    State& s = *m_state;
    const Box wanted = s.pixelBox(world).meet(s.clips.back());
    s.clips.push_back(wanted.empty() ? Box{s.clips.back().x0, s.clips.back().y0, s.clips.back().x0, s.clips.back().y0}
                                     : wanted);
}

void Renderer::popClip()
{
    State& s = *m_state;
    if (s.clips.size() > 1)
        s.clips.pop_back();
}

void Renderer::flush()
{
    State& s = *m_state;
    if (s.dry && !s.immediate())
        s.commands.clear();
}

const std::vector<raster::Box>& Renderer::finishFrame()
{
    State& s = *m_state;
    s.changed.clear();
    s.drawn = 0;
    if (s.dry || s.immediate() || !s.frame.pixels) {
        s.commands.clear();
        s.forgetLast();
        s.gathering = false;
        return s.changed;
    }
    s.covering.clear();
    for (size_t k = 0; k < s.commands.size(); ++k) {
        if (!s.commands[k].cover.empty())
            s.covering.push_back(k);
    }
    s.tileStarts();
    s.takeMarks();
    s.rowsOfCommands();
    s.copyLooked.assign(s.commands.size(), 0);
    s.copyOf.resize(s.commands.size());
    s.findDamage();
    if (s.outline)
        s.redrawOutlined();
    // Each box goes through every command, so many parts of tiles among many commands cost more than the pixels
    // they spare: whole tiles then, which join into a few large boxes.
    size_t parts = 0;
    for (const uint32_t at : s.damaged)
        parts += s.damage[at] != s.tileBox(at);
    if (parts * s.commands.size() > partsBudget) {
        for (const uint32_t at : s.damaged)
            s.damage[at] = s.tileBox(at);
    }
    s.changedBoxes();
    const bool wasWhole = s.whole;
    s.whole = false;
    ++s.frames;
    for (size_t k = 0; k < s.changed.size(); ++k)
        s.drawArea(s.changed[k], s.frame, s.boxStarts[k], true);
    if (s.check && !s.changed.empty())
        s.checkWhole();
    if (s.outline)
        s.outlineTiles(wasWhole);
    s.clearDamage();
    s.trimCopies();
    std::swap(s.marks, s.lastMarks);
    std::swap(s.starts, s.lastStarts);
    std::swap(s.covering, s.lastCovering);
    // The pictures of commands given again are not asked for their pixels each frame: they are told now and then
    // that they are still drawn, well within the frames after which an undrawn picture is packed.
    constexpr uint64_t stillDrawnEvery = 8;
    static_assert(stillDrawnEvery < TextureCache::IDLE_FRAMES);
    if (s.frames % stillDrawnEvery == 0) {
        for (const Command& command : s.commands) {
            if (command.texture)
                command.texture->stillDrawn();
        }
    }
    // Kept for the nodes that give them again next frame; the pictures of the frame before may go.
    std::swap(s.commands, s.lastCommands);
    s.commands.clear();
    s.lastFrameStamp = s.visits.empty() ? 0 : s.visits.front().stamp;
    s.gathering = false;
    return s.changed;
}

void Renderer::invalidate()
{
    m_state->whole = true;
}

bool Renderer::beginTarget(Texture& target)
{
    State& s = *m_state;
    const raster::Pixels canvas = target.canvas();
    if (!canvas.pixels)
        return false;
    s.targets.push_back({&target, s.design, s.pixels, s.scale, s.offset, s.clips});
    s.canvas = canvas;
    s.design = s.pixels = target.size();
    s.scale = 1;
    s.offset = {};
    s.resetClips();
    return true;
}

void Renderer::endTarget()
{
    State& s = *m_state;
    if (s.targets.empty())
        return;
    State::Target saved = std::move(s.targets.back());
    s.targets.pop_back();
    s.design = saved.design;
    s.pixels = saved.pixels;
    s.scale = saved.scale;
    s.offset = saved.offset;
    s.clips = std::move(saved.clips);
    s.canvas = s.targets.empty() ? raster::Pixels{} : s.targets.back().texture->canvas();
}

void Renderer::clearTarget(Color4B color)
{
    State& s = *m_state;
    if (!s.immediate() || s.dry)
        return;
    const uint32_t value = blend::Factors::of(color).color();
    for (int y = 0; y < s.canvas.height; ++y)
        std::fill_n(s.canvas.pixels + std::ptrdiff_t(y) * s.canvas.pitch, s.canvas.width, value);
    s.targets.back().texture->touched();
}

std::vector<uint8_t> Renderer::readPixels(const Rect& pixels)
{
    State& s = *m_state;
    const raster::Pixels& from = s.immediate() ? s.canvas : s.frame;
    const Box area{int(pixels.minX()), int(pixels.minY()), int(pixels.maxX()), int(pixels.maxY())};
    if (area.empty() || !from.pixels || !Box{0, 0, from.width, from.height}.holds(area))
        return {};
    std::vector<uint8_t> bytes(size_t(area.x1 - area.x0) * size_t(area.y1 - area.y0) * 4);
    uint8_t* out = bytes.data();
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x, out += 4) {
            const uint32_t p = from.pixels[std::ptrdiff_t(y) * from.pitch + x];
            const uint32_t alpha = p >> 24;
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (p >> (16 - 8 * c)) & 0xFFu;
                out[c] = uint8_t(alpha == 255 ? v : alpha == 0 ? 0 : std::min(255u, (v * 255 + alpha / 2) / alpha));
            }
            out[3] = uint8_t(alpha);
        }
    }
    return bytes;
}

void Renderer::setDryRun(bool dry)
{
    flush();
    m_state->dry = dry;
}

void Renderer::setKernels(const blend::Kernels& kernels)
{
    m_state->kernels = &kernels;
}

void Renderer::setOutlineChanges(bool outline)
{
    m_state->outline = outline;
    m_state->whole = true;
}

void Renderer::setCheckChanges(bool check)
{
    m_state->check = check;
    m_state->mismatches = 0;
}

int Renderer::mismatchedFrames() const
{
    return m_state->mismatches;
}

uint64_t Renderer::pixelsDrawn() const
{
    return m_state->drawn;
}

uint64_t Renderer::pixelsChanged() const
{
    uint64_t area = 0;
    for (const Box& box : m_state->changed)
        area += uint64_t(box.x1 - box.x0) * uint64_t(box.y1 - box.y0);
    return area;
}

} // namespace zelt
