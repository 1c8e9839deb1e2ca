/*
 * Declares the stage that the two sides report to: ConversationManager derives from
 * IStageProvider, so a ConversationStageSideController reaches it through that interface. When a
 * side swaps its character it calls back in a fixed order: ReturnCharacterToBackstage for the old
 * one, then GetCharacterDataFor, GetCharacterFromData and StageSideCharacterSet for the new one.
 * These calls arrive while the side is part-way through its own change, so an override that reads
 * the side back can see a half-made state.
 */
#pragma once

#include "game/meta/cinematics/conversation/ConversationStageSideController.h"
#include "game/startup/assets/AssetReferences.h"

namespace quillmoor {

class ConversationBubble;
class ConversationDynamicConfigurator;
class ConversationTaskManager;
class MetaGameConversationAspectRatioCamera;
class TimelineTracker;

/// The conversation stage of a cinematic: two sides with their characters and bubbles, the
/// backstage, the task list and the examined object. It forwards the player's taps and plays the
/// stage's exit when the cinematic is skipped.
class ConversationManager : public Component, public IStageProvider {
  ENGINE_TYPE(ConversationManager, Component)

 public:
  static constexpr std::string_view CHARACTER_LEFT_OUT = "Conversation_LeftCharacterOut";
  static constexpr std::string_view CHARACTER_RIGHT_OUT = "Conversation_RightCharacterOut";
  static constexpr std::string_view BUBBLE_LEFT_OUT = "LeftBoxOut";
  static constexpr std::string_view BUBBLE_RIGHT_OUT = "RightBoxOut";
  static constexpr std::string_view TASKS_OUTRO = "NewTaskOut";
  static constexpr std::string_view EXAMINE_OUTRO = "ObjectExamineOut";

  Event<> OnInputReceived;

  void Init(Ref<Cinematic> cinematic);
  void AddCharacter(Shared<ConversationCharacterData> data, Ref<ConversationCharacter> character);
  void ClearCharacters();
  Ref<ConversationStageSideController> GetStageForSide(Side side) const;
  Ref<ConversationStageSideController> GetSpeakingStage() const;
  void SetCurrentSpeakerDialogue(std::string_view text);
  void CompleteDialogueLine();
  void DetectedInput();
  void OnSkipButtonOnConversationPressed();
  void SkipCurrentPlayableClip();
  Task<> ExecuteExitAnimation();

  void OnTextCompleted() override;
  Shared<ConversationCharacterData> GetCharacterDataFor(std::string_view name) override;
  // The side passes on whatever GetCharacterDataFor returned without testing it, so data can be
  // null here. An empty result is accepted too.
  Ref<ConversationCharacter> GetCharacterFromData(Ref<ConversationStageSideController> requester,
                                                  Shared<ConversationCharacterData> data) override;
  // Called before the side clears its own character and data, so both can still be read from the
  // requester.
  void ReturnCharacterToBackstage(Ref<ConversationStageSideController> requester,
                                  Shared<ConversationCharacterData> data) override;
  void StageSideCharacterSet(Side side, Shared<ConversationCharacterData> data) override;
  // Called by SetAsSpeaker while the new speaker's isSpeaking is still false; only after it
  // returns does that side raise the flag.
  void ResetSpeakers() override;

  Ref<TimelineTracker> GetTimelineTracker() const { return _timelineTracker; }
  Ref<ConversationTaskManager> nextTaskManager() const { return _nextTaskManager; }
  Ref<ConversationDynamicConfigurator> conversationDynamicConfigurator() const {
    return _conversationDynamicConfigurator;
  }
  // The getter shares its name with its return type. Inside the class the plain name then means
  // the method, which is why the field below spells the type with quillmoor:: in front.
  Ref<ConversationExamineController> ConversationExamineController() const {
    return conversationExamineController;
  }
  Ref<Cinematic> cinematic() const { return _cinematic; }

  Ref<quillmoor::ConversationExamineController> conversationExamineController;
  bool runningExitAnimation = false;

 private:
  struct PartPose {
    Ref<Transform> part;
    Vec3 position{};
    Vec3 scale{1.f};
    float alpha = 1.f;
  };

  void KeepPartPoses();
  void RestorePartPoses();

  struct GeneratedCharacter {
    Ref<ConversationCharacter> character;
    Ref<ConversationStageSideController> owner;
  };

  std::vector<Ref<ConversationStageSideController>> _conversationStageSides;
  Ref<TimelineTracker> _timelineTracker;
  Ref<ConversationTaskManager> _nextTaskManager;
  Ref<Transform> _inactiveCharactersContainer;
  Ref<MetaGameConversationAspectRatioCamera> _metaGameConversationAspectRatioCamera;
  Ref<ConversationBubble> _leftConversationBubble, _rightConversationBubble;
  AssetReferenceTimeline _skipTimeline;
  Ref<ConversationDynamicConfigurator> _conversationDynamicConfigurator;
  Ref<Cinematic> _cinematic;
  OrderedMap<Shared<ConversationCharacterData>, GeneratedCharacter> _generatedCharacters;
  std::vector<PartPose> _partPoses;
};

}  // namespace quillmoor
