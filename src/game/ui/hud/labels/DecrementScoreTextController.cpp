/*
 * Takes its colour from a gradient at `time` on every update, and starts its animation afresh
 * whenever the object is enabled, so a pooled label can be used again. `DiscardThisController` and
 * `AutoDestroy` are exposed by name through reflection.
 */
#include "game/ui/hud/labels/DecrementScoreTextController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/ui/hud/labels/ZRFloatingLabelManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecrementScoreTextController) {
  ENGINE_FIELDS(colorGradients, colorGradient, time, text, myAnimator, startAnim);
  ENGINE_METHODS(DiscardThisController, AutoDestroy);
}

void DecrementScoreTextController::Start() {
  if (const auto canvas = GetComponent<Canvas>()) canvas->overrideSorting = true;
}

void DecrementScoreTextController::OnEnable() {
  myAnimator->Play(startAnim, 0, 0.f);
  time = 0;
}

void DecrementScoreTextController::Update() { text->color = colorGradient.Evaluate(time); }

void DecrementScoreTextController::SetText(const std::string& value) { text->SetText(value); }

void DecrementScoreTextController::DiscardThisController() {
  if (const auto labels = GetComponentInParent<ZRFloatingLabelManager>())
    labels->RemoveDecrementLabel(this);
}

void DecrementScoreTextController::AutoDestroy() {
  // Leaves the manager's dictionary before it is hidden. Otherwise the counter's next text would
  // go to a hidden label, or to one that the pool had given to another counter.
  DiscardThisController();
  sceneObject->SetActive(false);
}

}  // namespace quillmoor
