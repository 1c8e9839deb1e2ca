#pragma once

#include "game/match3/specials/character/NivoraInGameCharacterConfig.h"

namespace quillmoor {

struct AnimationRange {
  ENGINE_STRUCT(AnimationRange)

  int MinRange = 0;
  int MaxRange = 0;
  NivoraInGameCharacterConfig::AnimationType AnimationType =
      NivoraInGameCharacterConfig::AnimationType::None;
};

/// Picks the character's animation for a number, such as the special pieces left at a level's end.
class AnimationRangeConfig final : public Asset {
  ENGINE_TYPE(AnimationRangeConfig, Asset)

 public:
  std::vector<AnimationRange> animationRanges;

  /// The animation type of the first range that holds the number, or -1.
  int GetAnimationForNumber(int number) const;
};

}  // namespace quillmoor
