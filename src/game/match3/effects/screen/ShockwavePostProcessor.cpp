/*
 * Lists the shockwave's four tuning values and the transition's material for the engine's
 * reflection, and adds no behaviour of its own.
 */
#include "game/match3/effects/screen/ShockwavePostProcessor.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"

namespace quillmoor {

ENGINE_DESCRIBE(ShockwavePostProcessor) { ENGINE_FIELDS(MaxAmplitude, NumWaves, Vibrato, Decay); }
ENGINE_DESCRIBE(SceneTransitionShaderController) { ENGINE_FIELDS(transitionMaterial); }

}  // namespace quillmoor
