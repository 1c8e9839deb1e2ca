/*
 * Subscribes to the click event of the button on the same object, then plays the configured sound
 * on each click and can turn the button off afterwards.
 */
#include "game/common/components/ButtonClickSound.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ButtonClickSound) {
  ENGINE_FIELDS(soundEvent, markAsNotInteractableAfterFirstClick);
  ENGINE_METHODS(playClickSound);
}

void ButtonClickSound::Start() {
  if (const auto button = GetComponent<Button>())
    button->onClick.Add(this, &ButtonClickSound::playClickSound);
}

void ButtonClickSound::playClickSound() {
  AudioManager::Play(soundEvent);
  // The button is looked up again because this method can also be called on an object without one.
  const auto button = GetComponent<Button>();
  if (button && markAsNotInteractableAfterFirstClick) button->interactable = false;
}

}  // namespace quillmoor
