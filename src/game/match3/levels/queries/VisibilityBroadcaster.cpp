/*
 * Tests the renderer's bounds against all cameras once a frame and raises the shared event only
 * when the answer differs from the stored one.
 */
#include "game/match3/levels/queries/VisibilityBroadcaster.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace quillmoor {
namespace {

bool Sees(const Camera& camera, const Renderer& renderer) {
  if (!camera.cullingMask.Contains(renderer.sceneObject->Layer())) return false;
  const Bounds bounds = renderer.WorldBounds();
  const Vec3 a = camera.WorldToViewportPoint(bounds.Min()),
             b = camera.WorldToViewportPoint(bounds.Max());
  // A corner with smaller world coordinates may project to larger viewport ones, so the two are
  // sorted before the overlap test.
  const Vec3 low = glm::min(a, b), high = glm::max(a, b);
  return high.x >= 0 && low.x <= 1 && high.y >= 0 && low.y <= 1 && high.z > 0;
}

}  // namespace

ENGINE_DESCRIBE(VisibilityBroadcaster) {}

void VisibilityBroadcaster::LateUpdate() {
  const auto renderer = GetComponent<Renderer>();
  const auto sees = [&](Ref<Camera> camera) { return Sees(*camera, *renderer); };
  // The renderer is checked first, since the lambda dereferences it.
  SetVisible(renderer && renderer->IsActiveAndEnabled() &&
             std::ranges::any_of(Camera::All(), sees));
}

void VisibilityBroadcaster::SetVisible(bool visible) {
  // The new state is stored before the event goes out, and disabling an object already out of view
  // raises nothing.
  if (std::exchange(_isVisible, visible) != visible) OnVisibleChanged(visible, this);
}

}  // namespace quillmoor
