#include "engine/PictureMemory.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
#define ZELT_CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELT_CHECKED_HEAP 1
#endif
#endif
#ifndef ZELT_CHECKED_HEAP
#define ZELT_CHECKED_HEAP 0
#endif

namespace zelt {

namespace {

size_t pageSize()
{
    static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

/// `bytes` rounded up to whole pages; 0 when that overflows.
size_t wholePages(size_t bytes)
{
    const size_t page = pageSize();
    if (bytes > std::numeric_limits<size_t>::max() - page)
        return 0;
    return (bytes + page - 1) / page * page;
}

} // namespace

BlockStore::BlockStore(size_t keptBytes, size_t residentBytes) : m_keptBound(keptBytes), m_residentBound(residentBytes)
{}

BlockStore::~BlockStore()
{
    for (const Kept& kept : m_kept)
        munmap(kept.block, kept.bytes);
    for (const auto& [block, bytes] : m_live)
        munmap(const_cast<void*>(block), bytes);
}

void* BlockStore::take(size_t bytes, bool zeroed)
{
    const size_t size = wholePages(std::max<size_t>(bytes, 1));
    if (size == 0)
        return nullptr;
    std::lock_guard lock(m_mutex);
    // The smallest kept block that fits and wastes at most a quarter of itself.
    auto best = m_kept.end();
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
        if (kept->bytes >= size && kept->bytes - size <= kept->bytes / 4 &&
            (best == m_kept.end() || kept->bytes < best->bytes))
            best = kept;
    }
    if (best != m_kept.end()) {
        const Kept reused = *best;
        m_kept.erase(best);
        m_figures.keptBytes -= reused.bytes;
        if (reused.resident)
            m_figures.keptResidentBytes -= reused.bytes;
        --m_figures.keptBlocks;
        ++m_figures.reused;
        m_live.emplace(reused.block, reused.bytes);
        m_figures.liveBytes += reused.bytes;
        ++m_figures.liveBlocks;
        // Pages given back come again cleared.
        if (zeroed && reused.resident)
            std::memset(reused.block, 0, reused.bytes);
        return reused.block;
    }
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    m_live.emplace(block, size);
    m_figures.liveBytes += size;
    ++m_figures.liveBlocks;
    ++m_figures.mapped;
    return block;
}

bool BlockStore::give(void* block)
{
    std::lock_guard lock(m_mutex);
    const auto live = m_live.find(block);
    if (live == m_live.end())
        return false;
    const size_t bytes = live->second;
    m_live.erase(live);
    m_figures.liveBytes -= bytes;
    --m_figures.liveBlocks;
    m_kept.push_back({block, bytes});
    m_figures.keptBytes += bytes;
    m_figures.keptResidentBytes += bytes;
    ++m_figures.keptBlocks;
    trim();
    return true;
}

size_t BlockStore::sizeOf(const void* block) const
{
    std::lock_guard lock(m_mutex);
    const auto live = m_live.find(block);
    return live == m_live.end() ? 0 : live->second;
}

BlockStore::Figures BlockStore::figures() const
{
    std::lock_guard lock(m_mutex);
    return m_figures;
}

void BlockStore::trim()
{
    size_t first = 0;
    while (m_figures.keptBytes > m_keptBound && first < m_kept.size()) {
        munmap(m_kept[first].block, m_kept[first].bytes);
        m_figures.keptBytes -= m_kept[first].bytes;
        if (m_kept[first].resident)
            m_figures.keptResidentBytes -= m_kept[first].bytes;
        --m_figures.keptBlocks;
        ++first;
    }
    m_kept.erase(m_kept.begin(), m_kept.begin() + static_cast<std::ptrdiff_t>(first));
    // The pages of the least recently freed go back beyond the resident bound; the blocks stay for reuse. Given
    // back at once rather than lazily, so that what the process holds is what it shows.
    for (size_t at = 0; m_figures.keptResidentBytes > m_residentBound && at < m_kept.size(); ++at) {
        Kept& kept = m_kept[at];
        if (!kept.resident || madvise(kept.block, kept.bytes, MADV_DONTNEED) != 0)
            continue;
        kept.resident = false;
        m_figures.keptResidentBytes -= kept.bytes;
    }
}

namespace picture_memory {

namespace {

/// About what one screen's pictures take, so that the next screen reuses their blocks; the pages of all but the
/// last megabyte go back to the system, as faulting them in again costs a screen a few milliseconds at most.
constexpr size_t KEPT_BYTES = 16u << 20;
constexpr size_t KEPT_RESIDENT_BYTES = 1u << 20;

struct Installed {
    BlockStore store{KEPT_BYTES, KEPT_RESIDENT_BYTES};
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};

// Never destroyed: SDL may free its blocks during the process's exit.
Installed* installed = nullptr;

void* takeBlock(size_t bytes)
{
    if (bytes < BlockStore::LARGE)
        return installed->malloc(bytes);
    void* block = installed->store.take(bytes);
    return block ? block : installed->malloc(bytes);
}

void* takeZeroed(size_t count, size_t size)
{
    if (size != 0 && count > std::numeric_limits<size_t>::max() / size)
        return nullptr;
    const size_t bytes = count * size;
    if (bytes < BlockStore::LARGE)
        return installed->calloc(count, size);
    void* block = installed->store.take(bytes, true);
    return block ? block : installed->calloc(count, size);
}

void giveBlock(void* block)
{
    if (block && !installed->store.give(block))
        installed->free(block);
}

void* resizeBlock(void* block, size_t bytes)
{
    if (!block)
        return takeBlock(bytes);
    const size_t held = installed->store.sizeOf(block);
    if (held == 0) // the allocator's own, resized by it
        return installed->realloc(block, bytes);
    if (bytes <= held && bytes >= held / 2)
        return block;
    void* moved = takeBlock(bytes);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, std::min(held, bytes));
    installed->store.give(block);
    return moved;
}

} // namespace

bool install()
{
    if constexpr (ZELT_CHECKED_HEAP)
        return false;
    if (installed)
        return true;
    auto* routed = new Installed;
    SDL_GetMemoryFunctions(&routed->malloc, &routed->calloc, &routed->realloc, &routed->free);
    installed = routed;
    SDL_SetMemoryFunctions(takeBlock, takeZeroed, resizeBlock, giveBlock);
    return true;
}

BlockStore::Figures figures()
{
    return installed ? installed->store.figures() : BlockStore::Figures{};
}

} // namespace picture_memory

} // namespace zelt
