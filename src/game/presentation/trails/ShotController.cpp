/*
 * Ends cannon shots and flies the self-moving kind. StartMovingToTarget copies both positions, so
 * a target that moves later is not followed, and starts Move. That routine raises a progress from
 * 0 to 1 frame by frame, places the shot on the straight line between the points, then spawns the
 * explosion and destroys the shot without the one-second delay of Destroy.
 */
#include "game/presentation/trails/ShotController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ShotController) {
  ENGINE_FIELDS(particle);
  ENGINE_METHODS(Destroy);
}
ENGINE_DESCRIBE(SelfMoveShotController) { ENGINE_FIELDS(speed, speedCurve, explosionPrefab); }

void ShotController::Awake() {
  if (!particle) particle = GetComponentInChildren<ParticleSystem>(Inactive::Include);
}

void ShotController::Destroy() {
  if (particle) particle->Stop(ParticleSystem::Children::Include);
  engine::Destroy(sceneObject, 1.f);
}

void SelfMoveShotController::StartMovingToTarget(Ref<Transform> from, Ref<Transform> to,
                                                 float shotSpeed) {
  if (!from || !to) return;
  origin = from->Position();
  target = to->Position();
  speed = shotSpeed;
  StartRoutine(Move());
}

Routine SelfMoveShotController::Move() {
  float progress = 0;
  while (progress < 1) {
    float factor = speedCurve.Evaluate(progress);
    if (factor == 0) factor = 0.01f;  // A flat curve still arrives.
    // Speed counts flights, not distance: at speed 2, factor 0.5 and a 0.02 s frame, progress
    // grows by 0.02.
    progress += speed * factor * Time::DeltaTime();
    transform->SetPosition(glm::mix(origin, target, std::clamp(progress, 0.f, 1.f)));
    co_await NextFrame();
  }
  if (explosionPrefab) Instantiate(explosionPrefab, transform->Position());
  engine::Destroy(sceneObject);
}

}  // namespace quillmoor
