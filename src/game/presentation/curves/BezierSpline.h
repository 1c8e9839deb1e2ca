#pragma once

#include "game/Game.h"

namespace quillmoor::bezier {

/// A spline of cubic segments in its object's space: start, handle, handle, end, and three more
/// points for each further segment.
class BezierCurve : public Component {
  ENGINE_TYPE(BezierCurve, Component)

 public:
  const std::vector<Vec3>& points() const { return _points; }
  int curveCount() const { return (int(_points.size()) - 1) / 3; }

  /// The point in the world at `t`, from 0 to 1 over the whole spline.
  Vec3 GetPoint(float t) const;
  /// The point in the world at the fraction `t` of the spline's length, walking the segments by
  /// their approximate lengths; the object's own position when there are no points.
  Vec3 GetPointAt(float t) const;
  /// The unit direction of travel in the world.
  Vec3 GetVelocity(float t) const;
  /// Makes `t` local to the segment that holds it, whose first point is `i`.
  void GetCorrectedIndexAndTime(float& t, int& i) const;

  /// Fits the end to a local point. `maintainForm` turns and scales a curve that starts at its
  /// origin, instead of moving its last point.
  void SetEndPoint(Vec3 endPointToSet, bool maintainForm = false);

 protected:
  std::vector<Vec3> _points;
};

}  // namespace quillmoor::bezier
