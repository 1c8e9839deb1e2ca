/*
 * Draws an index in proportion to its weight, by finding where a random point falls among the
 * running sums.
 */
#include "game/common/extensions/ListExtensions.h"

#include <numeric>

namespace quillmoor {

std::size_t ListExtensions::DrawWeightedIndex(std::span<const float> weights, std::size_t count) {
  if (weights.size() > count) throw std::out_of_range("There are more weights than elements");
  std::vector<float> cumulative(count);
  std::partial_sum(weights.begin(), weights.end(), cumulative.begin());
  const float draw = Random::Range(0.f, cumulative.back());
  // Weights 1, 2, 1 sum to 1, 3, 4, so a draw of 2.5 gives index 1.
  std::size_t index = 0;
  while (index + 1 < count && cumulative[index] < draw) ++index;
  return index;
}

}  // namespace quillmoor
