#include "game/meta/cinematics/conversation/ConversationManager.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/text/Strings.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/audio/AudioManager.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/TimelineTracker.h"
#include "game/meta/cinematics/conversation/ConversationBubble.h"
#include "game/meta/cinematics/conversation/ConversationCharacterScrimAnimation.h"
#include "game/meta/cinematics/conversation/ConversationDynamicConfigurator.h"
#include "game/meta/cinematics/conversation/ConversationTaskManager.h"
#include "game/meta/cinematics/conversation/MetaGameConversationAspectRatioCamera.h"
#include "game/meta/cinematics/skip/SkipCinematicManager.h"
#include "game/meta/world/characters/ModelLoader.h"
#include "game/startup/components/RenderersProvider.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {
namespace {

/// Moves what shares the object's layer onto another; parts on layers of their own, such as what
/// only a mask's camera sees, stay where they are.
void MoveLayer(Ref<SceneObject> object, int layer) {
  const int from = object->Layer();
  const auto move = [from, layer](auto& self, SceneObject& node) -> void {
    if (node.Layer() != from) return;
    node.SetLayer(layer);
    for (Transform* child : node.transform->ChildPointers()) self(self, *child->sceneObject);
  };
  move(move, *object);
}

}  // namespace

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

void ConversationCharacter::Awake() {
  if (!_animator) _animator = GetComponentInChildren<Animator>();
}

Task<> ConversationCharacter::Initialize() {
  if (_modelLoader) {
    co_await _modelLoader->LoadAsset();
    const Ref<SceneObject> model = _modelLoader->modelInstance();
    _animator = model ? model->GetComponentInChildren<Animator>() : nullptr;
    if (model) model->SetLayerRecursively(sceneObject->Layer());
  }
  OnConversationCharacterInitialized(this);
}

void ConversationCharacter::DoEmote(EmoteType emote) {
  if (emote == EmoteType::Nothing || !_animator) return;
  _animator->SetInteger(EMOTE_PARAMETER, int(emote));
}

ConversationCharacter::EmoteType ConversationCharacter::activeEmote() const {
  return _animator ? EmoteType(_animator->GetInteger(EMOTE_PARAMETER)) : EmoteType::Nothing;
}

void ConversationCharacter::SetAsCurrentSpeaker() {
  if (_conversationCharacterScrimAnimation) _conversationCharacterScrimAnimation->UndoScrim();
}

void ConversationCharacter::SetAsCurrentListener() {
  if (_conversationCharacterScrimAnimation) _conversationCharacterScrimAnimation->Scrim();
}

void ConversationCharacter::OnDecoChoiceObjectSelected(Ref<DecoUpdateData> newObjectData) {
  if (const auto character = newObjectData.As<DecoUpdateCharacterData>())
    _animator = character->animator;
}

void ConversationCharacter::SetCharacterSideOfStage(Side side) {
  if (_animator) _animator->SetBool(RIGHT_SIDE_PARAMETER, side == Side::Right);
}

// Bubbles.

void ConversationBubble::Awake() {
  if (!_animator) _animator = GetComponent<Animator>();
}

void ConversationBubble::Init(std::string_view name, std::string_view text) {
  if (characterName) characterName->SetText(strings::ToUpper(name));
  if (dialogueText) dialogueText->SetText(std::string(text));
}

// The box and the nameplate go with the text, so that a side that stops speaking leaves no empty
// bubble over the one that speaks.
void ConversationBubble::EnableText(bool enabled) {
  if (dialogueText) dialogueText->sceneObject->SetActive(enabled);
  if (background) background->sceneObject->SetActive(enabled);
  if (nameplate) nameplate->sceneObject->SetActive(enabled);
}

void ConversationBubble::SetText(std::string_view text) {
  if (dialogueText) dialogueText->SetText(std::string(text));
  PlayConversationTextAudio(text);
}

void ConversationBubble::PlayConversationTextAudio(std::string_view text) {
  if (_alternatingConversationAudioToggle && !text.empty() &&
      _currentConversationSFXCount < _conversationSFXLimit) {
    AudioManager::Play(Random::Cosmetic().Value() > 0.5f ? _conversationAudioTextOne
                                                         : _conversationAudioTextTwo);
    ++_currentConversationSFXCount;
  }
  _alternatingConversationAudioToggle = !_alternatingConversationAudioToggle;
}

void ConversationBubble::SetNameplateBackgroundSprite(Shared<Sprite> sprite) {
  if (_nameplateBackgroundImage) _nameplateBackgroundImage->sprite = sprite;
}

void ConversationBubble::ShowNextButton() {
  if (!nextButton || nextButton->sceneObject->ActiveSelf()) return;
  nextButton->sceneObject->SetActive(true);
  _animator = GetComponent<Animator>();
  if (_animator) _animator->SetBool(NEXT_BUTTON_PARAMETER, true);
  _currentConversationSFXCount = 0;
}

void ConversationBubble::CompleteConversation() {
  if (_animator) _animator->SetBool(NEXT_BUTTON_PARAMETER, false);
  if (nextButton) nextButton->sceneObject->SetActive(false);
}

// Sides.

