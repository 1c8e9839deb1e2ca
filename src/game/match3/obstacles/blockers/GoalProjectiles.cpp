/*
 * Helps obstacles send a flying copy from the board to a goal's icon: one function finds the
 * icon's position, the other spawns the copy, aims it there and switches its curve on.
 */
#include "game/match3/obstacles/blockers/GoalProjectiles.h"

#include "engine/ui/graphics/Image.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/projectiles/FakeProjectile.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

std::optional<Vec3> GoalProjectiles::FindGoalIcon(
    const std::function<bool(const ObjectiveInfoView&)>& isWanted) {
  std::optional<Vec3> icon;
  // The loop does not stop at a match, so a later goal replaces an earlier one.
  for (const auto& object : ZRGame::Instance()->UI()->objectiveInfoViews) {
    const auto view = object ? object->GetComponent<ObjectiveInfoView>() : nullptr;
    if (view && isWanted(*view)) icon = view->objectiveImage()->transform->Position();
  }
  return icon;
}

Ref<FakeProjectile> GoalProjectiles::Launch(Ref<SceneObject> prefab, Vec3 from, Vec3 to) {
  // Only x and y come from the converted board position; the depth is the target's, so the flight
  // stays in one plane.
  const Vec3 start(Vec2(EffectVisuals::BoardToInterface(from)), to.z);
  const auto projectile = EffectVisuals::Spawn(prefab, start)->GetComponent<FakeProjectile>();
  projectile->AimAt(to);
  projectile->curveObject->SetActive(true);
  return projectile;
}

}  // namespace quillmoor
