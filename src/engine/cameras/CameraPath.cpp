/*
 * Places objects on a Catmull-Rom curve, either by counting waypoints or by fraction of length.
 * Each query builds the curve anew in local space and then takes the point to the world, so moved
 * waypoints or a moved object count from the next call.
 */
#include "engine/cameras/CameraPath.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Path.h"

namespace engine {

ENGINE_DESCRIBE(CameraPath) { ENGINE_FIELDS(waypoints); }
ENGINE_DESCRIBE(CameraCart) { ENGINE_FIELDS(path, position); }
ENGINE_DESCRIBE(CameraPathAnimator) { ENGINE_FIELDS(cameraPath, animationObject, fraction); }

Vec3 CameraPath::PointAt(float position) const {
  // A single waypoint stands for the whole path, and without any it is the object's origin.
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

float CameraPath::Length() const {
  if (waypoints.size() < 2) return 0;
  return tween::Path(waypoints, tween::PathType::CatmullRom).GetLength();
}

void CameraPathAnimator::Seek(float to) {
  // The fraction is stored even when there is no path or object to move.
  fraction = Clamp(to, 0, 1);
  if (cameraPath && animationObject)
    animationObject->SetPosition(cameraPath->PointAtFractionOfLength(fraction));
}

void CameraCart::LateUpdate() {
  if (!path) return;
  // The clamped value is written back, so overshoot does not build up: with three waypoints 2.7
  // becomes 2, and a step back moves the cart at once.
  position = Clamp(position, path->MinPosition(), path->MaxPosition());
  transform->SetPosition(path->PointAt(position));
}

}  // namespace engine
