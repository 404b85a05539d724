// A thousand animated sprites: what the engine costs beside the drawing itself.

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/Animation.h"
#include "engine/Blend.h"
#include "engine/Director.h"
#include "engine/Raster.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "HeapCount.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {

// SDL's allocations are counted with those of C++.

void* countedMalloc(size_t size)
{
    zelt::bench::countHeapAllocation();
    return std::malloc(size);
}
void* countedCalloc(size_t count, size_t size)
{
    zelt::bench::countHeapAllocation();
    return std::calloc(count, size);
}
void* countedRealloc(void* memory, size_t size)
{
    // Counted as one allocation whatever realloc does, even when the block is resized where it
    // lies.
    zelt::bench::countHeapAllocation();
    return std::realloc(memory, size);
}

// Set while the globals are initialised, before main and the first `stage()`, so that what SDL
// allocates for the director is counted too. SDL returns 0 on success; `BM_Floors` prints a note
// when this is false. Frees go straight to std::free and leave the count alone.
const bool countingSdl = SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, std::free) == 0;

} // namespace

namespace zelt {
namespace {

// The atlas is laid out four cells to a row, so sixteen pictures fill a square of 4 * 32 = 128
// pixels a side. The divisions by 4 below rely on that layout.
constexpr int frames = 16;
constexpr int cell = 32;
constexpr float frameTime = 1.0f / 60;

/// A headless director, an atlas of sixteen pictures and scenes of sprites that cycle through them and turn.
struct Stage {
    // Declared first and so destroyed last: the atlas and the animations let go of their textures
    // while the director still exists.
    std::unique_ptr<Director> director;
    TexturePtr atlas;
    Animation animation;
    std::shared_ptr<const Animation> shared;

    Stage()
    {
        // Made before the stage, so that it is destroyed after the scenes whose nodes tell it they are gone.
        Scheduler::shared();
        DirectorOptions options;
        options.headless = true;
        options.clock = std::make_shared<VirtualClock>();
        director = Director::create(options);
        // 128 * 128 pixels of four bytes each, 65,536 bytes in all.
        std::vector<uint8_t> pixels(size_t(cell) * 4 * cell * 4 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            const size_t pixel = i / 4;
            pixels[i] = uint8_t(pixel * 7), pixels[i + 1] = uint8_t(pixel >> 3), pixels[i + 2] = 200;
            pixels[i + 3] = 255;
        }
        atlas = Texture::fromPixels(cell * 4, cell * 4, pixels.data(), "atlas");
        for (int i = 0; i < frames; ++i) {
            // Column, then row: picture 6 is in column 2 of row 1, so its rectangle starts at (64,
            // 32).
            const Rect rect(float(i % 4 * cell), float(i / 4 * cell), cell, cell);
            animation.frames.push_back(std::make_shared<const SpriteFrame>(SpriteFrame{atlas, rect, "frame"}));
        }
        animation.delayPerFrame = 0.05f;
        // One copy serves the actions of every sprite. It is taken once the frames and the delay
        // are set, since later changes to `animation` would not reach it.
        shared = std::make_shared<const Animation>(animation);
    }

    ScenePtr build(int count) const
    {
        auto scene = Scene::create();
        // The fixed seed makes each call with the same count scatter its sprites alike, so runs
        // can be compared.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, 640), y(0, 960);
        for (int i = 0; i < count; ++i) {
            auto sprite = Sprite::createWithFrame(animation.frames[size_t(i % frames)]);
            sprite->setPosition(x(random), y(random));
            sprite->runAction(repeatForever(animate(shared)));
            // A full turn in two seconds, the same rate as `turn` in `BareLoop::frame`.
            sprite->runAction(repeatForever(rotateBy(2, 360)));
            scene->addChild(sprite);
        }
        return scene;
    }

