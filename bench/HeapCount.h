#pragma once

#include <cstdint>

namespace zelt::bench {

/// Allocations made through operator new since the process began, on every thread. Benchmarks that must not
/// allocate read it before and after what they measure.
int64_t heapAllocations();

/// Counts an allocation made elsewhere (by a C library that lets its allocator be replaced).
void countHeapAllocation();

} // namespace zelt::bench
