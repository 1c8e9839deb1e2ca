/*
 * Writes the speaker's name and line into the bubble and plays a typing sound on some of the text
 * updates. Init fills both texts silently, while SetText replaces the line and may sound.
 * ShowNextButton marks the end of a line by revealing the indicator and resetting the sound count;
 * CompleteConversation hides the indicator, and until it is hidden a further ShowNextButton has no
 * effect.
 */
#include "game/meta/cinematics/conversation/ConversationBubble.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/text/Strings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ConversationBubble) {
  ENGINE_FIELDS(background, nameplate, characterName, dialogueText, nextButton,
                _nameplateBackgroundImage, _conversationAudioTextOne, _conversationAudioTextTwo,
                _conversationSFXLimit);
}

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

// The toggle flips on each call, even for empty text or past the limit, so at most every other
// call sounds. With the default limit of 2, a line that begins with the toggle on sounds on calls
// 1 and 3, then stays silent until ShowNextButton resets the count.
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
  // Leaving early while the indicator is showing also leaves the sound count as it is.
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

}  // namespace quillmoor
