#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_SANITIZED_HEAP 1
#endif

namespace engine {

/// While one is alive on a thread, what that thread allocates with `new` comes from memory kept
/// apart from the heap, for what is made to outlive a scene: the catalogue's assets and
/// templates, and the tables kept for each class. A level's own blocks come and go by the
/// thousand; one kept block among them would hold its page long after they have gone, and over an
/// evening of levels the pages so held add up. Kept apart, what lasts packs onto pages of its own,
/// blocks of one size together, and a freed block is taken again by the next of its size.
///
/// Blocks from it are freed by `delete` from any thread, as any others. Large ones (over
/// `kLargest`) come from the heap all the same, as does everything under the address sanitizer,
/// which must see every block.
class LastingMemory {
 public:
  static constexpr std::size_t kLargest = 256 * 1024;
#if defined(ENGINE_SANITIZED_HEAP)
  static constexpr bool kApart = false;
#else
  static constexpr bool kApart = true;
#endif

  LastingMemory();
  ~LastingMemory();
  LastingMemory(const LastingMemory&) = delete;
  LastingMemory& operator=(const LastingMemory&) = delete;

  /// Bytes of blocks in use in it, bytes of it that have been written to at some time, and bytes
  /// of it in memory now.
  static std::size_t InUse();
  static std::size_t Taken();
  static std::size_t Resident();
  /// A page of blocks of 512 bytes or more on which none is alive any more goes back to the
  /// system: at once when a block of 16 KiB or more is freed, else here, which the change of
  /// scene calls, so that what a scene frees and the next takes again is not brought in afresh
  /// block by block.
  static void HandBackEmptiedPages();
  /// Whether `block` came from it.
  static bool Holds(const void* block);
  /// Whether what lies at `object` lasts the run: it is in the program's static storage, or came
  /// from lasting memory.
  static bool Lasts(const void* object);
  /// How many blocks this thread has taken with `new` since it started, wherever they came from
  /// (always 0 under the address sanitizer, whose `new` is its own).
  static long long MadeOnThisThread();
};

/// Blocks for a library whose allocations differ from one run to the next (the crypto library's:
/// a key's random primes, a decryption's random blinding), in an address space of their own, carved
/// as lasting memory's are. Taken from the heap, a different number of blocks of different sizes in
/// each run would lay out every block that comes after differently, and the same play would hold
/// different pages in each run. In the shape of `malloc`, `realloc` and `free`; large blocks come
/// from the heap, as does everything under the address sanitizer.
class MemoryApart {
 public:
  static void* Allocate(std::size_t bytes) noexcept;
  static void* Reallocate(void* block, std::size_t bytes) noexcept;
  static void Free(void* block) noexcept;
  /// The bytes that `block`, from `Allocate` or `Reallocate`, has room for.
  static std::size_t SizeOf(const void* block) noexcept;
  /// Whether `block` came from it, and the bytes of blocks in use in it.
  static bool Holds(const void* block);
  static std::size_t InUse();
};

}  // namespace engine
