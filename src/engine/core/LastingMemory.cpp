#include "engine/core/LastingMemory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <type_traits>

#include "engine/core/HeapAhead.h"

// The first and the last byte after the program's code and static storage, set by the linker.
extern "C" const char __executable_start[], _end[];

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

// From this size up, a size's freed blocks are listed apart from them, and a page on which no
// block is alive any more goes back to the system: blocks this large sit a few to a page, so what a
// level's templates needed at most of one size empties whole pages once they have gone.
constexpr std::size_t kPaged = 512;
constexpr int kFirstPaged = SizeClass(kPaged);
static_assert(ClassBytes(kFirstPaged) == kPaged);

struct FreeBlock {
  FreeBlock* next;
};

struct SizeState {
  FreeBlock* free = nullptr;       ///< Sizes under `kPaged`: the freed blocks, linked through them.
  std::uint32_t* freed = nullptr;  ///< Paged sizes: the freed blocks' offsets.
  std::size_t freedCount = 0;
  std::byte* next = nullptr;  ///< The rest of the newest span.
  std::byte* end = nullptr;
};

/// The lock of a region: one atomic exchange to take when it is free, as it nearly always is, since
/// one thread makes nearly every block; a thread that finds it held spins a little and then sleeps
/// until it is let go of. A general mutex cost a call and a test of its kind on each of the
/// hundreds of thousands of blocks that a level's load takes and gives.
class RegionLock {
 public:
  void lock() noexcept {
    int free = 0;
    if (_state.compare_exchange_strong(free, kHeld, std::memory_order_acquire)) [[likely]]
      return;
    Wait();
  }

  void unlock() noexcept {
    if (_state.exchange(0, std::memory_order_release) == kAwaited) [[unlikely]]
      _state.notify_one();
  }

 private:
  static constexpr int kHeld = 1, kAwaited = 2;  ///< Held, and held with a thread asleep on it.

  [[gnu::noinline]] void Wait() noexcept {
    for (int spin = 0; spin < 100; ++spin) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
      int free = 0;
      if (_state.load(std::memory_order_relaxed) == 0 &&
          _state.compare_exchange_weak(free, kHeld, std::memory_order_acquire))
        return;
    }
    // Marked awaited, so that whoever lets go wakes a sleeper; held by us once it was free.
    while (_state.exchange(kAwaited, std::memory_order_acquire) != 0)
      _state.wait(kAwaited, std::memory_order_relaxed);
  }

  std::atomic<int> _state = 0;
};

struct Region {
  RegionLock mutex;
  std::atomic<std::byte*> base = nullptr;  ///< Set once, before the first block is carved.
  std::byte* top = nullptr;                ///< Spans are carved from here up.
  bool failed = false;
  std::size_t inUse = 0;
  std::array<SizeState, kSizes> sizes{};
  std::array<std::uint8_t, kSpans> spanSize{};  ///< The size class of each span, plus one.
  // Mapped with the address space and written to only as used, as it is.
  std::uint8_t* pageLive = nullptr;  ///< Of paged sizes, the blocks alive on each page.
  std::uint32_t* emptied = nullptr;  ///< Pages with none alive, to go back at the next hand back.
  std::size_t emptiedCount = 0;
};

constinit thread_local int tDepth = 0;
constinit thread_local long long tMade = 0;

// Constant-initialised and never destroyed: blocks are freed into them until the very end, from
// static destructors too, and `delete` reaches them without a guard of first use.
constinit Region gLasting;
constinit Region gApart;  ///< Memory apart's blocks, in an address space of their own.
static_assert(std::is_trivially_destructible_v<Region>);

Region& TheRegion() { return gLasting; }
Region& RegionApart() { return gApart; }

bool RegionHolds(const Region& region, const void* block) {
  const std::byte* base = region.base.load(std::memory_order_acquire);
  const auto* at = static_cast<const std::byte*>(block);
  return base && at >= base && at < base + kReserved;
}

#if !defined(ENGINE_SANITIZED_HEAP)

constexpr std::size_t kPages = kReserved / kPage;
// A page's count of blocks alive on it, and whether it is listed to go back.
constexpr std::uint8_t kListed = 0x80, kAlive = 0x7f;
// A freed block this large hands its pages back at once rather than at the next change of scene.
constexpr std::size_t kHandedBackAtOnce = 16 * 1024;

