/*
 * Runs the conversation stage for one cinematic at a time: it lends characters to the stage sides,
 * holds playback between lines and plays the exit. Init binds the cinematic and must come first,
 * since pausing, skipping and the exit have no effect without one. AddCharacter fills a pool keyed
 * by character data, from which sides borrow with GetCharacterFromData and to which they return
 * with ReturnCharacterToBackstage. CompleteDialogueLine pauses the cinematic and OnTextCompleted
 * resumes it. ExecuteExitAnimation saves the poses of the timeline parts, and the next Init
 * restores them.
 */
#include "game/meta/cinematics/conversation/ConversationManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/TimelineTracker.h"
#include "game/meta/cinematics/conversation/ConversationBubble.h"
#include "game/meta/cinematics/conversation/ConversationDynamicConfigurator.h"
#include "game/meta/cinematics/conversation/ConversationTaskManager.h"
#include "game/meta/cinematics/conversation/MetaGameConversationAspectRatioCamera.h"
#include "game/meta/cinematics/skip/SkipCinematicManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationManager) {
  ENGINE_FIELDS(_conversationStageSides, _timelineTracker, _nextTaskManager,
                _inactiveCharactersContainer, _leftConversationBubble, _rightConversationBubble,
                _skipTimeline, _conversationDynamicConfigurator, conversationExamineController);
  ENGINE_METHODS(DetectedInput, OnSkipButtonOnConversationPressed);
}

void ConversationManager::Init(Ref<Cinematic> cinematic) {
  _cinematic = cinematic;
  if (!_metaGameConversationAspectRatioCamera)
    _metaGameConversationAspectRatioCamera =
        GetComponentInChildren<MetaGameConversationAspectRatioCamera>(Inactive::Include);
  // Done before the sides are initialized, so that they start from the original poses and not from
  // where the last exit left the parts.
  RestorePartPoses();
  ResetSpeakers();
  for (const auto& side : _conversationStageSides) {
    if (side) side->Initialize(Ref<IStageProvider>(this));
  }
}

void ConversationManager::AddCharacter(Shared<ConversationCharacterData> data,
                                       Ref<ConversationCharacter> character) {
  if (!data || !character) return;
  // Kept in place relative to the backstage, not to where it was made: a side takes it with its
  // local position, which must put it on the side's anchor.
  character->transform->SetParent(_inactiveCharactersContainer, false);
  // The character starts without an owner; adding the same data again replaces both the character
  // and its owner.
  _generatedCharacters[data] = {character, nullptr};
}

void ConversationManager::ClearCharacters() {
  // The sides are reset while the pool still has its entries, because ReturnCharacterToBackstage
  // does nothing for data it cannot find.
  for (const auto& side : _conversationStageSides) {
    if (side && side->characterData) side->ResetCharacterInStage();
  }
  _generatedCharacters.clear();
}

Ref<ConversationStageSideController> ConversationManager::GetStageForSide(Side side) const {
  for (const auto& stage : _conversationStageSides) {
    if (stage && stage->side() == side) return stage;
  }
  return {};
}

// If several sides are marked as speaking, the first in the list is taken.
Ref<ConversationStageSideController> ConversationManager::GetSpeakingStage() const {
  for (const auto& stage : _conversationStageSides) {
    if (stage && stage->isSpeaking) return stage;
  }
  return {};
}

void ConversationManager::SetCurrentSpeakerDialogue(std::string_view text) {
  if (const auto speaking = GetSpeakingStage()) speaking->SetDialogueString(text);
}

void ConversationManager::CompleteDialogueLine() {
  // A second call during the pause stops here, so a line is counted once in linesCompleted.
  if (!_cinematic || _cinematic->IsPaused()) return;
  ++_cinematic->linesCompleted;
  _cinematic->Pause();
}

void ConversationManager::OnTextCompleted() {
  if (_cinematic && _cinematic->IsPaused()) _cinematic->Resume();
}

// Input is dropped during the exit and while the cinematic is being skipped, so listeners of
// OnInputReceived do not advance a dialogue that is already ending.
void ConversationManager::DetectedInput() {
  if (runningExitAnimation) return;
  if (_cinematic && _cinematic->skipCinematicManager() &&
      _cinematic->skipCinematicManager()->isSkipping)
    return;
  OnInputReceived();
}

void ConversationManager::OnSkipButtonOnConversationPressed() {
  if (_cinematic) _cinematic->Skip();
}

void ConversationManager::SkipCurrentPlayableClip() {
  if (_cinematic && _cinematic->skipCinematicManager())
    _cinematic->skipCinematicManager()->SkipCurrentPlayableClip();
}

// Matches the asset name, not developmentId or the localized name.
Shared<ConversationCharacterData> ConversationManager::GetCharacterDataFor(std::string_view name) {
  if (name.empty()) return {};
  for (const auto& [data, entry] : _generatedCharacters) {
    if (data->name == name) return data;
  }
  return {};
}

Ref<ConversationCharacter> ConversationManager::GetCharacterFromData(
    Ref<ConversationStageSideController> requester, Shared<ConversationCharacterData> data) {
  if (!data) return {};
  const auto found = _generatedCharacters.find(data);
  if (found == _generatedCharacters.end()) return {};
  // The latest requester becomes the owner even if another side still holds the character. If Left
  // holds it and Right asks for it, a later return by Left fails the owner check and cannot pull
  // the character away from Right.
  found->second.owner = requester;
  return found->second.character;
}

