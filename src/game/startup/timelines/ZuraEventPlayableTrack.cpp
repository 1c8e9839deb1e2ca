/*
 * Lets a timeline send tutorial steps to analytics. The track names `ZuraEventPlayableClip` as its
 * clip type, the clip's constructor supplies a `ZuraEventPlayableBehaviour` as template, and that
 * behaviour sends its `stepData` when it is executed. The descriptions at the end make the three
 * types known to the engine's reflection.
 */
#include "engine/reflect/Describe.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/TimelineSingleFrameBehavior.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/analytics/ZuraTutorialStepData.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

/// Reports a tutorial step when the playhead enters its clip.
class ZuraEventPlayableBehaviour : public TimelineSingleFrameBehavior {
  ENGINE_TYPE(ZuraEventPlayableBehaviour, TimelineSingleFrameBehavior)

 protected:
  void ExecuteBehavior(Playable&, Ref<Object>) override {
    // Without the analytics service the step is dropped and the timeline plays on.
    if (const auto analytics = Service::Get<ZuraService>())
      analytics->SendGameTutorialEvent(stepData);
  }

 private:
  Shared<ZuraTutorialStepData> stepData;
};

/// The clip of one tutorial step.
class ZuraEventPlayableClip : public BehaviourClip {
  ENGINE_TYPE(ZuraEventPlayableClip, BehaviourClip)

 public:
  ZuraEventPlayableClip() { behaviourTemplate = MakeShared<ZuraEventPlayableBehaviour>(); }
};

/// A track of tutorial steps for analytics.
class ZuraEventPlayableTrack : public TrackAsset {
  ENGINE_TYPE(ZuraEventPlayableTrack, TrackAsset)

 public:
  const Type* ClipType() const override { return &ZuraEventPlayableClip::StaticType(); }
};

// `stepData` is not assigned anywhere in the class, so its value has to come in through this field
// description.
ENGINE_DESCRIBE(ZuraEventPlayableBehaviour) { ENGINE_FIELDS(stepData); }
ENGINE_DESCRIBE(ZuraEventPlayableClip) {}
ENGINE_DESCRIBE(ZuraEventPlayableTrack) {}

}  // namespace quillmoor
