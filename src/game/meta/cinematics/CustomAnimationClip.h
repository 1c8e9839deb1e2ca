#pragma once

#include "engine/timeline/AnimationTrack.h"
#include "game/Game.h"

namespace quillmoor {

/// An animation clip of a timeline with an identity of its own.
class CustomAnimationClip : public AnimationPlayableAsset {
  ENGINE_TYPE(CustomAnimationClip, AnimationPlayableAsset)

 public:
  std::string guid;
};

/// The engine's animation track, for clips that keep their identity.
class CustomAnimationTrack : public AnimationTrack {
  ENGINE_TYPE(CustomAnimationTrack, AnimationTrack)

 public:
  const Type* ClipType() const override { return &CustomAnimationClip::StaticType(); }
};

}  // namespace quillmoor