void* MapUnwritten(std::size_t bytes) {
  void* space = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return space == MAP_FAILED ? nullptr : space;
}

/// The address space, the pages' counts and the lists of freed blocks of paged sizes, each list
/// with room for every block of its size that the address space holds.
bool Reserve(Region& region) {
  if (region.base.load(std::memory_order_relaxed) || region.failed) return !region.failed;
  std::size_t listed = 0;
  for (int size = kFirstPaged; size < kSizes; ++size) listed += kReserved / ClassBytes(size);
  void* space = MapUnwritten(kReserved);
  void* counts = MapUnwritten(kPages + kPages * sizeof(std::uint32_t));
  void* lists = MapUnwritten(listed * sizeof(std::uint32_t));
  if (!space || !counts || !lists) {
    region.failed = true;
    return false;
  }
  region.pageLive = static_cast<std::uint8_t*>(counts);
  region.emptied = reinterpret_cast<std::uint32_t*>(region.pageLive + kPages);
  auto* list = static_cast<std::uint32_t*>(lists);
  for (int size = kFirstPaged; size < kSizes; ++size) {
    region.sizes[size].freed = list;
    list += kReserved / ClassBytes(size);
  }
  region.top = static_cast<std::byte*>(space);
  region.base.store(region.top, std::memory_order_release);
  return true;
}

/// Hands back pages `[from, to)` of the address space; they come back as zeros when next written,
/// and nothing relies on what a new block holds.
void HandBackPages(Region& region, std::size_t from, std::size_t to) {
  if (to > from) madvise(region.base.load() + from * kPage, (to - from) * kPage, MADV_DONTNEED);
}

/// Counts a block of a paged size on the pages it lies on, or, when `alive` is false, no longer;
/// a page left with none is handed back now or listed for the next hand back.
void CountOnPages(Region& region, std::byte* block, std::size_t blockBytes, bool alive) {
  const auto offset = static_cast<std::size_t>(block - region.base.load());
  const std::size_t first = offset / kPage, last = (offset + blockBytes - 1) / kPage;
  const bool atOnce = blockBytes >= kHandedBackAtOnce;
  std::size_t run = first;  // Pages emptied from here on, handed back together.
  for (std::size_t page = first; page <= last; ++page) {
    std::uint8_t& count = region.pageLive[page];
    if (alive) {
      ++count;
    } else if ((--count & kAlive) != 0) {
      if (atOnce) HandBackPages(region, run, page);
      run = page + 1;
    } else if (!atOnce && !(count & kListed)) {
      count |= kListed;
      region.emptied[region.emptiedCount++] = static_cast<std::uint32_t>(page);
    }
  }
  if (!alive && atOnce) HandBackPages(region, run, last + 1);
}

void* Take(Region& region, std::size_t bytes) {
  const int size = SizeClass(bytes);
  const std::size_t blockBytes = ClassBytes(size);
  const std::lock_guard lock(region.mutex);
  SizeState& state = region.sizes[size];
  const bool paged = size >= kFirstPaged;
  region.inUse += blockBytes;
  if (FreeBlock* block = state.free) {
    state.free = block->next;
    return block;
  }
  if (paged && state.freedCount > 0) {
    std::byte* block = region.base.load() + state.freed[--state.freedCount];
    CountOnPages(region, block, blockBytes, true);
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
  std::byte* block = state.next;
  state.next += blockBytes;
  if (paged) CountOnPages(region, block, blockBytes, true);
  return block;
}

/// The bytes that a block of `region` has room for.
std::size_t RoomOf(Region& region, const void* block) {
  const std::lock_guard lock(region.mutex);
  const auto offset =
      static_cast<std::size_t>(static_cast<const std::byte*>(block) - region.base.load());
  return ClassBytes(region.spanSize[offset / kSpan] - 1);
}

void Give(Region& region, void* block) {
  const std::lock_guard lock(region.mutex);
  const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(block) - region.base.load());
  const std::size_t span = offset / kSpan;
  const int size = region.spanSize[span] - 1;
  SizeState& state = region.sizes[size];
  const std::size_t blockBytes = ClassBytes(size);
  region.inUse -= blockBytes;
  if (size < kFirstPaged) {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = state.free;
    state.free = freed;
    return;
  }
  state.freed[state.freedCount++] = static_cast<std::uint32_t>(offset);
  CountOnPages(region, static_cast<std::byte*>(block), blockBytes, false);
}

