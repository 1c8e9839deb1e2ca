/*
 * Measures, for each pixel of a coverage image, the distance to the nearest ink and to the nearest
 * paper, and takes their difference as a signed depth. Two grids of squared distances are seeded
 * from the coverage and transformed in place. Blocks of two by two pixels are then averaged into
 * one output byte. Rows and columns keep their order from input to output.
 */
#include "engine/typography/fonts/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e7f;

/// The exact squared distance transform: the lower envelope of parabolas, along each axis in turn.
class SquaredDistances {
 public:
  explicit SquaredDistances(glm::ivec2 size)
      : _size(size),
        _values(std::max(size.x, size.y)),
        _borders(_values.size() + 1),
        _apexes(_values.size()) {}

  void Transform(std::vector<float>& grid) {
    // The rows start from the squared distances the columns leave behind, which adds the two axes
    // up to a full squared distance.
    for (int x = 0; x < _size.x; ++x) TransformLine(&grid[x], _size.x, _size.y);
    for (int y = 0; y < _size.y; ++y) TransformLine(&grid[y * _size.x], 1, _size.x);
  }

 private:
  void TransformLine(float* line, int stride, int length) {
    float* values = _values.data();
    float* borders = _borders.data();
    int* apexes = _apexes.data();
    values[0] = line[0];
    apexes[0] = 0;
    borders[0] = -kFar;
    borders[1] = kFar;
    for (int i = 1, last = 0; i < length; ++i) {
      values[i] = line[i * stride];
      float crossing = 0;
      do {
        const int apex = apexes[last];
        // Where the parabola at `i` meets the one at `apex`. With equal values at 0 and 4 that is
        // 16 / 8 = 2, halfway. A crossing at or before the left border means the older parabola is
        // nowhere lowest, so it is dropped.
        crossing = (values[i] - values[apex] + (i * i - apex * apex)) / (2 * (i - apex));
      } while (crossing <= borders[last] && --last >= 0);
      apexes[++last] = i;
      borders[last] = crossing;
      borders[last + 1] = kFar;
    }
    for (int i = 0, nearest = 0; i < length; ++i) {
      while (borders[nearest + 1] < i) ++nearest;
      const int apex = apexes[nearest];
      line[i * stride] = values[apex] + (i - apex) * (i - apex);
    }
  }

  glm::ivec2 _size;
  std::vector<float> _values;
  std::vector<float> _borders;
  std::vector<int> _apexes;
};

}  // namespace

std::vector<uint8_t> HalvedDistanceField(const std::vector<uint8_t>& coverage, glm::ivec2 size,
                                         float spread) {
  std::vector<float> toInk(coverage.size(), kFar);
  std::vector<float> toPaper(coverage.size(), 0);
  for (size_t i = 0; i < coverage.size(); ++i) {
    if (coverage[i] == 0) continue;
    // A partly covered pixel tells how far the edge passes from its centre.
    const float depth = coverage[i] / 255.f - 0.5f;
    // Coverage 64 gives a depth of about -0.25: the centre lies a quarter pixel outside, so
    // `toInk` gets 0.06 and `toPaper` 0.
    toInk[i] = depth < 0 ? depth * depth : 0;
    toPaper[i] = coverage[i] == 255 ? kFar : depth > 0 ? depth * depth : 0;
  }
  SquaredDistances distances(size);
  distances.Transform(toInk);
  distances.Transform(toPaper);

  const auto depthAt = [&](int i) { return std::sqrt(toPaper[i]) - std::sqrt(toInk[i]); };
  std::vector<uint8_t> field;
  field.reserve(coverage.size() / 4);
  for (int y = 0; y + 1 < size.y; y += 2) {
    for (int x = 0; x + 1 < size.x; x += 2) {
      const int i = y * size.x + x;
      const float sum = depthAt(i) + depthAt(i + 1) + depthAt(i + size.x) + depthAt(i + size.x + 1);
      // The mean of four depths, halved because an output pixel is two input pixels wide. With a
      // spread of 4, a depth of 2 becomes 0.5 + 2 / 8 = 0.75, stored as 191.
      const float depth = sum / 4 / 2;
      const float value = std::clamp(0.5f + depth / (2 * spread), 0.f, 1.f);
      field.push_back(static_cast<uint8_t>(std::lround(value * 255)));
    }
  }
  return field;
}

}  // namespace engine
