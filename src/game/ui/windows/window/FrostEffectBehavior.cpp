/*
 * Passes an animator state's exit on to the callback set for it.
 */
#include "game/ui/windows/window/FrostEffectBehavior.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(FrostEffectBehavior) {}

void FrostEffectBehavior::OnStateExit(Ref<Animator>, const AnimatorStateInfo&, int) {
  // Emptied before the call, so a callback set from inside it is kept.
  if (const auto callback = std::exchange(onExit, nullptr)) callback();
}

}  // namespace quillmoor
