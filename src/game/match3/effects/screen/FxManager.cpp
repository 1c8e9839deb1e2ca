/*
 * Gives effects the running level's camera shake and shockwave through the game instance, so
 * callers must expect null when there is no game.
 */
#include "game/match3/effects/screen/FxManager.h"

#include "engine/reflect/Describe.h"
#include "game/match3/effects/screen/ShockwavePostProcessor.h"
#include "game/match3/flow/ZRGame.h"
#include "game/presentation/cameras/CameraShake.h"

namespace quillmoor {

ENGINE_DESCRIBE(FxManager) { ENGINE_FIELDS(cameraShake, shockwaveFx); }

Ref<FxManager> FxManager::Current() {
  return ZRGame::IsInstanceValid() ? ZRGame::Instance()->fxManager : nullptr;
}

}  // namespace quillmoor
