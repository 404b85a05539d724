/*
 * Replaces the global operator new and delete with malloc and free, adding one to an atomic
 * counter for every request before it is tried.
 */
#include "HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> g_allocations{0};

} // namespace

namespace zelt::bench {

int64_t heapAllocations()
{
    return g_allocations.load(std::memory_order_relaxed);
}

void countHeapAllocation()
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace zelt::bench

void* operator new(std::size_t size)
{
    zelt::bench::countHeapAllocation();
    // malloc may return null for zero bytes, which would look like failure here.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
