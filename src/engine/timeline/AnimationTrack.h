#pragma once

#include "engine/timeline/TimelineAsset.h"

namespace engine {

class AnimationClip;

/// An animation clip on a track: `{"clip": "Wave"}`, or the clip's tracks written in place.
class AnimationPlayableAsset : public PlayableAsset {
  ENGINE_TYPE(AnimationPlayableAsset, PlayableAsset)

 public:
  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;
  double DefaultDuration() const override;
  void ReadFrom(const Json& json, ReadContext& context) override;

  Shared<AnimationClip> clip;
  /// Its first pose shows before it and its last after it, where no other clip says otherwise.
  bool hold = true;
};

/// Poses the bound object, over whatever its animator does.
class AnimationTrack : public TrackOf<AnimationPlayableAsset> {
  ENGINE_TYPE(AnimationTrack, TrackAsset)

 public:
  Shared<PlayableBehaviour> CreateTrackMixer(Ref<PlayableDirector> director) override;
};

}  // namespace engine
