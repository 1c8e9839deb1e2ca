/*
 * Measures a line or Catmull-Rom curve once, then finds points on it by share of its length. The
 * constructor walks the path in samples and stores the distance covered up to each one; PointAt
 * looks a distance up in that table and hands the matching place to PointAtPlace, which does the
 * geometry.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace engine::tween {

Path::Path(std::vector<Vec3> points, PathType type, int resolution)
    : _points(std::move(points)),
      _type(type),
      _resolution(type == PathType::Linear ? 1 : std::max(resolution, 1)),
      _distances{0.f} {
  _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
  if (_points.empty()) _points.emplace_back(0.f);

  const int samples = (static_cast<int>(_points.size()) - 1) * _resolution;
  Vec3 previous = _points.front();
  for (int sample = 1; sample <= samples; ++sample) {
    const Vec3 point = PointAtPlace(static_cast<float>(sample) / _resolution);
    _distances.push_back(_distances.back() + Distance(previous, point));
    previous = point;
  }
}

Vec3 Path::PointAt(float fraction) const {
  const float distance = std::max(fraction, 0.f) * GetLength();
  // The first sample strictly farther than `distance`, so the two samples around it differ and the
  // division below never has a zero divisor.
  const auto next = std::ranges::upper_bound(_distances, distance);
  if (next == _distances.end()) return _points.back();
  const auto sample = next - 1;
  const float within = (distance - *sample) / (*next - *sample);
  return PointAtPlace((static_cast<float>(sample - _distances.begin()) + within) / _resolution);
}

Vec3 Path::PointAtPlace(float place) const {
  const int last = static_cast<int>(_points.size()) - 1;
  // The last point belongs to the stretch before it: with three points, place 2 gives stretch 1
  // and t = 1.
  const int stretch = std::min(static_cast<int>(place), last - 1);
  const float t = place - static_cast<float>(stretch);
  const Vec3 from = _points[stretch];
  const Vec3 to = _points[stretch + 1];
  if (_type == PathType::Linear) return glm::mix(from, to, t);

  // At either end the missing neighbour is mirrored, which makes a curve through just two points a
  // straight line.
  const Vec3 before = stretch > 0 ? _points[stretch - 1] : 2.f * from - to;
  const Vec3 after = stretch + 2 <= last ? _points[stretch + 2] : 2.f * to - from;
  const Vec3 linear = to - before;
  const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vec3 cubic = 3.f * (from - to) + after - before;
  return from + 0.5f * t * (linear + t * (square + t * cubic));
}

}  // namespace engine::tween
