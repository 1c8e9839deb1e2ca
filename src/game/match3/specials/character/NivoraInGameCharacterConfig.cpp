/*
 * Describes a character's configuration asset and its two nested structs to the engine's
 * reflection, field by field, and holds no logic of its own.
 */
#include "game/match3/specials/character/NivoraInGameCharacterConfig.h"

#include "engine/animation/states/AnimatorController.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraInGameCharacterConfig::MoveTypeConfig) {
  ENGINE_FIELDS(animationType, minimumTilesCleared, maximumTilesCleared);
}

ENGINE_DESCRIBE(NivoraInGameCharacterConfig::AnimationConfig) {
  ENGINE_FIELDS(animationType, animationTriggerName, animationWeight, animationAudioKey,
                animationAudioDelay, animationCooldown, animationEffectParticleSystem,
                animationEffectDelay);
}

ENGINE_DESCRIBE(NivoraInGameCharacterConfig) {
  // The names must match the members in the header, and a member added there has to be added here
  // too before the description covers it.
  ENGINE_FIELDS(model, capsuleColliderOffset, capsuleColliderRadius, capsuleColliderHeight,
                animator, moveTypeConfigs, animationConfigs, characterConfigurationAspectRatio,
                powerupInGameUIRef, chargePieceCollectedEffect, powerUpAwaitingActivationEffect,
                powerUpActivationEffect, powerUpActivationDelay, gender);
}

}  // namespace quillmoor
