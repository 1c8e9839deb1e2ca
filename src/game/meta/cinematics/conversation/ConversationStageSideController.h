/*
 * Splits the work between a side, which knows its anchor and bubble, and a provider, which knows
 * the characters: the side asks for data and character by name and hands them back through
 * IStageProvider. Initialize has to run before SetAsSpeaker, HandleTextBubbleCompleted or a change
 * of character, which throw without a provider. ConversationExamineController stands apart and
 * holds one object at a time.
 */
#pragma once

#include "game/meta/cinematics/conversation/ConversationCharacter.h"

namespace quillmoor {

class ConversationBubble;
class RenderersProvider;
class ConversationStageSideController;

/// What a side of the stage asks of the stage.
class IStageProvider {
 public:
  virtual ~IStageProvider() = default;

  virtual void OnTextCompleted() = 0;
  virtual Shared<ConversationCharacterData> GetCharacterDataFor(std::string_view name) = 0;
  // May return an empty reference: the side then skips placing and emoting but still reports the
  // data and sets up its bubble.
  virtual Ref<ConversationCharacter> GetCharacterFromData(
      Ref<ConversationStageSideController> requester, Shared<ConversationCharacterData> data) = 0;
  virtual void ReturnCharacterToBackstage(Ref<ConversationStageSideController> requester,
                                          Shared<ConversationCharacterData> data) = 0;
  virtual void StageSideCharacterSet(Side side, Shared<ConversationCharacterData> data) = 0;
  virtual void ResetSpeakers() = 0;
};

/// One side of the conversation stage: where its character stands and its bubble.
class ConversationStageSideController : public Component {
  ENGINE_TYPE(ConversationStageSideController, Component)

 public:
  void Initialize(Ref<IStageProvider> provider);
  void SetCharacterInStage(std::string_view characterName);
  void ResetCharacterInStage();
  void SetAsSpeaker();
  void ResetSpeaking();
  void SetCharacterEmote(ConversationCharacter::EmoteType emote);
  void SetDialogueString(std::string_view text);
  void UnlockNextButton();
  void HandleTextBubbleCompleted();
  Side side() const { return _side; }
  Ref<ConversationBubble> bubble() const { return _conversationBubble; }

  // Null while the side is empty. It can be set while character is empty, when the provider knew
  // the name but gave no character, so test character itself before using it.
  Shared<ConversationCharacterData> characterData;
  Ref<ConversationCharacter> character;
  bool isSpeaking = false;

 private:
  IStageProvider& GetStageProvider() const;

  Ref<IStageProvider> _stageProvider;
  Ref<Transform> _characterAnchor;
  Ref<ConversationBubble> _conversationBubble;
  Side _side = Side::None;
};

/// Shows an object of the cinematic up close.
class ConversationExamineController : public Component {
  ENGINE_TYPE(ConversationExamineController, Component)

 public:
  void SetObjectToExplore(Ref<SceneObject> object);
  bool hasActiveObject() const { return bool(_examinedObject); }

 private:
  Ref<Transform> _inactiveObjectAnchor;
  Ref<Transform> _examineObjectAnchor;
  Ref<RenderersProvider> _renderersProvider;
  Ref<SceneObject> _examinedObject;
};

}  // namespace quillmoor
