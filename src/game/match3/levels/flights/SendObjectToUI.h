#pragma once

#include "engine/animation/Ease.h"
#include "game/Game.h"

namespace quillmoor {

/// Flies its objects one after another to a point of the HUD, and then removes itself.
class SendObjectToUI : public Component {
  ENGINE_TYPE(SendObjectToUI, Component)

 public:
  Ref<ParticleSystem> finalParticle;
  std::vector<Ref<Transform>> objects;
  float duration = 0.9f;
  Vec3 finalScale{};
  Ease movementCurve = Ease::InCubic;
  Ease scaleCurve = Ease::InCubic;
  float durationBetweenObjects = 0.2f;
  float destroyTime = 1;

  /// Makes copies of the templates its `objects`.
  virtual void InstantiateObjects(const std::vector<Ref<SceneObject>>& prefabs);
  /// Flies to where `destinationCamera` shows `destination`.
  virtual void MoveObject(Ref<Transform> destination, Ref<Camera> thisCamera,
                          Ref<Camera> destinationCamera, Action<> onDone);
  virtual Routine MoveTo(Vec3 point, Action<> onDone);
  virtual Routine DestroyThis(float seconds);

 protected:
  void Finish(const Action<>& onDone);

 private:
  void Arrive(Vec3 point, const Action<>& onDone);
};

/// The same for the live particles of its objects, each of which sets off in its own time.
class SendParticleToUI : public SendObjectToUI {
  ENGINE_TYPE(SendParticleToUI, SendObjectToUI)

 public:
  Routine MoveTo(Vec3 point, Action<> onDone) override;
  /// `destination` is relative to the emitter.
  Routine MoveParticles(Ref<Transform> emitter, Vec3 destination, Action<> onDone);
};

}  // namespace quillmoor
