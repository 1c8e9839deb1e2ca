#pragma once

#include "engine/timeline/PlayableDirector.h"
#include "game/common/collections/SerializableDictionaryTemplate.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class DynamicTimelineBinding;

/// Loads a director's timeline by reference, with the animation clips that it needs.
class AssetReferencePlayableDirector : public Component {
  ENGINE_TYPE(AssetReferencePlayableDirector, Component)

 public:
  /// By the track's name, "_" and the clip's name or, for a `CustomAnimationClip`, its guid.
  using TimelineToClipRequirement =
      SerializableDictionaryTemplate<std::string, AssetReferenceQuillmoor>;

  /// A second call gives the director at once, even while the first is still loading.
  Task<Ref<PlayableDirector>> SetupDirector();
  Ref<DynamicTimelineBinding> dynamicTimelineBinding() const { return _dynamicTimelineBinding; }

  bool isSetupInProgressOrComplete = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Task<> LoadClips(Shared<TimelineAsset> timeline);

  Ref<PlayableDirector> _director;
  Ref<DynamicTimelineBinding> _dynamicTimelineBinding;
  AssetReferenceTimeline _timelineAssetReference;
  TimelineToClipRequirement _animationRequeRequirements;
};

}  // namespace quillmoor
