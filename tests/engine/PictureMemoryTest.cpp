/*
 * Tests a store that keeps blocks given back to it and hands them out again instead of mapping new
 * ones. Most tests take blocks, give them back, and read the result from block addresses and from
 * the store's figures. The last one goes through SDL instead, where the store serves the pixels of
 * large surfaces once it is installed.
 */
#include "engine/PictureMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace zelt {
namespace {

constexpr size_t MB = 1u << 20;

TEST(BlockStore, AFreedBlockServesTheNextOfAboutItsSizeWithItsBytesCleared)
{
    BlockStore store(4 * MB);
    auto* first = static_cast<uint8_t*>(store.take(MB));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(store.sizeOf(first), MB);
    // Dirties the block, so that the zeros read after its reuse prove it was cleared.
    std::memset(first, 0xAB, MB);
    ASSERT_TRUE(store.give(first));
    // Only blocks in use have a size here; a kept one answers 0 like an unknown address.
    EXPECT_EQ(store.sizeOf(first), 0u);

    // A little smaller still fits; it comes back cleared when asked so.
    auto* second = static_cast<uint8_t*>(store.take(MB - 5000, true));
    EXPECT_EQ(second, first);
    EXPECT_EQ(second[0], 0);
    // This byte lies beyond the MB - 5000 asked for: the whole block is cleared, not just the
    // requested part.
    EXPECT_EQ(second[MB - 1], 0);
    store.give(second);

    // A block wasting more than a quarter of itself is not reused; neither is a smaller one.
    void* half = store.take(MB / 2);
    // Half a megabyte would waste half of the kept block, and MB + 1 does not fit in it, so both
    // are mapped anew. With the first block that makes three mappings, and the first stays kept.
    void* larger = store.take(MB + 1);
    EXPECT_NE(half, first);
    EXPECT_NE(larger, first);
    const BlockStore::Figures figures = store.figures();
    EXPECT_EQ(figures.reused, 1u);
    EXPECT_EQ(figures.mapped, 3u);
    EXPECT_EQ(figures.liveBlocks, 2u);
    EXPECT_EQ(figures.keptBytes, MB);
    store.give(half);
    store.give(larger);
}

TEST(BlockStore, KeepsNoMoreThanItsBoundLettingTheOldestGo)
{
    // The bound counts kept blocks, not those in use: three megabytes may be out at once, and the
    // third give pushes the oldest out.
    BlockStore store(2 * MB);
    void* oldest = store.take(MB);
    void* middle = store.take(MB);
    void* newest = store.take(MB);
    store.give(oldest);
    store.give(middle);
    store.give(newest);
    BlockStore::Figures figures = store.figures();
    EXPECT_EQ(figures.keptBlocks, 2u);
    EXPECT_EQ(figures.keptBytes, 2 * MB);
    EXPECT_EQ(figures.liveBytes, 0u);

    // The two kept are the newest; the oldest was unmapped.
    void* a = store.take(MB);
    void* b = store.take(MB);
    void* c = store.take(MB);
    // Which of the two kept blocks comes first is left open. The third address is not compared,
    // since a new mapping may land where an old one was.
    EXPECT_TRUE((a == middle && b == newest) || (a == newest && b == middle));
    EXPECT_EQ(store.figures().mapped, 4u);
    for (void* block : {a, b, c})
        store.give(block);
}

TEST(BlockStore, GivesBackThePagesOfKeptBlocksBeyondItsResidentBoundAndStillReusesThem)
{
    // Up to 4 MB may be kept, but only 1 MB of that with its pages still in memory.
    BlockStore store(4 * MB, MB);
    void* older = store.take(MB);
    void* newer = store.take(MB);
    // Writing makes the pages resident and leaves bytes that must not show up after reuse.
    std::memset(older, 0x5A, MB);
    std::memset(newer, 0x5A, MB);
    store.give(older);
    store.give(newer);
    BlockStore::Figures figures = store.figures();
    EXPECT_EQ(figures.keptBytes, 2 * MB);
    EXPECT_EQ(figures.keptResidentBytes, MB) << "the older block's pages went back";

    // Both serve again, without a new mapping; the one whose pages went back comes cleared.
    void* a = store.take(MB, true);
    void* b = store.take(MB, true);
    EXPECT_EQ(store.figures().mapped, 2u);
    for (void* block : {a, b}) {
        const auto* bytes = static_cast<const uint8_t*>(block);
        EXPECT_TRUE(std::all_of(bytes, bytes + MB, [](uint8_t v) { return v == 0; }));
    }
    store.give(a);
    store.give(b);
}

TEST(BlockStore, RefusesWhatItDidNotGive)
{
    BlockStore store(MB);
    // As long as a block the store would serve, so the refusal rests on the address and not on the
    // size.
    std::vector<uint8_t> elsewhere(BlockStore::LARGE);
    EXPECT_FALSE(store.give(elsewhere.data()));
    EXPECT_FALSE(store.give(nullptr));
    EXPECT_EQ(store.sizeOf(elsewhere.data()), 0u);
    void* block = store.take(BlockStore::LARGE);
    EXPECT_TRUE(store.give(block));
    EXPECT_FALSE(store.give(block)) << "a block given back twice";
    // Rounding such a size up must not wrap round to a small one; the answer is null.
    EXPECT_EQ(store.take(SIZE_MAX), nullptr);
}

TEST(BlockStore, ThreadsTakeAndGiveAtOnce)
{
    BlockStore store(8 * MB);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int round = 0; round < 200; ++round) {
                // Sizes run from one to five times LARGE, shifted by thread: in round 0 thread 0
                // asks for one and thread 3 for four. Blocks kept by one thread thus come to suit
                // another.
                auto* block = static_cast<uint8_t*>(store.take(BlockStore::LARGE * size_t(1 + (round + t) % 5)));
                // A failed assertion leaves only this lambda, ending its thread; the join below
                // still works.
                ASSERT_NE(block, nullptr);
                block[0] = uint8_t(t);
                EXPECT_EQ(block[0], uint8_t(t));
                EXPECT_TRUE(store.give(block));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Read after the joins, when no thread can still change the figures.
    EXPECT_EQ(store.figures().liveBlocks, 0u);
    EXPECT_LE(store.figures().keptBytes, 8 * MB);
}

TEST(PictureMemory, TheBlocksOfSurfacesComeFromTheStore)
{
    if (!picture_memory::install())
        GTEST_SKIP() << "the address sanitizer keeps every block";
    // The installed store serves the whole process, so the test compares with the count it finds
    // instead of zero.
    const size_t live = picture_memory::figures().liveBlocks;
    // 512 * 512 pixels of 4 bytes are 1 MB, enough for the store; the 8 x 8 surface below needs
    // only 256 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(picture_memory::figures().liveBlocks, live + 1);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(picture_memory::figures().liveBlocks, live + 1) << "small blocks stay with the allocator";
    SDL_FreeSurface(small);
    SDL_FreeSurface(surface);
    EXPECT_EQ(picture_memory::figures().liveBlocks, live);
}

} // namespace
} // namespace zelt
