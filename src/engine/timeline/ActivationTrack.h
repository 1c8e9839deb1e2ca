#pragma once

#include "engine/timeline/TimelineAsset.h"

namespace engine {

/// Keeps the bound object active during its clips and inactive between them.
class ActivationTrack : public TrackOf<PlayableAsset> {
  ENGINE_TYPE(ActivationTrack, TrackAsset)

 public:
  enum class PostPlaybackState { LeaveAsIs, Active, Inactive, Revert };

  Shared<PlayableBehaviour> CreateTrackMixer(Ref<PlayableDirector> director) override;
  const Type* BindingType() const override;

  PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;
};

}  // namespace engine
