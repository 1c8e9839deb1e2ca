#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine::detail {

/// Remembers, for each class test and concrete class met, where the class tested for lies in an
/// object of that class. A search of a large tree, or a layout asking each component of an object
/// whether it is a controller, then pays for `dynamic_cast` once for each kind of component
/// instead of once for each component. The place depends on the concrete class alone, since
/// `Object` is never inherited twice or virtually. Searches ask it of every component they pass,
/// so it is inline.
class CastMemo {
 public:
  /// `cast(object)`, from the memo when this test has met the object's class before.
  static void* Cast(Caster cast, Object* object) {
    if (!object) return nullptr;
    const std::type_info* type = &typeid(*object);
    Entry& entry = TheEntries()[SlotOf(cast, type)];
    char* const start = reinterpret_cast<char*>(object);
    if (entry.cast == cast && entry.type == type) {
      return entry.offset == kNoMatch ? nullptr : start + entry.offset;
    }
    void* match = cast(object);
    entry = {cast, type, match ? static_cast<char*>(match) - start : kNoMatch};
    return match;
  }

 private:
  static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;
  static constexpr int kSlotBits = 12;

  struct Entry {
    Caster cast = nullptr;
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNoMatch;
  };

  static std::size_t SlotOf(Caster cast, const std::type_info* type) {
    const auto mixed = (reinterpret_cast<std::uintptr_t>(cast) * 0x9E3779B97F4A7C15ull) ^
                       reinterpret_cast<std::uintptr_t>(type);
    return (mixed * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits);
  }

  /// Per thread, although searches run on the main thread, so that no entry is ever half written.
  static std::array<Entry, std::size_t{1} << kSlotBits>& TheEntries() {
    thread_local std::array<Entry, std::size_t{1} << kSlotBits> entries;
    return entries;
  }
};

}  // namespace engine::detail
