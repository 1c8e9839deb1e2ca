#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillmoor {

/// Cuts a sum or product of amounts to what can be stored, so that no balance wraps around.
inline int Saturated(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

inline int SaturatedSum(int a, int b) { return Saturated(std::int64_t{a} + b); }

}  // namespace quillmoor
