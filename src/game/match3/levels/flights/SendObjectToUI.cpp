/*
 * Carries objects, or the particles of emitters, to a point that another camera shows, then
 * reports back and destroys its own scene object. `MoveObject` converts the target into this
 * camera's world and starts the virtual `MoveTo`, which tweens whole objects in the base class and
 * steers particles frame by frame in the derived one. Both lead to `Finish`, which runs the
 * callback and starts the delayed destruction.
 */
#include "game/match3/levels/flights/SendObjectToUI.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/match3/levels/queries/HierarchyHelpers.h"

namespace quillmoor {
namespace {

constexpr float kLongestParticleWait = 0.7f;  ///< As a fraction of its flight.
constexpr float kSpareSeconds = 0.2f;
constexpr float kArrivedSqrDistance = 0.9f;
constexpr float kParkedTimer = -4000;
constexpr Vec3 kParkingPlace{1000, 1000, 1000};

}  // namespace

ENGINE_DESCRIBE(SendObjectToUI) {
  ENGINE_FIELDS(finalParticle, objects, duration, finalScale, movementCurve, scaleCurve,
                durationBetweenObjects, destroyTime);
}

void SendObjectToUI::InstantiateObjects(const std::vector<Ref<SceneObject>>& prefabs) {
  objects.clear();
  for (const Ref<SceneObject>& prefab : prefabs) {
    objects.push_back(Instantiate(prefab)->transform);
    HierarchyHelpers::SetParentOf(objects.back(), transform);
  }
}

void SendObjectToUI::MoveObject(Ref<Transform> destination, Ref<Camera> thisCamera,
                                Ref<Camera> destinationCamera, Action<> onDone) {
  const Vec3 onScreen = destinationCamera->WorldToScreenPoint(destination->Position());
  StartRoutine(MoveTo(thisCamera->ScreenToWorldPoint(onScreen), std::move(onDone)));
}

Routine SendObjectToUI::MoveTo(Vec3 point, Action<> onDone) {
  // Working on a copy without empty entries means that `back()` is a live object at the start, and
  // its tween is the one that reports the arrival.
  std::vector<Ref<Transform>> fliers = objects;
  std::erase_if(fliers, [](Ref<Transform> object) { return !object; });
  for (const Ref<Transform>& object : fliers) {
    // An object may have been destroyed during the waits between launches.
    if (!object) continue;
    // The path runs through the halfway point, so it is straight: from (0, 0) to (4, 2) it passes
    // (2, 1). With the defaults three objects leave at about 0, 0.2 and 0.4 seconds, and the last
    // arrives at about 1.3.
    tween::MovePath(object, {(object->Position() + point) / 2.f, point}, duration)
        .SetEase(movementCurve);
    const tween::Tween shrink = tween::Scale(object, finalScale, duration).SetEase(scaleCurve);
    if (object == fliers.back())
      shrink.OnComplete(this, [this, point, onDone] { Arrive(point, onDone); });
    co_await Seconds(durationBetweenObjects);
  }
}

void SendObjectToUI::Arrive(Vec3 point, const Action<>& onDone) {
  if (finalParticle) {
    finalParticle->transform->SetPosition(point);
    finalParticle->Play();
  }
  Finish(onDone);
}

void SendObjectToUI::Finish(const Action<>& onDone) {
  if (onDone) onDone();
  StartRoutine(DestroyThis(destroyTime));
}

Routine SendObjectToUI::DestroyThis(float seconds) {
  co_await Seconds(seconds);
  Destroy(sceneObject);
}

ENGINE_DESCRIBE(SendParticleToUI) {}

Routine SendParticleToUI::MoveTo(Vec3 point, Action<> onDone) {
  for (const Ref<Transform>& emitter : objects) {
    if (emitter) StartRoutine(MoveParticles(emitter, point - emitter->Position(), onDone));
  }
  // The emitters' routines run on by themselves. This wait makes the function a coroutine, which
  // ends after a frame while the particles still fly.
  co_await NextFrame();
}

Routine SendParticleToUI::MoveParticles(Ref<Transform> emitter, Vec3 destination, Action<> onDone) {
  const auto system = emitter->GetComponent<ParticleSystem>();
  std::vector<float> timers(system->maxParticles);
  for (float& timer : timers) timer = Random::Cosmetic().Range(-kLongestParticleWait, 0.f);

  for (float elapsed = 0; elapsed < duration && system; elapsed += Time::DeltaTime()) {
    // With the default duration a timer gains 1 in 0.9 - 0.2 = 0.7 seconds, so one that starts at
    // -0.7 needs about 0.49 seconds to reach 0. `duration` has to be above `kSpareSeconds`, or the
    // step would be infinite or negative.
    for (float& timer : timers) timer += Time::DeltaTime() / (duration - kSpareSeconds);
    std::vector<Particle> particles = system->GetParticles();
    for (std::size_t i = 0; i < particles.size(); ++i) {
      Vec3& position = particles[i].position;
      // Interpolates from the current position, not the starting one, so the steps of successive
      // frames build on each other.
      position = Lerp(position, destination, timers.at(i));
      if (glm::dot(position - destination, position - destination) >= kArrivedSqrDistance) continue;
      if (i + 1 == particles.size()) Finish(onDone);
      // The low timer and the far parking place keep a landed particle from counting as arrived
      // again.
      timers[i] = kParkedTimer;
      position = kParkingPlace;
    }
    system->SetParticles(particles);
    co_await NextFrame();
  }
}

}  // namespace quillmoor
