#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

/// A line or a smooth curve through points, travelled at an even speed.
class Path {
 public:
  static constexpr int kDefaultResolution = 10;

  /// `resolution` is the number of samples per stretch by which a curve is measured.
  Path(std::vector<Vec3> points, PathType type, int resolution = kDefaultResolution);

  float GetLength() const { return _distances.back(); }
  /// The point at a fraction of the length, clamped to the ends.
  Vec3 PointAt(float fraction) const;
  /// `place` counts stretches: 1.5 is halfway between the second point and the third.
  Vec3 PointAtPlace(float place) const;

 private:
  std::vector<Vec3> _points;
  PathType _type;
  int _resolution;
  std::vector<float> _distances;  ///< From the start to each sample.
};

}  // namespace engine::tween
