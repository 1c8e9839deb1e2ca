/*
 * Maps a number to an animation type by scanning configured ranges in order.
 */
#include "game/presentation/animators/AnimationRangeConfig.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AnimationRange) { ENGINE_FIELDS(MinRange, MaxRange, AnimationType); }
ENGINE_DESCRIBE(AnimationRangeConfig) { ENGINE_FIELDS(animationRanges); }

int AnimationRangeConfig::GetAnimationForNumber(int number) const {
  // Both ends belong to a range and order settles overlaps: with 0 to 5 listed before 5 to 9, 5
  // takes the first.
  for (const AnimationRange& range : animationRanges) {
    if (range.MinRange <= number && number <= range.MaxRange) return int(range.AnimationType);
  }
  return int(NivoraInGameCharacterConfig::AnimationType::None);
}

}  // namespace quillmoor
