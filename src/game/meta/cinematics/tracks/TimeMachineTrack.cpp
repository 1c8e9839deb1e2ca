/*
 * Moves a timeline's playhead to a time or to a labelled marker when a clip's condition holds. The
 * track builds the mixer with a table from label to start time, and each clip creates a behaviour
 * with its own copy of the settings. On each frame the mixer looks through the weighted inputs and
 * makes at most one jump.
 */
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
    // Conditions other than the two above do not jump.
    default:
      return false;
  }
}

Shared<PlayableBehaviour> TimeMachineClip::CreatePlayable(Ref<PlayableDirector> director) {
  // A clone gives each playable its own clipExecuted, so one run does not mark the clip as spent
  // for another.
  const auto behaviour = Clone(template_);
  behaviour->action = action;
  behaviour->condition = condition;
  behaviour->markerToJumpTo = markerToJumpTo;
  behaviour->markerLabel = markerLabel;
  behaviour->timeToJumpTo = timeToJumpTo;
  const Ref<SceneObject> object =
      director && !evaluator.empty() ? director->GetReferenceValue(evaluator) : nullptr;
  // Without an object or its evaluator this is null, and an Evaluate condition then counts as not
  // met.
  behaviour->evaluator = object ? object->GetComponent<ITimeMachineEvaluator>() : nullptr;
  return behaviour;
}

Shared<PlayableBehaviour> TimeMachineTrack::CreateTrackMixer(Ref<PlayableDirector>) {
  const auto mixer = MakeShared<TimeMachineMixerBehaviour>();
  for (TimelineClip& clip : clips) {
    const auto machine = clip.asset.As<TimeMachineClip>();
    if (!machine) continue;
    switch (machine->action) {
      case TimeMachineBehaviour::TimeMachineAction::Marker:
        clip.displayName = "● " + machine->markerLabel;
        // The first clip in the list wins: with "loop" at 4 s and again at 9 s, jumps go to 4 s.
        if (!mixer->markerClips.contains(machine->markerLabel))
          mixer->markerClips[machine->markerLabel] = clip.start;
        break;
      case TimeMachineBehaviour::TimeMachineAction::JumpToTime:
        clip.displayName = "↩ " + fmt::format("{}", machine->timeToJumpTo);
        break;
      case TimeMachineBehaviour::TimeMachineAction::JumpToMarker:
        clip.displayName = "↩︎  " + machine->markerToJumpTo;
        break;
    }
  }
  return mixer;
}

void TimeMachineMixerBehaviour::OnPlayableCreate(Playable& playable) {
  director = playable.director;
}

void TimeMachineMixerBehaviour::ProcessFrame(Playable& playable, const FrameData&, Ref<Object>) {
  for (const Shared<Playable>& input : playable.inputs) {
    if (input->weight <= 0.f) continue;
    const auto behaviour = input->behaviour.As<TimeMachineBehaviour>();
    if (!behaviour || behaviour->clipExecuted ||
        behaviour->action == TimeMachineBehaviour::TimeMachineAction::Marker)
      continue;
    if (!behaviour->ConditionMet()) {
      // A condition is given up the first time it fails, while a jump leaves the clip unmarked.
      // With a marker at 4 s and a jump clip at 10 s, the timeline loops while the evaluator
      // agrees, and once it refuses, runs on past the clip.
      behaviour->clipExecuted = true;
      continue;
    }
    if (!director) continue;
    if (behaviour->action == TimeMachineBehaviour::TimeMachineAction::JumpToTime) {
      director->SetTime(behaviour->timeToJumpTo);
    } else {
      const auto marker = markerClips.find(behaviour->markerToJumpTo);
      // A jump to a label that no marker clip defines is passed over for good.
      if (marker == markerClips.end()) {
        Log::ErrorOnce("A time machine jumps to the unknown marker \"" + behaviour->markerToJumpTo +
                       "\"");
        behaviour->clipExecuted = true;
        continue;
      }
      director->SetTime(marker->second);
    }
    // Stops at the first jump, so a second active clip cannot move the time again in the same
    // frame.
    return;
  }
}

}  // namespace quillmoor
