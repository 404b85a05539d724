#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace zelt {

/// Large blocks, each mapped on its own, and a bounded number of bytes of freed ones kept for the next block of
/// about their size. Pictures come and go by the megabyte as screens open and close; in the allocator's heap the
/// holes they leave between small objects stay resident for good, while handing those pages back makes the next
/// screen fault every page of its pictures in anew. Blocks of their own leave no holes, and the kept ones are
/// reused with their pages still in.
class BlockStore {
public:
    /// Blocks of at least this many bytes are mapped on their own.
    static constexpr size_t LARGE = 64u << 10;

    /// Keeps at most `keptBytes` of freed blocks, the least recently freed going first, and the pages of at most
    /// `residentBytes` of them: the pages of older ones go back to the system, their blocks staying mapped.
    explicit BlockStore(size_t keptBytes, size_t residentBytes = SIZE_MAX);
    ~BlockStore();
    BlockStore(const BlockStore&) = delete;
    BlockStore& operator=(const BlockStore&) = delete;

    /// A block of at least `bytes` (rounded up to whole pages), a kept one where one fits; nullptr if none can be
    /// mapped. `zeroed` clears a reused block; a new mapping is zero already.
    void* take(size_t bytes, bool zeroed = false);
    /// Takes back a block from `take`, keeping it or unmapping it; false, doing nothing, for any other pointer.
    bool give(void* block);
    /// The usable size of a block from `take`; 0 for any other pointer.
    size_t sizeOf(const void* block) const;

    struct Figures {
        size_t liveBlocks = 0, liveBytes = 0;
        size_t keptBlocks = 0, keptBytes = 0;
        /// Of the kept bytes, those whose pages are still in.
        size_t keptResidentBytes = 0;
        size_t mapped = 0, reused = 0;
    };
    Figures figures() const;

private:
    struct Kept {
        void* block;
        size_t bytes;
        bool resident = true;
    };
    void trim();

    const size_t m_keptBound;
    const size_t m_residentBound;
    mutable std::mutex m_mutex;
    std::unordered_map<const void*, size_t> m_live;
    std::vector<Kept> m_kept; // least recently freed first
    Figures m_figures;
};

namespace picture_memory {

/// Routes SDL's allocations (the pixels of every surface and texture, decoded pictures, sounds) of LARGE bytes and
/// more through one BlockStore for the process; smaller ones go to the functions SDL had before, as do the blocks
/// it took before. Call it before other threads call into SDL; later calls do nothing. Under the address
/// sanitizer it does nothing and returns false, leaving every block to the checked allocator.
bool install();
/// What the store holds; all zero before `install`.
BlockStore::Figures figures();

} // namespace picture_memory

} // namespace zelt
