/*
 * Runs one side of the stage: it seats a character on the anchor, switches the side between
 * listening and speaking, and feeds the bubble. isSpeaking ties these together: SetAsSpeaker
 * raises it, while ResetSpeaking and ResetCharacterInStage lower it. A new character enters as an
 * idle listener with the flag down, so SetAsSpeaker has to come after SetCharacterInStage. The
 * examine controller at the end swaps the object shown up close and needs no stage provider.
 */
#include "game/meta/cinematics/conversation/ConversationStageSideController.h"

#include "engine/reflect/Describe.h"
#include "game/common/components/RenderersProvider.h"
#include "game/meta/cinematics/conversation/ConversationBubble.h"
#include "game/meta/cinematics/conversation/ConversationCharacter.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {
namespace {

/// Moves what shares the object's layer onto another; parts on layers of their own, such as what
/// only a mask's camera sees, stay where they are.
void MoveLayer(Ref<SceneObject> object, int layer) {
  // Read once before anything moves: the root changes layer first, and its children must still be
  // compared with the old one.
  const int from = object->Layer();
  const auto move = [from, layer](auto& self, SceneObject& node) -> void {
    // Stops the whole branch, so a child below such a part stays too, even if it is on the layer
    // being moved.
    if (node.Layer() != from) return;
    node.SetLayer(layer);
    for (Transform* child : node.transform->ChildPointers()) self(self, *child->sceneObject);
  };
  move(move, *object);
}

}  // namespace

ENGINE_DESCRIBE(ConversationStageSideController) {
  ENGINE_FIELDS(_characterAnchor, _conversationBubble, _side);
}
ENGINE_DESCRIBE(ConversationExamineController) {
  ENGINE_FIELDS(_inactiveObjectAnchor, _examineObjectAnchor, _renderersProvider);
}

IStageProvider& ConversationStageSideController::GetStageProvider() const {
  // Turns a missing Initialize into an error that names the side, instead of a call through an
  // empty reference.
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
  // Asking for the character already here changes nothing, so its emote and speaking state
  // survive. An empty side counts as the empty name, so clearing it twice is harmless.
  if (characterName == current) return;
  // The old character goes back before the new one is looked up, and an empty name ends there with
  // the side cleared.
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
  // Reported even when no character was found, after the side's own fields are set.
  provider.StageSideCharacterSet(_side, characterData);
  if (_conversationBubble)
    _conversationBubble->Init(characterData ? Localized(characterData->nameLocalizationKey) : "",
                              "");
}

void ConversationStageSideController::ResetCharacterInStage() {
  // A side emptied while its character speaks hides its bubble as a side that stops speaking does,
  // or the box would stand, empty, behind the next speaker's once a character is back on the side.
  if (isSpeaking && _conversationBubble) {
    _conversationBubble->EnableText(false);
    _conversationBubble->SetText("");
  }
  // Has to run before the fields are cleared, since the provider is told which data is coming
  // back.
  if (character) GetStageProvider().ReturnCharacterToBackstage(this, characterData);
  character = nullptr;
  characterData = nullptr;
  isSpeaking = false;
}

void ConversationStageSideController::SetAsSpeaker() {
  if (isSpeaking) return;
  // Comes before the flag is raised: if the reset reaches this side, ResetSpeaking finds it not
  // speaking and returns, leaving the bubble alone.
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
  // An emote that is already active is not started again.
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

void ConversationExamineController::SetObjectToExplore(Ref<SceneObject> object) {
  // The previous object is put away first, so at most one object hangs on the examine anchor.
  // Passing an empty object just clears the view.
  if (_examinedObject) {
    // Layer 0 is set whatever layer the object had before it was examined.
    MoveLayer(_examinedObject, 0);
    _examinedObject->SetActive(false);
    _examinedObject->transform->SetParent(_inactiveObjectAnchor, false);
  }
  _examinedObject = object;
  if (object) {
    object->transform->SetParent(_examineObjectAnchor, false);
    // The object takes this controller's own layer before it is switched on, so it is not active
    // on its old layer in between.
    MoveLayer(object, sceneObject->Layer());
    object->SetActive(true);
  }
  if (_renderersProvider) _renderersProvider->SetupRenderers();
}

}  // namespace quillmoor
