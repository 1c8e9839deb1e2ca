/*
 * Keeps one reusable instance per particle template and moves it to wherever an effect is wanted.
 * `Play` and `Emit` both go through `Prepare`, which finds or builds the instance, places it and
 * activates it. The cache is keyed by template, so two requests for the same template share one
 * instance, and the later one moves it.
 */
#include "game/match3/effects/particles/ParticleSystemManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "game/match3/effects/common/EffectVisuals.h"

namespace quillmoor {

ENGINE_DESCRIBE(ParticleBurstQuantity) { ENGINE_FIELDS(burstQuantity); }
ENGINE_DESCRIBE(AddressableParticlesOnStopHandler) { ENGINE_METHODS(OnParticleSystemStopped); }
ENGINE_DESCRIBE(ParticleSystemManager) { ENGINE_FIELDS(debugParticle); }

Ref<SceneObject> ParticleSystemManager::CacheParticleSystem(Ref<SceneObject> prefab,
                                                            bool alreadyInstantiated) {
  const ParticleCacheData* known = particleObjectReferences.Find(prefab);
  // An entry whose instance is gone does not count as cached; it is built again and overwritten
  // below.
  if (known && known->instance) return nullptr;
  // An object that is already instantiated serves as both key and instance, and is moved into the
  // pool itself.
  const auto instance =
      alreadyInstantiated ? prefab : Instantiate(debugParticle ? debugParticle : prefab);
  instance->transform->SetParent(EffectVisuals::Pool());
  const ParticleCacheData data{instance, instance->GetComponentsInChildren<ParticleSystem>(),
                               instance->GetComponentsInChildren<ParticleBurstQuantity>(),
                               instance->transform->Rotation()};
  // Systems and quantities are paired by index, so `Emit` needs as many of one as of the other.
  if (data.cachedParticleSystem.size() != data.burstQuantity.size()) {
    Log::Warning(
        "You have forgot to add the ParticleBurstQuantity script on the particleSystem: {} you "
        "should only use Emit",
        instance->Name());
  }
  particleObjectReferences[prefab] = data;
  instance->SetActive(false);
  return instance;
}

const ParticleSystemManager::ParticleCacheData* ParticleSystemManager::Prepare(
    Ref<SceneObject> prefab, Vec3 position, bool autoCache, std::optional<Vec3> direction) {
  // An instance that went with its level is made again.
  if (autoCache || particleObjectReferences.contains(prefab)) CacheParticleSystem(prefab);
  const ParticleCacheData* data = particleObjectReferences.Find(prefab);
  if (!data) {
    Log::Error("You are trying to emit from {0} without having caching it before", prefab->Name());
    return nullptr;
  }
  data->instance->transform->SetPosition(position);
  data->instance->transform->SetRotation(direction ? LookRotation(*direction)
                                                   : data->originalRotation);
  data->instance->SetActive(true);
  return data;
}

void ParticleSystemManager::Play(Ref<SceneObject> prefab, Vec3 position, bool autoCache,
                                 std::optional<Vec3> direction) {
  const ParticleCacheData* data = Prepare(prefab, position, autoCache, direction);
  if (!data || data->cachedParticleSystem.empty()) return;
  // Only the first system found is played directly.
  const auto root = data->cachedParticleSystem.front();
  CallAfter(root, EndOfFrame(), [root] { root->Play(); });
}

void ParticleSystemManager::Emit(Ref<SceneObject> prefab, Vec3 position, bool autoCache,
                                 int quantity, std::optional<Vec3> direction) {
  const ParticleCacheData* data = Prepare(prefab, position, autoCache, direction);
  if (!data) return;
  const auto& systems = data->cachedParticleSystem;
  if (systems.size() != data->burstQuantity.size()) Play(prefab, position, /*autoCache=*/false);
  // A positive quantity goes to every system: 10 with three systems emits 10 from each. Otherwise
  // each takes its own quantity, and with three systems but two quantities the loop stops after
  // the second.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (quantity <= 0 && i >= data->burstQuantity.size()) break;
    systems[i]->Emit(quantity > 0 ? quantity : data->burstQuantity[i]->burstQuantity);
  }
}

}  // namespace quillmoor
