/*
 * Counts quilts toward a level goal as the fake projectiles report them collected, and announces
 * completion after the base class's own win check.
 */
#include "game/match3/obstacles/quilts/WinCollectQuilts.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectQuilts) {}

void WinCollectQuilts::Subscribe() {
  FakeProjectileQuilts::QuiltsCollected.Add(this, &Self::CountOne);
}

void WinCollectQuilts::CheckWin() {
  Base::CheckWin();
  if (Check()) AllQuiltsCollected();
}

}  // namespace quillmoor