void HandBackEmptied(Region& region) {
  const std::lock_guard lock(region.mutex);
  if (!region.emptied) return;
  std::uint32_t* const emptied = region.emptied;
  std::sort(emptied, emptied + region.emptiedCount);
  std::size_t runFrom = 0, runTo = 0;
  for (std::size_t at = 0; at < region.emptiedCount; ++at) {
    const std::uint32_t page = emptied[at];
    region.pageLive[page] &= kAlive;
    if (region.pageLive[page] != 0) continue;  // Taken again since.
    if (page != runTo) HandBackPages(region, runFrom, runTo), runFrom = page;
    runTo = page + 1;
  }
  HandBackPages(region, runFrom, runTo);
  region.emptiedCount = 0;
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

void LastingMemory::HandBackEmptiedPages() {
#if !defined(ENGINE_SANITIZED_HEAP)
  HandBackEmptied(TheRegion());
  HandBackEmptied(RegionApart());
#endif
}

bool LastingMemory::Holds(const void* block) { return RegionHolds(TheRegion(), block); }

bool LastingMemory::Lasts(const void* object) {
  const auto* at = static_cast<const char*>(object);
  return (at >= __executable_start && at < _end) || Holds(object);
}

void* MemoryApart::Allocate(std::size_t bytes) noexcept {
#if !defined(ENGINE_SANITIZED_HEAP)
  if (bytes <= LastingMemory::kLargest) {
    if (void* block = Take(RegionApart(), bytes)) return block;
  }
#endif
  return std::malloc(bytes ? bytes : 1);
}

void* MemoryApart::Reallocate(void* block, std::size_t bytes) noexcept {
  if (!block) return Allocate(bytes);
  if (bytes == 0) return Free(block), nullptr;
#if !defined(ENGINE_SANITIZED_HEAP)
  if (Holds(block)) {
    const std::size_t room = RoomOf(RegionApart(), block);
    if (bytes <= room && bytes > room / 2) return block;
    void* moved = Allocate(bytes);
    if (moved) {
      std::memcpy(moved, block, std::min(bytes, room));
      Give(RegionApart(), block);
    }
    return moved;
  }
#endif
  return std::realloc(block, bytes);
}

void MemoryApart::Free(void* block) noexcept {
  if (!block) return;
#if !defined(ENGINE_SANITIZED_HEAP)
  if (Holds(block)) return Give(RegionApart(), block);
#endif
  std::free(block);
}

std::size_t MemoryApart::SizeOf(const void* block) noexcept {
#if !defined(ENGINE_SANITIZED_HEAP)
  if (Holds(block)) return RoomOf(RegionApart(), block);
#endif
  return malloc_usable_size(const_cast<void*>(block));
}

bool MemoryApart::Holds(const void* block) { return RegionHolds(RegionApart(), block); }

std::size_t MemoryApart::InUse() {
  Region& region = RegionApart();
  const std::lock_guard lock(region.mutex);
  return region.inUse;
}

}  // namespace engine

#if defined(__GLIBC__)

namespace {

// Blocks of a megabyte or more are mapped on their own and given back to the system when freed.
// Left to itself the allocator raises that bound to the largest block freed so far, and the bound
// for giving back the heap's free end to twice that: a picture of the screen read back once, as a
// popup opens over the village, then kept its 4 MB of the heap in memory until the next change of
// scene, and each worker of the local services' listener kept room for the largest body it had
// answered.
[[maybe_unused]] const int kLargeBlocksApart = mallopt(M_MMAP_THRESHOLD, 1 << 20);

}  // namespace

#endif

#if !defined(ENGINE_SANITIZED_HEAP)

namespace {

void* Allocate(std::size_t bytes) noexcept {
  ++engine::tMade;
  if (engine::tDepth > 0 && bytes <= engine::LastingMemory::kLargest) {
    if (void* block = engine::Take(engine::TheRegion(), bytes)) return block;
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
  if (engine::LastingMemory::Holds(block)) return engine::Give(engine::TheRegion(), block);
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
