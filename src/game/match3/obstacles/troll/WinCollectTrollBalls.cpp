/*
 * Ties the goal's count to OnTrollBallsCollected and takes its target from the structures that the
 * controller holds.
 */
#include "game/match3/obstacles/troll/WinCollectTrollBalls.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/obstacles/troll/TrollBallStructure.h"
#include "game/match3/obstacles/troll/TrollBallStructureController.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectTrollBalls) {}

void WinCollectTrollBalls::Subscribe() {
  FakeProjectileTrollBall::OnTrollBallsCollected.Add(this, &Self::CountOne);
}

// Null entries are skipped, so three entries with one null give a target of 2; without a
// controller the target is 0.
int WinCollectTrollBalls::CountTarget() const {
  const auto controller = TrollBallStructureController::Find();
  return controller ? static_cast<int>(std::ranges::count_if(
                          controller->trollBallStructureInstances(),
                          [](const Ref<TrollBallStructure>& structure) { return bool(structure); }))
                    : 0;
}

}  // namespace quillmoor