    /// Actions, then every vertex of every sprite, with nothing handed to the device.
    void engineWork(Scene& scene) const
    {
        Scheduler::shared().update(frameTime);
        Renderer& renderer = director->renderer();
        // Must be switched off again below, or the frames drawn later through the same renderer
        // would stay dry. The flush comes before that, so that what is still pending is covered as
        // well.
        renderer.setDryRun(true);
        scene.visit(renderer, Transform{}, {255, 255, 255, 255});
        renderer.flush();
        renderer.setDryRun(false);
    }
};

/// The same quads drawn straight with the blend loops, as plain calls: the sprites' own turning and picture
/// changes, each blended over the frame (as the engine draws every turned picture, opaque or not), the frame
/// cleared first.
struct BareLoop {
    struct Quad {
        float x, y;
        int frame;
    };
    std::vector<Quad> quads;
    raster::Pixels pixels;
    raster::Picture picture;
    const blend::Kernels& kernels = blend::best();
    float time = 0;

    // Takes the renderer's own frame surface once and keeps its pixel pointer, so the loop may
    // only be used while the stage lives and that surface stays in place.
    BareLoop(Stage& stage, int count) : picture(stage.atlas->picture())
    {
        SDL_Surface* surface = stage.director->renderer().frame();
        // SDL gives the pitch in bytes; a pixel is four bytes, so the row length is kept in
        // pixels.
        pixels = {static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, 640), y(0, 960);
        for (int i = 0; i < count; ++i) {
            const float qx = x(random);
            quads.push_back({qx, y(random), i % frames});
        }
    }

