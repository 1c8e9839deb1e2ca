#pragma once

#include "game/meta/cinematics/ICinematicExecutable.h"
#include "game/meta/cinematics/TimelineSingleFrameBehavior.h"
#include "game/meta/cinematics/conversation/ConversationCharacter.h"
#include "game/meta/cinematics/skip/SkipContracts.h"
#include "game/startup/timelines/CinematicPlayables.h"

namespace quillmoor {

class ConversationManager;
class ConversationStageSideController;
class Window;
struct MetaEvent;

/// Puts characters on the sides of the stage, makes a side speak and plays emotes.
class ConversationExecutableBehaviour : public TimelineSingleFrameBehavior,
                                        public ICinematicTimelineHolder {
  ENGINE_TYPE(ConversationExecutableBehaviour, PlayableBehaviour)

 public:
  enum class AvailableActions {
    Nothing = 0,
    SetCharacterInStage = 1,
    SetAsSpeaker = 2,
    PlayEmote = 4
  };

  struct StageConfiguration {
    ENGINE_STRUCT(StageConfiguration)
    void AddActionToProcess(AvailableActions action) { actionsMask |= int(action); }
    void RemoveActionToProcess(AvailableActions action) { actionsMask ^= int(action); }
    void ExecuteActionsFor(Ref<ConversationStageSideController> stageSide) const;

    Side side = Side::None;
    std::string characterDataName;
    ConversationCharacter::EmoteType emoteToPlay = ConversationCharacter::EmoteType::Nothing;
    int actionsMask = 0;
  };

  StageConfiguration& GetConfigurationFor(Side side);

  std::vector<StageConfiguration> _activeConfigurations;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;
};

class ConversationExecutableClip : public CinematicPlayableClip<ConversationExecutableBehaviour> {
  ENGINE_TYPE(ConversationExecutableClip, BehaviourClip)
};

class ConversationExecutableTrack
    : public TrackOf<ConversationExecutableClip, CinematicPlayableTrack> {
  ENGINE_TYPE(ConversationExecutableTrack, CinematicPlayableTrack)
};

/// Pauses the cinematic and opens the decoration choice window; the pick resumes it, a cancel
/// cancels it. On a skip it still asks for the pick.
class DecoChoiceBehaviour : public TimelineSingleFrameBehavior,
                            public ICinematicTimelineHolder,
                            public ISkipClipBehaviour,
                            public ICinematicExecutableBehavior {
  ENGINE_TYPE(DecoChoiceBehaviour, PlayableBehaviour)

 public:
  static constexpr std::string_view DECO_WINDOW_ID = "MetaGameDecoChoice";

  void Accept(Shared<DecoChoice> newChoice, Shared<DecoChoice> previousChoice);
  void Cancel();
  void OnWindowPreShow(Ref<Window> window, bool forward);
  const Shared<DecoQuestion>& decoQuestion() const { return _decoQuestion; }

  bool NeedsToExecute() override { return true; }
  bool HasExecuted() override { return _hasExecuted; }
  Task<> Execute() override;
  Task<> ImmediateExecute() override;

  Shared<DecoQuestion> _decoQuestion;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;

 private:
  void ActionToExecute(Action<Shared<DecoChoice>, Shared<DecoChoice>> accept, Action<> cancel);
  void SendBlackboardEvent(std::string_view eventName);
  Task<> OpenDecoWindow(Action<Shared<DecoChoice>, Shared<DecoChoice>> accept, Action<> cancel);

  Ref<ConversationManager> _conversationManager;
  bool _hasExecuted = false;
};

class DecoChoiceClip : public ExecutableClip<CinematicPlayableClip<DecoChoiceBehaviour>> {
  ENGINE_TYPE(DecoChoiceClip, BehaviourClip)

 public:
  double DefaultDuration() const override { return 0.1; }
};

class DecoChoiceTrack : public TrackOf<DecoChoiceClip, CinematicPlayableTrack>,
                        public ISkipNotAllowed {
  ENGINE_TYPE(DecoChoiceTrack, CinematicPlayableTrack)
};

/// Sends story events to the chapter's blackboard.
class ExecuteBlackboardEventBehaviour : public TimelineSingleFrameBehavior,
                                        public ISkipClipBehaviour,
                                        public ICinematicExecutableBehavior {
  ENGINE_TYPE(ExecuteBlackboardEventBehaviour, PlayableBehaviour)

 public:
  ExecuteBlackboardEventBehaviour();
  ~ExecuteBlackboardEventBehaviour() override;

  void AddEventToSend(const MetaEvent& event);
  void SendEventsToBlackboard();
  const std::vector<MetaEvent>& eventsToSend() const;
  /// The story blackboard of the chapter on screen, or none.
  static Shared<MetaBlackboard> ChapterBlackboard();

  bool NeedsToExecute() override;
  bool HasExecuted() override { return _executionCompleted; }
  Task<> Execute() override { return ImmediateExecute(); }
  Task<> ImmediateExecute() override;

  std::vector<MetaEvent> _eventsToSend;
  bool record = true;
  bool allowRepeats = false;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;

  bool _executionCompleted = false;
};

class ExecuteBlackboardEventClip
    : public ExecutableClip<PlayingBehaviourClip<ExecuteBlackboardEventBehaviour>> {
  ENGINE_TYPE(ExecuteBlackboardEventClip, BehaviourClip)
};

class ExecuteBlackboardEventTrack : public TrackOf<ExecuteBlackboardEventClip>,
                                    public ISkipNotAllowed {
  ENGINE_TYPE(ExecuteBlackboardEventTrack, TrackAsset)
};

/// Travels to another location of the chapter behind a screen transition, then sends its events.
class LocationLoaderBehaviour : public ExecuteBlackboardEventBehaviour,
                                public ICinematicTimelineHolder {
  ENGINE_TYPE(LocationLoaderBehaviour, ExecuteBlackboardEventBehaviour)

 public:
  enum class TransitionStatus { NotStarted, InProgress, Completed };

  static constexpr std::string_view CHAPTER_STARTING_LOCATION = "ChapterStartLocation";
  static constexpr std::string_view DEFAULT_TRANSITION = "MetaGameTravelScreenTransition";

  bool NeedsToExecute() override { return true; }
  bool HasExecuted() override {
    return _executionCompleted && _transitionState == TransitionStatus::Completed;
  }
  Task<> ImmediateExecute() override { return TransitionToTargetLocation(); }
  Task<> TransitionToTargetLocation();

  std::string targetLocationDataUid;
  std::string transitionScreenId;
  std::string transitionMessage;

 protected:
  void ExecuteBehavior(Playable& playable, Ref<Object> binding) override;

 private:
  Task<> TransitionToTargetFromCinematic();

  TransitionStatus _transitionState = TransitionStatus::NotStarted;
};

class LocationLoaderClip : public ExecutableClip<CinematicPlayableClip<LocationLoaderBehaviour>> {
  ENGINE_TYPE(LocationLoaderClip, BehaviourClip)
};

class LocationLoaderTrack : public TrackOf<LocationLoaderClip, CinematicPlayableTrack>,
                            public ISkipNotAllowed {
  ENGINE_TYPE(LocationLoaderTrack, CinematicPlayableTrack)
};

}  // namespace quillmoor
