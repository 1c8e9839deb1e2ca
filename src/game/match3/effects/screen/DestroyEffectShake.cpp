/*
 * Passes an effect's shake request to the level's camera shake, on Awake or on demand; a type of
 * NONE or a missing level drops it.
 */
#include "game/match3/effects/screen/DestroyEffectShake.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/screen/FxManager.h"
#include "game/presentation/cameras/CameraShake.h"

namespace quillmoor {

ENGINE_DESCRIBE(DestroyEffectShake) { ENGINE_FIELDS(AwakeType, MainType); }

void DestroyEffectShake::Shake(ShakeType type) {
  const auto fx = FxManager::Current();
  if (type != ShakeType::NONE && fx && fx->cameraShake) fx->cameraShake->Shake(type);
}

}  // namespace quillmoor
