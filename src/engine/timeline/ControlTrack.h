#pragma once

#include "engine/timeline/ExposedReference.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

/// Runs another object for the clip's length: activates it, plays its particles, and drives its
/// director by the clip's time.
class ControlPlayableAsset : public PlayableAsset {
  ENGINE_TYPE(ControlPlayableAsset, PlayableAsset)

 public:
  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;
  double DefaultDuration() const override { return 1.0; }

  ExposedReference source;
  bool activate = true;  ///< Active during the clip, inactive before and after.
};

class ControlTrack : public TrackOf<ControlPlayableAsset> {
  ENGINE_TYPE(ControlTrack, TrackAsset)
};

}  // namespace engine
