/*
 * Ties a pooled object's availability to its particle system instead of its active state.
 * ParticlesPoolManager lets the pool activate and place the instance first, then activates it
 * again.
 */
#include "game/common/pools/ParticlePoolable.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(ParticlePoolable) { type.Requires<ParticleSystem>(); }

bool ParticlePoolable::IsAvailable() { return !GetComponent<ParticleSystem>()->IsPlaying(); }

void ParticlePoolable::Activate() {
  // The object is made active before its particles are told to play.
  Base::Activate();
  GetComponent<ParticleSystem>()->Play();
}

ENGINE_DESCRIBE(ParticlesPoolManager) {}

Ref<SceneObject> ParticlesPoolManager::Instantiate(Ref<SceneObject> prefab, Vec3 position,
                                                   Quat rotation, Vec3 scale) {
  const Ref<SceneObject> object = Base::Instantiate(prefab, position, rotation, scale);
  // The pool may give nothing, and an instance without this component is returned as the pool left
  // it.
  if (const auto effect = object ? object->GetComponent<ParticlePoolable>() : nullptr)
    effect->Activate();
  return object;
}

ENGINE_DESCRIBE(ParticlesPoolInitializer) {}

}  // namespace quillmoor
