#include "engine/cameras/CameraPath.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Path.h"

namespace engine {

ENGINE_DESCRIBE(CameraPath) { ENGINE_FIELDS(waypoints); }
ENGINE_DESCRIBE(CameraCart) { ENGINE_FIELDS(path, position); }

Vec3 CameraPath::PointAt(float position) const {
  if (waypoints.size() < 2)
    return transform->TransformPoint(waypoints.empty() ? kZero : waypoints[0]);
  const tween::Path path(waypoints, tween::PathType::CatmullRom, 1);
  return transform->TransformPoint(path.PointAtPlace(Clamp(position, 0, MaxPosition())));
}

Vec3 CameraPath::PointAtFractionOfLength(float fraction) const {
  if (waypoints.size() < 2)
    return transform->TransformPoint(waypoints.empty() ? kZero : waypoints[0]);
  const tween::Path path(waypoints, tween::PathType::CatmullRom);
  return transform->TransformPoint(path.PointAt(fraction));
}

void CameraCart::LateUpdate() {
  if (!path) return;
  position = Clamp(position, path->MinPosition(), path->MaxPosition());
  transform->SetPosition(path->PointAt(position));
}

}  // namespace engine
