#pragma once

#include "engine/timeline/TimelineAsset.h"

namespace engine {

class AudioClip;

/// A sound that starts with the clip and is cut off at its end.
class AudioPlayableAsset : public PlayableAsset {
  ENGINE_TYPE(AudioPlayableAsset, PlayableAsset)

 public:
  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;
  double DefaultDuration() const override;

  Shared<AudioClip> clip;
  float volume = 1.f;
  bool loop = false;
};

/// Plays sounds. They take the mixer group of the audio source bound to it, if there is one.
class AudioTrack : public TrackOf<AudioPlayableAsset> {
  ENGINE_TYPE(AudioTrack, TrackAsset)

 public:
  const Type* BindingType() const override;
};

}  // namespace engine
