#pragma once

#include "game/Game.h"

namespace quillmoor {

class InGameCharacterAnimator;

/// What effects need of the player's character. All of it is safe when there is none.
struct EffectCharacter {
  /// A character with default values stands in for a missing one.
  static Shared<CharacterConfigData> Config();
  static Ref<InGameCharacterAnimator> Model();
  static void CheerGreatMove();
  static void CheerBestMove();
};

}  // namespace quillmoor
