/*
 * Keeps a queue of timed positions and draws a band through them. LateUpdate drops expired points
 * from the back and adds new ones at the front; Draw only reads the queue, putting the object's
 * present position before it.
 */
#include "engine/render/lines/TrailRenderer.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(TrailRenderer) {
  ENGINE_FIELDS(time, minVertexDistance, emitting);
  ENGINE_METHODS(Clear);
}

void TrailRenderer::Clear() { _points.clear(); }

void TrailRenderer::OnDisable() {
  Base::OnDisable();
  Clear();
}

void TrailRenderer::LateUpdate() {
  const double now = Time::PreciseNow();
  while (!_points.empty() && now - _points.back().bornAt > time) _points.pop_back();
  if (!emitting) return;
  const Vec3 position = transform->Position();
  if (_points.empty() || Distance(_points.front().position, position) >= minVertexDistance) {
    _points.push_front({position, now});
  }
}

void TrailRenderer::Draw(const View& view, DrawList& list) {
  std::vector<Vec3> path;
  if (emitting) path.push_back(transform->Position());
  for (const Point& point : _points) {
    // Just after a point is added it equals the present position, and repeating it would make a
    // segment without length.
    if (path.empty() || path.back() != point.position) path.push_back(point.position);
  }
  DrawThrough(path, view, list);
}

}  // namespace engine
