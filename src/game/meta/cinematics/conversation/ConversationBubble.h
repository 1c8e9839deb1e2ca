#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The speech bubble of one side of the stage: the speaker's name, the line being typed with its
/// typing sounds, and the next-line indicator.
class ConversationBubble : public Component {
  ENGINE_TYPE(ConversationBubble, Component)

 public:
  static constexpr std::string_view NEXT_BUTTON_PARAMETER = "animateNextButton";

  void Init(std::string_view name, std::string_view text);
  void EnableText(bool enabled);
  void SetText(std::string_view text);
  void SetNameplateBackgroundSprite(Shared<Sprite> sprite);
  void ShowNextButton();
  void CompleteConversation();

  Ref<RectTransform> background, nameplate;
  Ref<Text> characterName;
  Ref<Text> dialogueText;
  Ref<Button> nextButton;

 protected:
  void Awake() override;

 private:
  void PlayConversationTextAudio(std::string_view text);

  Ref<Animator> _animator;
  Ref<Image> _nameplateBackgroundImage;
  std::string _conversationAudioTextOne, _conversationAudioTextTwo;
  int _conversationSFXLimit = 2;
  bool _alternatingConversationAudioToggle = true;
  int _currentConversationSFXCount = 0;
};

}  // namespace quillmoor