    void frame()
    {
        time += frameTime;
        raster::fillBox(pixels, {0, 0, pixels.width, pixels.height}, {0, 0, 0, 255}, kernels);
        // Half a turn, pi radians, for each second.
        const float turn = time * 3.14159265f;
        // Whole picture changes so far, at the animation's 0.05 s each: at 0.12 s the step is 2,
        // and a quad that began at picture 15 wraps round to (15 + 2) % 16 = 1.
        const int step = int(time / 0.05f);
        const raster::Box clip{0, 0, pixels.width, pixels.height};
        const Color4B white{255, 255, 255, 255};
        for (const Quad& q : quads) {
            const int f = (q.frame + step) % frames;
            const Rect source(float(f % 4 * cell), float(f / 4 * cell), cell, cell);
            // The cosine and sine scaled to half a side. With no turn c is 16 and s is 0, which
            // makes the three corners passed below top left (cx - 16, cy - 16), top right (cx +
            // 16, cy - 16) and bottom left (cx - 16, cy + 16); the fourth follows from them.
            const float c = std::cos(turn) * cell / 2, s = std::sin(turn) * cell / 2;
            // Heights are measured up from the bottom of a frame 960 high, while the surface's
            // rows run down from the top.
            const float cx = q.x, cy = 960 - q.y;
            raster::drawTurned(pixels, clip, picture, source, {cx - c - s, cy + s - c}, {cx + c - s, cy - s - c},
                               {cx - c + s, cy + s + c}, white, kernels);
        }
    }
};

Stage& stage()
{
    static Stage instance;
    return instance;
}

// Times each run by itself and returns the median, which a few slow runs hardly move. For an even
// count it is the upper of the two middle values: with 20 runs, the eleventh smallest. `runs` must
// be at least 1, as an element is always read.
double millisecondsPerRun(int runs, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

void BM_EngineWork(benchmark::State& state)
{
    Stage& s = stage();
    const ScenePtr scene = s.build(int(state.range(0)));
    s.director->runScene(scene);
    for (auto _ : state)
        s.engineWork(*scene);
    // An empty scene takes over and one frame is drawn, so that these sprites are not left running
    // under the next benchmark.
    s.director->runScene(Scene::create());
    s.director->frame();
}
BENCHMARK(BM_EngineWork)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EngineFrame(benchmark::State& state)
{
    Stage& s = stage();
    s.director->runScene(s.build(1000));
    for (auto _ : state)
        s.director->frame();
    s.director->runScene(Scene::create());
    s.director->frame();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareFrame(benchmark::State& state)
{
    // Built outside the timed loop, so placing the quads is not part of the figure.
    BareLoop bare(stage(), 1000);
    for (auto _ : state)
        bare.frame();
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);

/// Every figure beside its floor, measured in one run: medians of many frames, the engine and the bare loop taking
/// turns so that both see the same machine.
void BM_Floors(benchmark::State& state)
{
    Stage& s = stage();
    double work = 0, work10 = 0, scale = 0, frame = 0, bare = 0;
    int64_t allocated = 0;
    for (auto _ : state) {
        // The two sizes one after the other, a few times over: the ratio of each pair, taken within moments of
        // each other, and the median of those, so that a spell of the machine's other work does not make it.
        constexpr int pairs = 5;
        std::vector<double> ratios, tens;
        for (int pair = 0; pair < pairs; ++pair) {
            const ScenePtr big = s.build(10000);
            s.director->runScene(big);
            // Untimed frames first, so that the costs of a new scene's first frames stay out of
            // the median.
            for (int i = 0; i < 3; ++i)
                s.director->frame();
            const double ten = millisecondsPerRun(20, [&] { s.engineWork(*big); });
            const ScenePtr few = s.build(1000);
            s.director->runScene(few);
            for (int i = 0; i < 10; ++i)
                s.director->frame();
            const double one = millisecondsPerRun(60, [&] { s.engineWork(*few); });
            ratios.push_back(ten / one);
            tens.push_back(ten);
        }
        // Each list is sorted by itself, so the middle ratio and the middle time for 10,000
        // sprites, both at index 2 of five, may come from different pairs.
        std::sort(ratios.begin(), ratios.end());
        std::sort(tens.begin(), tens.end());
        scale = ratios[pairs / 2];
        work10 = tens[pairs / 2];

        const ScenePtr scene = s.build(1000);
        s.director->runScene(scene);
        for (int i = 0; i < 30; ++i)
            s.director->frame();
        work = millisecondsPerRun(300, [&] { s.engineWork(*scene); });

        // Draws into the same surface as the engine, and each side clears or redraws it in its own
        // turn.
        BareLoop loop(s, 1000);
        std::vector<double> engineTimes, bareTimes;
        for (int round = 0; round < 10; ++round) {
            engineTimes.push_back(millisecondsPerRun(20, [&] { s.director->frame(); }));
            bareTimes.push_back(millisecondsPerRun(20, [&] { loop.frame(); }));
        }
        std::sort(engineTimes.begin(), engineTimes.end());
        std::sort(bareTimes.begin(), bareTimes.end());
        // The sixth smallest of ten medians, taken alike for both sides so that their ratio is
        // even-handed.
        frame = engineTimes[5];
        bare = bareTimes[5];

        // Nothing but the frames may come between the two readings, since the counter takes in the
        // whole process. The scene has by now been drawn for well over 200 frames, so only what a
        // steady frame allocates is left to count.
        const int64_t before = zelt::bench::heapAllocations();
        for (int i = 0; i < 100; ++i)
            s.director->frame();
        allocated = zelt::bench::heapAllocations() - before;
        s.director->runScene(Scene::create());
    }
    state.counters["work_ms"] = work;
    state.counters["frame_ratio"] = frame / bare;
    state.counters["scale_ratio"] = scale;
    state.counters["allocs_per_frame"] = double(allocated) / 100;
    std::printf("\n%-42s %10s %10s\n", "1,000 animated sprites", "figure", "floor");
    const auto missed = [](bool past) { return past ? "  MISSED" : ""; };
    std::printf("%-42s %10.3f %10s%s\n", "engine's own work, ms a frame", work, "<= 0.5", missed(work > 0.5));
    std::printf("%-42s %10.3f %10s  (%.3f ms against %.3f ms)%s\n", "whole frame / bare blend loop", frame / bare,
                "<= 1.2", frame, bare, missed(frame / bare > 1.2));
    // One allocation in the whole hundred frames is enough to miss: it shows as 0.01 against a
    // floor of 0.
    std::printf("%-42s %10.2f %10s%s\n", "heap allocations a steady frame", double(allocated) / 100, "0",
                missed(allocated > 0));
    std::printf("%-42s %10.2f %10s  (%.3f ms)%s\n", "10,000 sprites' work / 1,000 sprites'", scale, "<= 12", work10,
                missed(scale > 12));
    std::printf("%s\n", countingSdl ? "" : "(SDL's own allocations were not counted)");
}
// A single iteration, because the body already repeats its measurements and each pass would
// overwrite the figures of the one before.
BENCHMARK(BM_Floors)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
