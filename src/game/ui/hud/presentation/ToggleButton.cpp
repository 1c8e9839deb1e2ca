/*
 * Switches a button's input at once and fades its CanvasGroup to the matching alpha. The Button
 * has to sit on the same object.
 */
#include "game/ui/hud/presentation/ToggleButton.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(ToggleButton) {
  type.Requires<CanvasGroup>();
  ENGINE_FIELDS(_activeAlpha, _timeInSecondsActiveAlpha, _inActiveAlpha,
                _timeInSecondsInActiveAlpha);
  ENGINE_METHODS(Toggle);
}

void ToggleButton::Toggle(bool isActive) {
  GetComponent<Button>()->interactable = isActive;
  const auto group = GetComponent<CanvasGroup>();
  // Ends a fade still running, so two quick toggles do not pull the alpha both ways.
  tween::Kill(group);
  tween::Fade(group, isActive ? _activeAlpha : _inActiveAlpha,
              isActive ? _timeInSecondsActiveAlpha : _timeInSecondsInActiveAlpha);
}

}  // namespace quillmoor
