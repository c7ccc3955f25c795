/*
 * Replaces the global operator new and delete so that heap use can be read at any moment. Blocks
 * pass through `counted` when handed out and `uncounted` when given back, which keep a running
 * total and its peak in atomics, and the XML parser is pointed at the same pair. SQLite keeps its
 * own figures, which HeapMeter adds when asked.
 */
#include "fuzz/HeapMeter.h"

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace vt::fuzz {

namespace {

std::atomic<std::size_t> inUseBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(void* block) {
  if (!block) return nullptr;
  const std::size_t now = inUseBytes += malloc_usable_size(block);
  std::size_t peak = peakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads `peak`. With now at 900 and peak at 700, another thread storing 1000
  // first makes the exchange fail, and the loop ends with 1000 kept.
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return block;
}

void uncounted(void* block) {
  if (!block) return;
  // The size must be read before the block is freed. It is the same usable size that `counted`
  // added, not the size requested, so the total balances.
  inUseBytes -= malloc_usable_size(block);
  std::free(block);
}

void* allocate(std::size_t size) {
  for (;;) {
    // malloc(0) may return null, which would look like a failure here, so a size of zero asks for
    // one byte.
    if (void* block = counted(std::malloc(size ? size : 1))) return block;
    if (std::new_handler handler = std::get_new_handler())
      handler();
    else
      throw std::bad_alloc();
  }
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  // Rounds the size up to a multiple of the alignment for aligned_alloc: 20 bytes at 16 become (20
  // + 15) / 16 * 16 = 32.
  const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
  if (void* block = counted(std::aligned_alloc(align, rounded))) return block;
  throw std::bad_alloc();
}

// The XML parser keeps its documents in blocks of its own allocator.
const bool xmlCounted = [] {
  pugi::set_memory_management_functions([](std::size_t size) { return counted(std::malloc(size)); }, uncounted);
  return true;
}();

}  // namespace

std::size_t HeapMeter::inUse() { return inUseBytes + static_cast<std::size_t>(sqlite3_memory_used()); }

// The two high marks may fall at different moments, so the sum is an upper bound: 10 MiB of C++
// heap and, later, 5 MiB of SQLite read as 15 MiB.
std::size_t HeapMeter::peak() { return peakBytes + static_cast<std::size_t>(sqlite3_memory_highwater(0)); }

void HeapMeter::resetPeak() {
  peakBytes = inUseBytes.load();
  sqlite3_memory_highwater(1);
}

}  // namespace vt::fuzz

// Every C++ allocation of the test program goes through the meter.
void* operator new(std::size_t size) { return vt::fuzz::allocate(size); }
void* operator new[](std::size_t size) { return vt::fuzz::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return vt::fuzz::allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return vt::fuzz::allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return vt::fuzz::allocateAligned(size, alignment);
}
// free takes blocks from malloc and aligned_alloc alike, so these forms of delete share one path
// and ignore the size and alignment.
void operator delete(void* block) noexcept { vt::fuzz::uncounted(block); }
void operator delete[](void* block) noexcept { vt::fuzz::uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { vt::fuzz::uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { vt::fuzz::uncounted(block); }
void operator delete(void* block, std::align_val_t) noexcept { vt::fuzz::uncounted(block); }
void operator delete[](void* block, std::align_val_t) noexcept { vt::fuzz::uncounted(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { vt::fuzz::uncounted(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { vt::fuzz::uncounted(block); }
