/*
 * Keeps a set of the enabled cameras for lookups by tag, depth and layer, and converts points
 * between world, viewport and screen space. OnEnable and OnDisable maintain the set. Screen
 * conversions pass through viewport fractions by way of PixelRect, while HalfExtentAt gives the
 * visible size that the projection, the viewport conversions and the perspective rays share.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/sorting/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

std::set<Ref<Camera>> enabledCameras;

}  // namespace

ENGINE_DESCRIBE(Camera) {
  ENGINE_FIELDS(orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, depth,
                cullingMask, clearFlags, backgroundColor, rect, effects);
}

Ref<Camera> Camera::Main() {
  for (Ref<Camera> camera : enabledCameras) {
    if (camera->sceneObject->Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras(enabledCameras.begin(), enabledCameras.end());
  // Stable, so cameras of equal depth keep the set's order.
  std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
  return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
  // Walks in drawing order, so of several cameras that see the layer the lowest depth wins.
  for (Ref<Camera> camera : All()) {
    if (camera->cullingMask.Contains(layer)) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { enabledCameras.insert(this); }
void Camera::OnDisable() { enabledCameras.erase(this); }

Rect Camera::PixelRect() const {
  const Vec2 whole = targetTexture ? targetTexture->Size() : Screen::Size();
  // A rect of {0.5, 0, 0.5, 1} on an 800 by 600 target gives {400, 0, 400, 600}.
  return {rect.x * whole.x, rect.y * whole.y, rect.width * whole.x, rect.height * whole.y};
}

int Camera::PixelWidth() const { return RoundToInt(PixelRect().width); }
int Camera::PixelHeight() const { return RoundToInt(PixelRect().height); }

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vec2 Camera::HalfExtentAt(float distance) const {
  // Orthographic size ignores distance; in perspective, 60 degrees at distance 10 gives 10 *
  // tan(30°), about 5.77.
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::WorldToView() const {
  // Moves the camera to the origin before undoing its rotation; the transform's scale plays no
  // part.
  return glm::translate(glm::mat4_cast(glm::inverse(transform->Rotation())),
                        -transform->Position());
}

Mat4 Camera::Projection() const {
  // A frustum is defined by its extents on the near plane, so they are measured there.
  const Vec2 half = HalfExtentAt(nearClipPlane);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return project(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

View Camera::MakeView() const {
  return {this,
          cullingMask,
          WorldToView(),
          Projection(),
          transform->Position(),
          transform->Right(),
          transform->Up(),
          transform->Forward()};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = glm::inverse(transform->Rotation()) * (point - transform->Position());
  const Vec2 half = HalfExtentAt(local.z);
  // In perspective the extent is zero at the camera's own depth; the centre is returned instead of
  // dividing by zero.
  if (half.y == 0) return {0.5f, 0.5f, local.z};
  // Maps -half..half to 0..1: a local x of half.x / 2 becomes 0.75.
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z);
  return transform->Position() + transform->Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 origin = ViewportToWorldPoint({point, nearClipPlane});
  // Orthographic rays are parallel; only their origins differ.
  if (orthographic) return {origin, transform->Forward()};
  // The point's offset at distance 1 gives the direction, whatever the near plane.
  return {origin,
          transform->Rotation() * Normalized(Vec3((point * 2.f - 1.f) * HalfExtentAt(1), 1))};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(ScreenToViewportPoint({point, 0}));
}

void Camera::Render() const { Graphics::Render(*this); }

}  // namespace engine