void ConversationManager::ReturnCharacterToBackstage(Ref<ConversationStageSideController> requester,
                                                     Shared<ConversationCharacterData> data) {
  const auto found = data ? _generatedCharacters.find(data) : _generatedCharacters.end();
  if (found == _generatedCharacters.end() || found->second.owner != requester) return;
  if (found->second.character)
    found->second.character->transform->SetParent(_inactiveCharactersContainer, false);
  found->second.owner = nullptr;
}

// Null data still reaches the camera, but the nameplate keeps its last sprite.
void ConversationManager::StageSideCharacterSet(Side side, Shared<ConversationCharacterData> data) {
  if (_metaGameConversationAspectRatioCamera)
    _metaGameConversationAspectRatioCamera->SetCharacter(side, data);
  const Ref<ConversationBubble> bubble = side == Side::Left    ? _leftConversationBubble
                                         : side == Side::Right ? _rightConversationBubble
                                                               : Ref<ConversationBubble>();
  if (bubble && data) bubble->SetNameplateBackgroundSprite(data->nameplateBackgroundSprite);
}

void ConversationManager::ResetSpeakers() {
  for (const auto& side : _conversationStageSides) {
    if (side) side->ResetSpeaking();
  }
}

// The exit leaves the parts it moved out of sight; the next cinematic brings them back.
void ConversationManager::KeepPartPoses() {
  _partPoses.clear();
  if (!_timelineTracker) return;
  for (const auto& link : _timelineTracker->TraverseLinks()) {
    const Ref<Transform> part = link.timelineDirector->transform;
    const auto group = part->GetComponent<CanvasGroup>();
    // A part without a canvas group records alpha 1, which RestorePartPoses then does not apply.
    _partPoses.push_back(
        {part, part->LocalPosition(), part->LocalScale(), group ? group->alpha : 1.f});
  }
}

void ConversationManager::RestorePartPoses() {
  for (const PartPose& pose : _partPoses) {
    if (!pose.part) continue;
    pose.part->SetLocalPosition(pose.position);
    pose.part->SetLocalScale(pose.scale);
    if (const auto group = pose.part->GetComponent<CanvasGroup>()) group->alpha = pose.alpha;
  }
  // Cleared so that poses are restored once; another Init with no exit in between leaves the parts
  // alone.
  _partPoses.clear();
}

// Finishes without playing anything when no exit timeline is set or there is no director, and
// throws when a set timeline does not load. Otherwise it completes once the director has stopped.
Task<> ConversationManager::ExecuteExitAnimation() {
  if (!_skipTimeline) co_return;
  const Shared<TimelineAsset> exit = co_await _skipTimeline.LoadAssetAsync().AsTask();
  if (!exit) throw std::runtime_error("The conversation's exit timeline did not load");
  const Ref<PlayableDirector> director = _cinematic ? _cinematic->director : nullptr;
  if (!director) co_return;
  director->SetTimeline(exit);
  const auto left = GetStageForSide(Side::Left), right = GetStageForSide(Side::Right);
  // An entry left empty, rather than removed, keeps the part from being found by its name.
  const auto leaveOut = [&](std::string_view part) {
    director->SetReferenceValue(
        _timelineTracker ? _timelineTracker->GetPropertyName(part) : std::string(part), nullptr);
  };
  // Taken before the exit timeline is evaluated, while the parts still stand where the next
  // cinematic needs them.
  KeepPartPoses();
  if (!left || !left->character) leaveOut(CHARACTER_LEFT_OUT);
  if (!right || !right->character) leaveOut(CHARACTER_RIGHT_OUT);
  // Only the silent side's bubble is left out: with Left speaking, the right bubble gets no exit
  // and the left one does. With nobody speaking, both entries stay.
  if (left && left->isSpeaking) {
    leaveOut(BUBBLE_RIGHT_OUT);
  } else if (right && right->isSpeaking) {
    leaveOut(BUBBLE_LEFT_OUT);
  }
  if (!_nextTaskManager || !_nextTaskManager->isDisplayingNextTask()) leaveOut(TASKS_OUTRO);
  if (!conversationExamineController || !conversationExamineController->hasActiveObject())
    leaveOut(EXAMINE_OUTRO);

  TaskSource<> stopped;
  // Subscribed before Play, so that even an exit that stops at once completes the wait.
  const auto handler =
      director->stopped.AddOwnerless([stopped](Ref<PlayableDirector>) { stopped.SetResult(); });
  // Rebuilt after the references are emptied, so that the graph takes the omissions into account;
  // evaluating at time 0 then puts the parts in their first exit pose before playback.
  director->RebuildGraph();
  director->SetTime(0);
  director->Evaluate();
  // A line that waits for a tap holds the director still; the exit plays at its own pace.
  director->speed = 1.f;
  director->Play();
  co_await stopped.AsTask();
  director->stopped.Remove(handler);
  director->Stop();
  // Released last, because the director plays from this asset until it has stopped.
  _skipTimeline.ReleaseAsset();
}

}  // namespace quillmoor
