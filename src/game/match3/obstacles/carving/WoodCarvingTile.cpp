/*
 * Sends a finished carving to its goal icon. HittingTile lets the base take the hit and calls
 * SendToGoal if that hit began the destruction.
 */
#include "game/match3/obstacles/carving/WoodCarvingTile.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/obstacles/blockers/GoalProjectiles.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(WoodCarvingTile) { ENGINE_FIELDS(_fakeProjectileWoodCarvingTile); }

void WoodCarvingTile::HittingTile() {
  // Read before the base call, so that a hit on a tile already being destroyed launches no second
  // projectile.
  const bool wasGone = isDestroying;
  Base::HittingTile();
  if (isDestroying && !wasGone) SendToGoal();
}

void WoodCarvingTile::SendToGoal() {
  const auto icon = GoalProjectiles::FindGoalIcon([this](const ObjectiveInfoView& view) {
    return view.objectiveWinCondition.Is<WinCollectTiles>() && view.destroyTilesPair() &&
           view.destroyTilesPair()->tileType == tileType;
  });
  // Without a collect goal for this tile type there is no icon to fly to.
  if (!icon) return;
  GoalProjectiles::Launch(_fakeProjectileWoodCarvingTile, transform->Position(), *icon)
      .As<FakeProjectileWoodCarvingTile>()
      ->SetWoodCarvingDestination(*icon);
}

}  // namespace quillmoor
