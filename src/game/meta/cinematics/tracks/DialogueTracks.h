/*
 * Declares the timeline behaviours of a conversation, with a clip and a track type for each. A
 * clip type names the behaviour it plays and a track type names the clips it takes, so the logic
 * sits in the behaviours. The line behaviour keeps state from frame to frame, while the
 * configuration one does its work in a single ExecuteBehavior override.
 */
#pragma once

#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/TimelineSingleFrameBehavior.h"
#include "game/startup/timelines/CinematicPlayables.h"

namespace quillmoor {

class AnimatedFormattedString;
class ConversationManager;
enum class ConversationConfiguration;

/// Types one line into the speaker's bubble over the clip, lets a tap hurry it, and holds the
/// cinematic at its end until the player taps again.
class DialogueLineBehaviour : public PlayableBehaviour, public ICinematicTimelineHolder {
  ENGINE_TYPE(DialogueLineBehaviour, PlayableBehaviour)

 public:
  // Static, so listeners hear the start of any line, not of one behaviour.
  static inline Event<> OnDialogueLineBehaviourPlay;
  // Counted in frames, so the hold starts earlier when frames are long: 0.1 s before the end at 30
  // frames a second.
  static constexpr float PAUSE_FRAME_BUFFER = 3.f;
  static constexpr float DIALOGUE_DELAY = 0.5f;
  static constexpr float _numberOfSecondsToWaitUntilInputEnabled = 0.1f;

  DialogueLineBehaviour();

  void OnPlayableCreate(Playable& playable) override;
  void OnBehaviourPlay(Playable& playable, const FrameData& frame) override;
  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override;
  void OnPlayableDestroy(Playable& playable) override;
  void OnInputReceived();

  /// The line's text key.
  std::string dialogueLine;
  // When false the line does not hold by itself at the end; a tap during typing still calls
  // CompleteDialogueLine.
  bool pauseOnEnd = true;

 private:
  bool _defaultsSet = false;
  Ref<ConversationManager> _conversationManager;
  float _inverseDuration = 0.f;
  std::shared_ptr<AnimatedFormattedString> _animatedString;
  Ref<Playable> _playable;
  // Kept from ProcessFrame because the input handler receives no FrameData.
  float _lastDeltaTime = 0.f;
  bool _isPaused = false;
  bool _inputListening = false;
  // Once true, taps are ignored and ProcessFrame no longer unlocks the next button.
  bool _completed = false;
};

class DialogueLineClip : public CinematicPlayableClip<DialogueLineBehaviour> {
  ENGINE_TYPE(DialogueLineClip, BehaviourClip)

 public:
  // Leaves 0.8 - 0.5 = 0.3 s for typing.
  static constexpr double DEFAULT_DIALOGUE_DURATION = 0.8;
  double DefaultDuration() const override { return DEFAULT_DIALOGUE_DURATION; }
};

class DialogueLineTrack : public TrackOf<DialogueLineClip, CinematicPlayableTrack> {
  ENGINE_TYPE(DialogueLineTrack, CinematicPlayableTrack)
};

/// Switches the conversation stage between its dialogue and letter looks.
class DialogueConfigurationBehaviour : public TimelineSingleFrameBehavior,
                                       public ICinematicTimelineHolder {
  ENGINE_TYPE(DialogueConfigurationBehaviour, PlayableBehaviour)

 public:
  ConversationConfiguration targetConfiguration{};

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;
};

class DialogueConfigurationClip : public CinematicPlayableClip<DialogueConfigurationBehaviour> {
  ENGINE_TYPE(DialogueConfigurationClip, BehaviourClip)
};

class DialogueConfigurationTrack
    : public TrackOf<DialogueConfigurationClip, CinematicPlayableTrack> {
  ENGINE_TYPE(DialogueConfigurationTrack, CinematicPlayableTrack)
};

}  // namespace quillmoor
