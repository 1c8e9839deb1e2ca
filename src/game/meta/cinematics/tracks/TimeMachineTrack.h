#pragma once

#include "engine/timeline/TimelineAsset.h"
#include "game/Game.h"

namespace quillmoor {

/// Answers whether a time-machine clip should jump, for example until the player has acted.
class ITimeMachineEvaluator {
 public:
  virtual ~ITimeMachineEvaluator() = default;
  virtual bool ShouldTimeMachineJump() = 0;
};

/// A clip that marks a moment of the timeline, or jumps back or forward while its condition holds.
class TimeMachineBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(TimeMachineBehaviour, PlayableBehaviour)

 public:
  enum class TimeMachineAction { Marker = 0, JumpToTime = 1, JumpToMarker = 2 };
  enum class Condition { Always = 0, Never = 1, Evaluate = 2 };

  bool ConditionMet() const;

  TimeMachineAction action = TimeMachineAction::Marker;
  Condition condition = Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0.f;
  Ref<ITimeMachineEvaluator> evaluator;
  bool clipExecuted = false;
};

class TimeMachineClip : public PlayableAsset {
  ENGINE_TYPE(TimeMachineClip, PlayableAsset)

 public:
  TimeMachineClip();

  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;

  Shared<TimeMachineBehaviour> template_;
  TimeMachineBehaviour::TimeMachineAction action = TimeMachineBehaviour::TimeMachineAction::Marker;
  TimeMachineBehaviour::Condition condition = TimeMachineBehaviour::Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0.f;
  /// The name of the scene object that answers `ShouldTimeMachineJump`.
  std::string evaluator;
};

class TimeMachineMixerBehaviour : public PlayableBehaviour {
  ENGINE_TYPE(TimeMachineMixerBehaviour, PlayableBehaviour)

 public:
  void OnPlayableCreate(Playable& playable) override;
  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override;

  OrderedMap<std::string, double> markerClips;
  Ref<PlayableDirector> director;
};

class TimeMachineTrack : public TrackOf<TimeMachineClip> {
  ENGINE_TYPE(TimeMachineTrack, TrackAsset)

 public:
  Shared<PlayableBehaviour> CreateTrackMixer(Ref<PlayableDirector> director) override;
};

}  // namespace quillmoor
