/*
 * Plays a HUD button's transitions and switches its input, fading an optional plus button in or
 * out with it.
 */
#include "game/ui/windows/tophud/TopHudButton.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/ui/windows/input/GUIInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(TopHudButton) {
  ENGINE_FIELDS(_iconTransform, _button, _animator, _plusButton, _plusButtonCanvasGroup);
}

void TopHudButton::AnimateShow(std::string_view parameter, bool value) {
  _animator->SetBool(parameter, value);
  _animator->SetTrigger("DoTransition");
}

void TopHudButton::SetInteractable(bool interactable) {
  _button->SetInteractable(interactable);
  if (!_plusButton || !_plusButtonCanvasGroup) return;
  // An earlier fade-out left running could finish later and deactivate a plus button that has just
  // been shown again.
  tween::Kill(_plusButtonCanvasGroup);
  if (interactable) {
    // Only a button that was inactive starts from 0; one caught while fading out goes on from its
    // current alpha.
    if (!_plusButton->ActiveSelf()) _plusButtonCanvasGroup->alpha = 0;
    _plusButton->SetActive(true);
    tween::Fade(_plusButtonCanvasGroup, 1, PLUS_BUTTON_FADE_TWEEN_TIME);
  } else if (_plusButton->ActiveSelf()) {
    tween::Fade(_plusButtonCanvasGroup, 0, PLUS_BUTTON_FADE_TWEEN_TIME).OnComplete(this, [this] {
      _plusButton->SetActive(false);
    });
  }
}

}  // namespace quillmoor
