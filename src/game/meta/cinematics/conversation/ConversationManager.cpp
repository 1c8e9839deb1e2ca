#include "game/meta/cinematics/conversation/ConversationManager.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/TimelineTracker.h"
#include "game/meta/cinematics/conversation/ConversationBubble.h"
#include "game/meta/cinematics/conversation/ConversationDynamicConfigurator.h"
#include "game/meta/cinematics/conversation/ConversationTaskManager.h"
#include "game/meta/world/characters/ModelLoader.h"
#include "game/startup/components/RenderersProvider.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationCharacterData) {
  ENGINE_FIELDS(developmentId, nameLocalizationKey, model, yOffset, nameplateBackgroundSprite,
                gender);
}
ENGINE_DESCRIBE(ConversationCharacter) {
  ENGINE_FIELDS(_conversationCharacterScrimAnimation, _modelLoader, _animator);
}
ENGINE_DESCRIBE(ConversationBubble) {
  ENGINE_FIELDS(background, nameplate, characterName, dialogueText, nextButton,
                _nameplateBackgroundImage, _conversationAudioTextOne, _conversationAudioTextTwo,
                _conversationSFXLimit);
}
ENGINE_DESCRIBE(ConversationStageSideController) {
  ENGINE_FIELDS(_characterAnchor, _conversationBubble, _side);
}
ENGINE_DESCRIBE(ConversationExamineController) {
  ENGINE_FIELDS(_inactiveObjectAnchor, _examineObjectAnchor, _renderersProvider);
}
ENGINE_DESCRIBE(ConversationManager) {
  ENGINE_FIELDS(_conversationStageSides, _timelineTracker, _nextTaskManager,
                _inactiveCharactersContainer, _leftConversationBubble, _rightConversationBubble,
                _skipTimeline, _conversationDynamicConfigurator, conversationExamineController);
  ENGINE_METHODS(DetectedInput, OnSkipButtonOnConversationPressed);
}

// Characters.
Task<> ConversationCharacter::Initialize() {
  NotBuiltYet("cinematics");
  co_return;
}
void ConversationCharacter::Awake() {}
void ConversationCharacter::DoEmote(EmoteType) { NotBuiltYet("cinematics"); }
ConversationCharacter::EmoteType ConversationCharacter::activeEmote() const {
  return EmoteType::Nothing;
}
void ConversationCharacter::SetAsCurrentSpeaker() { NotBuiltYet("cinematics"); }
void ConversationCharacter::SetAsCurrentListener() { NotBuiltYet("cinematics"); }
void ConversationCharacter::SetCharacterSideOfStage(Side) { NotBuiltYet("cinematics"); }

// Bubbles.
void ConversationBubble::Awake() {}
void ConversationBubble::Init(std::string_view, std::string_view) { NotBuiltYet("cinematics"); }
void ConversationBubble::EnableText(bool) { NotBuiltYet("cinematics"); }
void ConversationBubble::SetText(std::string_view) { NotBuiltYet("cinematics"); }
void ConversationBubble::SetNameplateBackgroundSprite(Shared<Sprite>) { NotBuiltYet("cinematics"); }
void ConversationBubble::ShowNextButton() { NotBuiltYet("cinematics"); }
void ConversationBubble::CompleteConversation() { NotBuiltYet("cinematics"); }
void ConversationBubble::PlayConversationTextAudio(std::string_view) {}

// Sides.
void ConversationStageSideController::Initialize(Ref<IStageProvider> provider) {
  _stageProvider = provider;
  isSpeaking = false;
}
void ConversationStageSideController::SetCharacterInStage(std::string_view) {
  NotBuiltYet("cinematics");
}
void ConversationStageSideController::ResetCharacterInStage() { NotBuiltYet("cinematics"); }
void ConversationStageSideController::SetAsSpeaker() { NotBuiltYet("cinematics"); }
void ConversationStageSideController::ResetSpeaking() { NotBuiltYet("cinematics"); }
void ConversationStageSideController::SetCharacterEmote(ConversationCharacter::EmoteType) {
  NotBuiltYet("cinematics");
}
void ConversationStageSideController::SetDialogueString(std::string_view) {
  NotBuiltYet("cinematics");
}
void ConversationStageSideController::UnlockNextButton() { NotBuiltYet("cinematics"); }
void ConversationStageSideController::HandleTextBubbleCompleted() { NotBuiltYet("cinematics"); }

void ConversationExamineController::SetObjectToExplore(Ref<SceneObject>) {
  NotBuiltYet("cinematics");
}

// The stage.
void ConversationManager::Init(Ref<Cinematic> cinematic) { _cinematic = cinematic; }
void ConversationManager::AddCharacter(Shared<ConversationCharacterData>,
                                       Ref<ConversationCharacter>) {
  NotBuiltYet("cinematics");
}
void ConversationManager::ClearCharacters() { NotBuiltYet("cinematics"); }
Ref<ConversationStageSideController> ConversationManager::GetStageForSide(Side) const { return {}; }
Ref<ConversationStageSideController> ConversationManager::GetSpeakingStage() const { return {}; }
void ConversationManager::SetCurrentSpeakerDialogue(std::string_view) { NotBuiltYet("cinematics"); }
void ConversationManager::CompleteDialogueLine() { NotBuiltYet("cinematics"); }
void ConversationManager::DetectedInput() { NotBuiltYet("cinematics"); }
void ConversationManager::OnSkipButtonOnConversationPressed() { NotBuiltYet("cinematics"); }
void ConversationManager::SkipCurrentPlayableClip() { NotBuiltYet("cinematics"); }
Task<> ConversationManager::ExecuteExitAnimation() {
  NotBuiltYet("cinematics");
  return {};
}
void ConversationManager::OnTextCompleted() { NotBuiltYet("cinematics"); }
Shared<ConversationCharacterData> ConversationManager::GetCharacterDataFor(std::string_view) {
  return {};
}
Ref<ConversationCharacter> ConversationManager::GetCharacterFromData(
    Ref<ConversationStageSideController>, Shared<ConversationCharacterData>) {
  return {};
}
void ConversationManager::ReturnCharacterToBackstage(Ref<ConversationStageSideController>,
                                                     Shared<ConversationCharacterData>) {}
void ConversationManager::StageSideCharacterSet(Side, Shared<ConversationCharacterData>) {}
void ConversationManager::ResetSpeakers() {}

}  // namespace quillmoor
