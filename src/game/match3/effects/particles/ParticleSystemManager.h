#pragma once

#include "engine/containers/OrderedMap.h"
#include "game/startup/boot/Singleton.h"

namespace quillmoor {

/// How many particles the system beside it emits in a burst.
class ParticleBurstQuantity : public Component {
  ENGINE_TYPE(ParticleBurstQuantity, Component)

 public:
  int burstQuantity = 0;
};

/// Releases an effect that was loaded by address, once its particles have played out.
class AddressableParticlesOnStopHandler : public Component {
  ENGINE_TYPE(AddressableParticlesOnStopHandler, Component)

 public:
  void OnParticleSystemStopped() { Destroy(sceneObject); }
};

/// Keeps one instance of each particle template that is asked for, and replays it wherever it is
/// needed. Without a direction, an effect keeps the rotation that it was cached with.
class ParticleSystemManager : public Singleton<ParticleSystemManager> {
  ENGINE_TYPE(ParticleSystemManager, Component)

 public:
  Ref<SceneObject> debugParticle;  ///< When set, it stands in for every template.

  /// The instance; nothing when the template is cached already.
  Ref<SceneObject> CacheParticleSystem(Ref<SceneObject> prefab, bool alreadyInstantiated = false);
  /// The particles start at the end of the frame.
  void Play(Ref<SceneObject> prefab, Vec3 position, bool autoCache,
            std::optional<Vec3> direction = {});
  /// A quantity of 0 takes each system's `ParticleBurstQuantity`.
  void Emit(Ref<SceneObject> prefab, Vec3 position, bool autoCache, int quantity = 0,
            std::optional<Vec3> direction = {});

 private:
  struct ParticleCacheData {
    Ref<SceneObject> instance;
    std::vector<Ref<ParticleSystem>> cachedParticleSystem;
    std::vector<Ref<ParticleBurstQuantity>> burstQuantity;
    Quat originalRotation = kNoRotation;
  };

  /// Places and shows the instance; null, with an error, when there is none.
  const ParticleCacheData* Prepare(Ref<SceneObject> prefab, Vec3 position, bool autoCache,
                                   std::optional<Vec3> direction);

  OrderedMap<Ref<SceneObject>, ParticleCacheData> particleObjectReferences;
};

}  // namespace quillmoor
