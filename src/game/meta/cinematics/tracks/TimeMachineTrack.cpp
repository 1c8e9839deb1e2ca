#include "game/meta/cinematics/tracks/TimeMachineTrack.h"

#include "engine/reflect/Describe.h"
#include "engine/timeline/PlayableDirector.h"

namespace quillmoor {

ENGINE_DESCRIBE(TimeMachineBehaviour) {
  ENGINE_FIELDS(action, condition, markerToJumpTo, markerLabel, timeToJumpTo);
}
ENGINE_DESCRIBE(TimeMachineClip) {
  ENGINE_FIELDS(action, condition, markerToJumpTo, markerLabel, timeToJumpTo, evaluator);
}
ENGINE_DESCRIBE(TimeMachineMixerBehaviour) {}
ENGINE_DESCRIBE(TimeMachineTrack) {}

TimeMachineClip::TimeMachineClip() : template_(MakeShared<TimeMachineBehaviour>()) {}

bool TimeMachineBehaviour::ConditionMet() const {
  switch (condition) {
    case Condition::Always:
      return true;
    case Condition::Evaluate:
      return evaluator && evaluator->ShouldTimeMachineJump();
    default:
      return false;
  }
}

Shared<PlayableBehaviour> TimeMachineClip::CreatePlayable(Ref<PlayableDirector>) {
  NotBuiltYet("cinematics");
  return {};
}

const Type* TimeMachineTrack::ClipType() const { return &TimeMachineClip::StaticType(); }
Shared<PlayableBehaviour> TimeMachineTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  NotBuiltYet("cinematics");
  return {};
}
void TimeMachineMixerBehaviour::OnPlayableCreate(Playable&) {}
void TimeMachineMixerBehaviour::ProcessFrame(Playable&, const FrameData&, Ref<Object>) {}

}  // namespace quillmoor
