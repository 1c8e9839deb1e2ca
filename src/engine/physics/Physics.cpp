/*
 * Answers ray queries by casting against each listed collider in turn. Raycast takes the first of
 * RaycastAll's sorted hits, so it costs as much as asking for all.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/TriggerPass.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  // With a direction of length 1, distances along the ray compare directly with maxDistance.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  std::vector<RaycastHit> hits;
  for (Collider* collider : TriggerPass::Colliders()) {
    if (!layers.Contains(collider->sceneObject->Layer())) continue;
    const std::optional<float> distance = collider->GetShape().Cast(unit);
    if (distance && *distance <= maxDistance) {
      hits.push_back({collider, unit.PointAt(*distance), *distance});
    }
  }
  // Colliders at equal distances keep their listed order.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

}  // namespace engine
