/*
 * Types a spoken line from its clip's clock, and separately switches the conversation's
 * configuration. The localized text is set when the playable is created; ProcessFrame then sends a
 * growing part of it to the ConversationManager, subscribes to input and holds near the clip's
 * end. Input that comes before the text is whole fills it in and moves the clip close to its end,
 * and the next input completes the line. _isPaused and _completed carry that progress between the
 * frames and the input handler.
 */
#include "game/meta/cinematics/tracks/DialogueTracks.h"

#include "engine/reflect/Describe.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationDynamicConfigurator.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/world/presentation/AnimatedFormattedString.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(DialogueLineBehaviour) { ENGINE_FIELDS(dialogueLine, pauseOnEnd); }
ENGINE_DESCRIBE(DialogueLineClip) {}
ENGINE_DESCRIBE(DialogueLineTrack) {}
ENGINE_DESCRIBE(DialogueConfigurationBehaviour) { ENGINE_FIELDS(targetConfiguration); }
ENGINE_DESCRIBE(DialogueConfigurationClip) {}
ENGINE_DESCRIBE(DialogueConfigurationTrack) {}

DialogueLineBehaviour::DialogueLineBehaviour()
    : _animatedString(std::make_shared<AnimatedFormattedString>()) {}

void DialogueLineBehaviour::OnPlayableCreate(Playable& playable) {
  _playable = Ref<Playable>(&playable);
  _animatedString->SetString(Localized(dialogueLine));
}

void DialogueLineBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
  OnDialogueLineBehaviourPlay();
}

void DialogueLineBehaviour::ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object>) {
  if (!cinematic) return;
  _playable = Ref<Playable>(&playable);
  _lastDeltaTime = frame.deltaTime;
  const auto duration = float(playable.duration);
  const auto time = float(playable.time);
  if (!_defaultsSet) {
    _conversationManager = cinematic->conversationManager();
    // Typing ends DIALOGUE_DELAY before the clip does, so the clip must be longer than that. A 2.5
    // s clip gives 1 / (2.5 - 0.5) = 0.5: half the text shows at 1 s and all of it at 2 s.
    _inverseDuration = 1.f / (duration - DIALOGUE_DELAY);
    _defaultsSet = true;
  }
  if (!_conversationManager) return;

  const float fraction = std::clamp(time * _inverseDuration, 0.f, 1.f);
  const std::string partial = _animatedString->GetPartialStringWithFormat(fraction);
  if (!partial.empty() && !_isPaused) _conversationManager->SetCurrentSpeakerDialogue(partial);
  // A line completed by a tap plays on for its last frames; showing the indicator again then
  // would leave it up while the next line types.
  if (fraction >= 1.f && !_completed) {
    if (const auto speaking = _conversationManager->GetSpeakingStage())
      speaking->UnlockNextButton();
  }
  // _inputListening keeps later frames from adding the handler again.
  if (time >= _numberOfSecondsToWaitUntilInputEnabled && !_inputListening) {
    _conversationManager->OnInputReceived.Add(this, &DialogueLineBehaviour::OnInputReceived);
    _inputListening = true;
  }
  // With frames of 0.02 s the hold begins 0.06 s before the end. _isPaused keeps
  // CompleteDialogueLine from being called again, also when a tap has already called it.
  if (!_isPaused && fraction >= 1.f && pauseOnEnd &&
      time >= duration - PAUSE_FRAME_BUFFER * frame.deltaTime && !_completed) {
    _isPaused = true;
    _conversationManager->CompleteDialogueLine();
  }
}

void DialogueLineBehaviour::OnInputReceived() {
  if (_completed || !_conversationManager || !_playable) return;
  const float progress = _inverseDuration * float(_playable->time);
  if (progress < 1.f && !_isPaused) {
    _isPaused = true;
    _conversationManager->CompleteDialogueLine();
    const std::string whole = _animatedString->GetPartialStringWithFormat(1.f);
    if (!whole.empty()) {
      _conversationManager->SetCurrentSpeakerDialogue(whole);
      if (const auto speaking = _conversationManager->GetSpeakingStage())
        speaking->UnlockNextButton();
    }
    _conversationManager->SkipCurrentPlayableClip();
    // Past the typing but still inside the clip: 2.5 s with a 0.02 s frame gives 2.48 s. The next
    // tap then finds progress above 1 and completes the line.
    _playable->time = _playable->duration - _lastDeltaTime;
    return;
  }
  // Set, and the handler removed, before the bubble is told, so a further tap cannot complete the
  // same line twice.
  _completed = true;
  _conversationManager->OnInputReceived.Remove(this, &DialogueLineBehaviour::OnInputReceived);
  _inputListening = false;
  // With nobody speaking there is no bubble to close, but the cinematic must still go on.
  if (const auto speaking = _conversationManager->GetSpeakingStage()) {
    speaking->HandleTextBubbleCompleted();
  } else {
    _conversationManager->OnTextCompleted();
  }
}

void DialogueLineBehaviour::OnPlayableDestroy(Playable&) {
  _defaultsSet = false;
  _completed = true;
  _playable = nullptr;
  // No manager means that no frame got as far as showing text or subscribing, so there is nothing
  // to undo.
  if (!_conversationManager) return;
  _conversationManager->OnInputReceived.Remove(this, &DialogueLineBehaviour::OnInputReceived);
  _inputListening = false;
  _conversationManager->SetCurrentSpeakerDialogue("");
  _conversationManager = nullptr;
}

void DialogueConfigurationBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  if (!cinematic || !cinematic->conversationManager()) return;
  if (const auto configurator = cinematic->conversationManager()->conversationDynamicConfigurator())
    configurator->UseConfiguration(targetConfiguration, false);
}

}  // namespace quillmoor
