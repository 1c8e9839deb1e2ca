/*
 * Fires scenery shots in two ways. ShooterController picks a muzzle, takes a shot from the pool
 * and moves it with a tween, whose completion deactivates the shot and puts a pooled impact where
 * it stopped. Shooter instantiates its shot directly and leaves the flight to the shot's own
 * SelfMoveShotController.
 */
#include "game/ui/hud/layout/scenery/Shooters.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/common/pools/PoolManager.h"
#include "game/presentation/trails/ShotController.h"

namespace quillmoor {

ENGINE_DESCRIBE(ShooterController) {
  ENGINE_FIELDS(canShot, shotPrefab, impactPrefab, cannons, shotSpeed, shotDistance,
                nextCannonMethod);
  ENGINE_METHODS(Shoot);
}
ENGINE_DESCRIBE(Shooter) {
  ENGINE_FIELDS(shotPrefab, speed, cannon, target);
  ENGINE_METHODS(Shoot);
}

Ref<Transform> ShooterController::GetNextCannon(NextCannonMethod method) {
  if (cannons.empty()) return nullptr;
  const int count = static_cast<int>(cannons.size());
  // Lineal steps before it picks, so three cannons starting from index 0 fire in the order 1, 2,
  // 0. None keeps the current index.
  if (method == NextCannonMethod::Random) {
    currentCannonIndex = Random::Range(0, count);
  } else if (method == NextCannonMethod::Lineal) {
    currentCannonIndex = (currentCannonIndex + 1) % count;
  }
  // The index is a public field and the list may have shrunk, so it is brought into range whatever
  // the method.
  currentCannonIndex = std::clamp(currentCannonIndex, 0, count - 1);
  return cannons[currentCannonIndex];
}

void ShooterController::Shoot() {
  if (!canShot || !shotPrefab) return;
  const auto muzzle = GetNextCannon(nextCannonMethod);
  // Without a muzzle there is nowhere to shoot from.
  if (!muzzle || !PoolManager::IsInstanceValid()) return;
  const auto shot =
      PoolManager::Instance()->Instantiate(shotPrefab, muzzle->Position(), muzzle->Rotation());
  if (!shot) return;
  shot->SetActive(true);
  shot->transform->SetPosition(muzzle->Position());
  shot->SetLayerRecursively(sceneObject->Layer());
  // Fixed at the moment of firing: a muzzle that turns later doesn't bend the flight.
  const Vec3 end = muzzle->Position() + muzzle->Forward() * shotDistance;
  const Ref<ShooterController> self = this;
  tween::Move(shot, end, shotSpeed).SpeedBased().SetEase(Ease::Linear).OnComplete([self, shot] {
    // The shooter may be gone by the time the shot lands; the shot is still deactivated then, but
    // no impact appears.
    if (!shot) return;
    const Vec3 at = shot->transform->Position();
    shot->SetActive(false);
    if (!self || !self->impactPrefab || !PoolManager::IsInstanceValid()) return;
    const auto impact = PoolManager::Instance()->Instantiate(self->impactPrefab, at);
    if (!impact) return;
    impact->SetActive(true);
    impact->transform->SetPosition(at);
    impact->SetLayerRecursively(self->sceneObject->Layer());
  });
}

void Shooter::Shoot() {
  if (!shotPrefab || !cannon) return;
  const auto shot = Instantiate(shotPrefab, cannon->Position(), cannon->Rotation());
  if (const auto mover = shot->GetComponent<SelfMoveShotController>())
    mover->StartMovingToTarget(cannon, target ? target : cannon, speed);
}

}  // namespace quillmoor
