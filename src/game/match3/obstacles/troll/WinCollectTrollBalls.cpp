#include "game/match3/obstacles/troll/WinCollectTrollBalls.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"

namespace quillmoor {

ENGINE_DESCRIBE(WinCollectTrollBalls) {}

void WinCollectTrollBalls::Subscribe() {
  FakeProjectileTrollBall::OnTrollBallsCollected.Add(this, &Self::CountOne);
}

}  // namespace quillmoor
