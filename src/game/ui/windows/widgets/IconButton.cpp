/*
 * Shows, hides and labels a shortcut button, either through an animator or by switching its object
 * and opacity directly. _useShowHideAnimationSystem picks the way, and SetVisible is where the two
 * part.
 */
#include "game/ui/windows/widgets/IconButton.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/windows/input/GUIInput.h"

namespace quillmoor {

ENGINE_DESCRIBE(IconButton) {
  ENGINE_FIELDS(_title, _timer, _animator, _button, _particleSystemForImpaceBurst,
                _useShowHideAnimationSystem);
  ENGINE_METHODS(OnButtonClick);
}

void IconButton::Awake() {
  if (_useShowHideAnimationSystem) return SetVisible(true);
  if (_animator) _animator->SetEnabled(false);
  SetAlpha(1);
  // Set a frame later, so that it replaces whatever scale the transform has by then.
  CallAfter(this, NextFrame(), [this] { transform->SetLocalScale(kOne); });
}

void IconButton::Init(std::string title, std::optional<DateTime> deadline) {
  _title->SetText(std::move(title));
  if (_timer) deadline ? _timer->StartTimer(*deadline) : _timer->HideTimer();
}

void IconButton::Show() {
  SetVisible(true);
  _button->ForceInteractable(true);
  isHidden = false;
}

void IconButton::Hide() {
  // Input goes off first, because with the animation system the object stays active while it is
  // being hidden.
  _button->ForceInteractable(false);
  SetVisible(false);
  isHidden = true;
}

void IconButton::SetVisible(bool visible) {
  if (_useShowHideAnimationSystem) {
    // The bool holds the state to reach and the trigger starts the change, so a repeated call with
    // the same value fires the trigger again.
    _animator->SetBool("visibility", visible);
    _animator->SetTrigger("ChangeState");
  } else {
    sceneObject->SetActive(visible);
    SetAlpha(visible ? 1 : 0);
  }
}

void IconButton::SetAlpha(float alpha) {
  if (const auto group = GetComponent<CanvasGroup>()) group->alpha = alpha;
}

void IconButton::PlayImpactBurstParticleSystem() { _particleSystemForImpaceBurst->Play(); }

}  // namespace quillmoor