IStageProvider& ConversationStageSideController::GetStageProvider() const {
  if (!_stageProvider)
    throw std::runtime_error("Trying to use an empty stage provider for " + Name() +
                             " Please make sure to initialize this system appropriately!");
  return *_stageProvider;
}

void ConversationStageSideController::Initialize(Ref<IStageProvider> provider) {
  _stageProvider = provider;
  isSpeaking = false;
}

void ConversationStageSideController::SetCharacterInStage(std::string_view characterName) {
  const std::string current = characterData ? characterData->name : std::string();
  if (characterName == current) return;
  ResetCharacterInStage();
  if (characterName.empty()) return;
  IStageProvider& provider = GetStageProvider();
  characterData = provider.GetCharacterDataFor(characterName);
  character = provider.GetCharacterFromData(this, characterData);
  if (character) {
    character->transform->SetParent(_characterAnchor, false);
    character->sceneObject->SetActive(true);
    character->SetAsCurrentListener();
    character->SetCharacterSideOfStage(_side);
    character->DoEmote(ConversationCharacter::EmoteType::Idle);
  }
  provider.StageSideCharacterSet(_side, characterData);
  if (_conversationBubble)
    _conversationBubble->Init(characterData ? Localized(characterData->nameLocalizationKey) : "",
                              "");
}

void ConversationStageSideController::ResetCharacterInStage() {
  if (character) GetStageProvider().ReturnCharacterToBackstage(this, characterData);
  character = nullptr;
  characterData = nullptr;
  isSpeaking = false;
}

void ConversationStageSideController::SetAsSpeaker() {
  if (isSpeaking) return;
  GetStageProvider().ResetSpeakers();
  isSpeaking = true;
  if (character) character->SetAsCurrentSpeaker();
  if (_conversationBubble) {
    _conversationBubble->sceneObject->SetActive(true);
    _conversationBubble->EnableText(true);
  }
}

void ConversationStageSideController::ResetSpeaking() {
  if (!isSpeaking) return;
  isSpeaking = false;
  if (_conversationBubble) {
    _conversationBubble->EnableText(false);
    _conversationBubble->SetText("");
  }
  if (character) character->SetAsCurrentListener();
}

void ConversationStageSideController::SetCharacterEmote(ConversationCharacter::EmoteType emote) {
  if (character && emote != character->activeEmote()) character->DoEmote(emote);
}

void ConversationStageSideController::SetDialogueString(std::string_view text) {
  if (_conversationBubble) _conversationBubble->SetText(text);
}

void ConversationStageSideController::UnlockNextButton() {
  if (_conversationBubble) _conversationBubble->ShowNextButton();
}

void ConversationStageSideController::HandleTextBubbleCompleted() {
  if (_conversationBubble) _conversationBubble->CompleteConversation();
  GetStageProvider().OnTextCompleted();
}

// The examined object.

void ConversationExamineController::SetObjectToExplore(Ref<SceneObject> object) {
  if (_examinedObject) {
    MoveLayer(_examinedObject, 0);
    _examinedObject->SetActive(false);
    _examinedObject->transform->SetParent(_inactiveObjectAnchor, false);
  }
  _examinedObject = object;
  if (object) {
    object->transform->SetParent(_examineObjectAnchor, false);
    MoveLayer(object, sceneObject->Layer());
    object->SetActive(true);
  }
  if (_renderersProvider) _renderersProvider->SetupRenderers();
}

// The stage.

void ConversationManager::Init(Ref<Cinematic> cinematic) {
  _cinematic = cinematic;
  if (!_metaGameConversationAspectRatioCamera)
    _metaGameConversationAspectRatioCamera =
        GetComponentInChildren<MetaGameConversationAspectRatioCamera>(Inactive::Include);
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
  _generatedCharacters[data] = {character, nullptr};
}

void ConversationManager::ClearCharacters() {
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
  if (!_cinematic || _cinematic->IsPaused()) return;
  ++_cinematic->linesCompleted;
  _cinematic->Pause();
}

void ConversationManager::OnTextCompleted() {
  if (_cinematic && _cinematic->IsPaused()) _cinematic->Resume();
}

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
  _partPoses.clear();
}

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
  KeepPartPoses();
  if (!left || !left->character) leaveOut(CHARACTER_LEFT_OUT);
  if (!right || !right->character) leaveOut(CHARACTER_RIGHT_OUT);
  if (left && left->isSpeaking) {
    leaveOut(BUBBLE_RIGHT_OUT);
  } else if (right && right->isSpeaking) {
    leaveOut(BUBBLE_LEFT_OUT);
  }
  if (!_nextTaskManager || !_nextTaskManager->isDisplayingNextTask()) leaveOut(TASKS_OUTRO);
  if (!conversationExamineController || !conversationExamineController->hasActiveObject())
    leaveOut(EXAMINE_OUTRO);

  TaskSource<> stopped;
  const auto handler =
      director->stopped.AddOwnerless([stopped](Ref<PlayableDirector>) { stopped.SetResult(); });
  director->RebuildGraph();
  director->SetTime(0);
  director->Evaluate();
  director->Play();
  co_await stopped.AsTask();
  director->stopped.Remove(handler);
  director->Stop();
  _skipTimeline.ReleaseAsset();
}

}  // namespace quillmoor
