#pragma once

#include <deque>

#include "engine/render/lines/LineRenderer.h"

namespace engine {

/// A band that starts at its object and follows the way it came.
class TrailRenderer : public RibbonRenderer {
  ENGINE_TYPE(TrailRenderer, RibbonRenderer)

 public:
  float time = 0.5f;  ///< Seconds that a point lasts.
  float minVertexDistance = 0.1f;
  bool emitting = true;

  /// Call after a jump that should leave no trail.
  void Clear();
  int PositionCount() const { return static_cast<int>(_points.size()); }

  void Draw(const View& view, DrawList& list) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position{};
    double bornAt = 0;
  };

  std::deque<Point> _points;  ///< Newest first.
};

}  // namespace engine
