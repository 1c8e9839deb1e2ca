/*
 * Reaches the player's character through the current CharacterSystem. Callers get a usable config
 * even with no system or no selection, while Model() may be null and the cheers then do nothing.
 */
#include "game/match3/effects/common/EffectCharacter.h"

#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"

namespace quillmoor {

// The fallback is built afresh on each call, so changes made to it are not seen by the next
// caller.
Shared<CharacterConfigData> EffectCharacter::Config() {
  const auto system = CharacterSystem::Current();
  return system && system->selectedCharacter ? system->selectedCharacter
                                             : MakeShared<CharacterConfigData>();
}

Ref<InGameCharacterAnimator> EffectCharacter::Model() {
  const auto system = CharacterSystem::Current();
  return system ? system->characterAnimator : nullptr;
}

void EffectCharacter::CheerGreatMove() {
  if (Model()) Model()->PlayAnimation(InGameCharacterAnimator::AnimationType::GreatMove);
}

void EffectCharacter::CheerBestMove() {
  if (Model()) Model()->PlayAnimation(InGameCharacterAnimator::AnimationType::BestMove);
}

}  // namespace quillmoor
