#pragma once

namespace quillmoor::MathHelper {

/// Limits any comparable value. The lower bound is tested first, so the bounds may cross.
template <class T>
T Clamp(const T& val, const T& min, const T& max) {
  if (val < min) return min;
  return max < val ? max : val;
}

}  // namespace quillmoor::MathHelper
