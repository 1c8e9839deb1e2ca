#pragma once

#include "game/Game.h"

namespace quillmoor {

class GUIInput;

/// One button of the top HUD, which slides in and out.
class TopHudButton : public Component {
  ENGINE_TYPE(TopHudButton, Component)

 public:
  Ref<RectTransform> iconTransform() const { return _iconTransform; }

  void AnimateShow(std::string_view parameter, bool value);
  /// Counted: it works again after as many switch-ons as switch-offs.
  void SetInteractable(bool interactable);

 protected:
  static constexpr float PLUS_BUTTON_FADE_TWEEN_TIME = 0.5f;

  Ref<RectTransform> _iconTransform;
  Ref<GUIInput> _button;
  Ref<Animator> _animator;
  Ref<SceneObject> _plusButton;
  Ref<CanvasGroup> _plusButtonCanvasGroup;
};

}  // namespace quillmoor
