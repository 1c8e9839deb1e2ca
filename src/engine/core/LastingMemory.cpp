#include "engine/core/LastingMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include "engine/core/HeapAhead.h"

namespace engine {
namespace {

// Address space taken once, and written to only as blocks are carved from it.
constexpr std::size_t kReserved = std::size_t(1) << 30;
// Blocks of one size are carved from spans of this size, each span of one size only.
constexpr std::size_t kSpan = 64 * 1024;
constexpr std::size_t kSpans = kReserved / kSpan;
constexpr std::size_t kPage = 4096;
// Sizes: every 16 bytes up to 256, then four to each doubling up to the largest.
constexpr int kFineSizes = 16;
constexpr int kSizes = kFineSizes + 4 * (std::bit_width(LastingMemory::kLargest) - 9);

constexpr int SizeClass(std::size_t bytes) {
  if (bytes <= 256) return bytes == 0 ? 0 : static_cast<int>((bytes - 1) / 16);
  const int doubling = std::bit_width(bytes - 1) - 1;  // 2^doubling < bytes <= 2^(doubling + 1)
  const std::size_t low = std::size_t(1) << doubling, step = low / 4;
  return kFineSizes + (doubling - 8) * 4 + static_cast<int>((bytes - low + step - 1) / step) - 1;
}

constexpr std::size_t ClassBytes(int size) {
  if (size < kFineSizes) return static_cast<std::size_t>(size + 1) * 16;
  const int doubling = 8 + (size - kFineSizes) / 4;
  const std::size_t low = std::size_t(1) << doubling;
  return low + static_cast<std::size_t>((size - kFineSizes) % 4 + 1) * (low / 4);
}

static_assert(SizeClass(1) == 0 && SizeClass(16) == 0 && SizeClass(17) == 1);
static_assert(SizeClass(256) == kFineSizes - 1 && ClassBytes(SizeClass(257)) == 320);
static_assert(ClassBytes(kSizes - 1) == LastingMemory::kLargest);
static_assert(SizeClass(LastingMemory::kLargest) == kSizes - 1);

struct FreeBlock {
  FreeBlock* next;
};

struct SizeState {
  FreeBlock* free = nullptr;
  std::byte* next = nullptr;  ///< The rest of the newest span.
  std::byte* end = nullptr;
};

struct Region {
  std::mutex mutex;
  std::atomic<std::byte*> base = nullptr;  ///< Set once, before the first block is carved.
  std::byte* top = nullptr;                ///< Spans are carved from here up.
  bool failed = false;
  std::size_t inUse = 0;
  std::array<SizeState, kSizes> sizes{};
  std::array<std::uint8_t, kSpans> spanSize{};  ///< The size class of each span, plus one.
};

constinit thread_local int tDepth = 0;
constinit thread_local long long tMade = 0;

Region& TheRegion() {
  // Never destroyed: blocks are freed into it until the very end.
  alignas(Region) static std::byte storage[sizeof(Region)];
  static Region* region = new (storage) Region;
  return *region;
}

#if !defined(ENGINE_SANITIZED_HEAP)

// A freed block this large hands its pages back to the system, but for the first, which holds its
// link in the list of free blocks: what a level's templates needed at most of one size does not
// stay in memory for the rest of the evening.
constexpr std::size_t kHandedBack = 16 * 1024;

bool Reserve(Region& region) {
  if (region.base.load(std::memory_order_relaxed) || region.failed) return !region.failed;
  void* space = mmap(nullptr, kReserved, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (space == MAP_FAILED) {
    region.failed = true;
    return false;
  }
  region.top = static_cast<std::byte*>(space);
  region.base.store(region.top, std::memory_order_release);
  return true;
}

void* Take(std::size_t bytes) {
  Region& region = TheRegion();
  const int size = SizeClass(bytes);
  const std::size_t blockBytes = ClassBytes(size);
  const std::lock_guard lock(region.mutex);
  SizeState& state = region.sizes[size];
  region.inUse += blockBytes;
  if (FreeBlock* block = state.free) {
    state.free = block->next;
    return block;
  }
  if (state.next + blockBytes > state.end || !state.next) {
    if (!Reserve(region)) return region.inUse -= blockBytes, nullptr;
    const std::size_t spanBytes = (blockBytes + kSpan - 1) / kSpan * kSpan;
    if (region.top + spanBytes > region.base.load() + kReserved)
      return region.inUse -= blockBytes, nullptr;
    const std::size_t first = static_cast<std::size_t>(region.top - region.base.load()) / kSpan;
    for (std::size_t span = first; span < first + spanBytes / kSpan; ++span)
      region.spanSize[span] = static_cast<std::uint8_t>(size + 1);
    state.next = region.top;
    state.end = region.top + spanBytes;
    region.top += spanBytes;
  }
  void* block = state.next;
  state.next += blockBytes;
  return block;
}

void Give(void* block) {
  Region& region = TheRegion();
  const std::lock_guard lock(region.mutex);
  const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(block) - region.base.load());
  const std::size_t span = offset / kSpan;
  const int size = region.spanSize[span] - 1;
  SizeState& state = region.sizes[size];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = state.free;
  state.free = freed;
  const std::size_t blockBytes = ClassBytes(size);
  region.inUse -= blockBytes;
  if (blockBytes >= kHandedBack) {
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = (at + sizeof(FreeBlock) + kPage - 1) / kPage * kPage;
    const std::uintptr_t to = (at + blockBytes) / kPage * kPage;
    // The pages come back as zeros when the block is taken again; nothing relies on what a new
    // block holds.
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  }
}

#endif

}  // namespace

LastingMemory::LastingMemory() { ++tDepth; }
LastingMemory::~LastingMemory() { --tDepth; }

std::size_t LastingMemory::InUse() {
  Region& region = TheRegion();
  const std::lock_guard lock(region.mutex);
  return region.inUse;
}

std::size_t LastingMemory::Taken() {
  Region& region = TheRegion();
  const std::lock_guard lock(region.mutex);
  return static_cast<std::size_t>(region.top - region.base.load());
}

std::size_t LastingMemory::Resident() {
  std::byte* const base = TheRegion().base.load();
  const std::size_t bytes = Taken();
  std::size_t resident = 0;
  std::array<unsigned char, 1024> pages{};
  for (std::size_t from = 0; base && from < bytes; from += pages.size() * kPage) {
    const std::size_t length = std::min(bytes - from, pages.size() * kPage);
    if (mincore(base + from, length, pages.data()) != 0) return 0;
    for (std::size_t page = 0; page < (length + kPage - 1) / kPage; ++page)
      resident += (pages[page] & 1) * kPage;
  }
  return resident;
}

long long LastingMemory::MadeOnThisThread() { return tMade; }

bool LastingMemory::Holds(const void* block) {
  const std::byte* base = TheRegion().base.load(std::memory_order_acquire);
  const auto* at = static_cast<const std::byte*>(block);
  return base && at >= base && at < base + kReserved;
}

}  // namespace engine

#if !defined(ENGINE_SANITIZED_HEAP)

namespace {

void* Allocate(std::size_t bytes) noexcept {
  ++engine::tMade;
  if (engine::tDepth > 0 && bytes <= engine::LastingMemory::kLargest) {
    if (void* block = engine::Take(bytes)) return block;
  }
  for (;;) {
    if (void* block = std::malloc(bytes ? bytes : 1)) {
      engine::HeapAhead::Notice();
      return block;
    }
    const std::new_handler handler = std::get_new_handler();
    if (!handler) return nullptr;
    try {
      handler();
    } catch (...) {
      return nullptr;
    }
  }
}

void* AllocateOrThrow(std::size_t bytes) {
  if (void* block = Allocate(bytes)) return block;
  throw std::bad_alloc();
}

void Free(void* block) noexcept {
  if (!block) return;
  if (engine::LastingMemory::Holds(block)) return engine::Give(block);
  std::free(block);
}

}  // namespace

// Every allocation by `new` passes here, so that a block can come from lasting memory while one is
// alive, and goes back to where it came from.
void* operator new(std::size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new[](std::size_t bytes) { return AllocateOrThrow(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }

#endif
