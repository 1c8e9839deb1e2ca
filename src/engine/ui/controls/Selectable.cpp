/*
 * Animates a control's reaction to the pointer. Pointer events only set flags, `Update` drives a
 * damped spring towards the target these give, and `Contribute` applies the result to the canvas
 * node. Derived controls that override `Update` or `OnDisable` must call the base for this to
 * work.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasNode.h"

namespace engine {
namespace {

constexpr float kHoverSquash = -0.4f;
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
constexpr float kLongestStep = 1.f / 40;  // The spring is stable up to here.
constexpr Vec2 kSquashedBy{0.05f, 0.09f};
constexpr float kDarkenedBy = 0.12f;

}  // namespace

ENGINE_DESCRIBE(Selectable) {
  ENGINE_FIELDS(interactable, greyWhenDisabled, pressDepth);
  ENGINE_METHODS(SetInteractable);
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::OnPointerDown(const PointerEvent&) {
  _isPressed = IsInteractable();
  // A press that begins while the control is not interactable never counts, even if it becomes so
  // before the release.
  if (_isPressed && pressDepth > 0) OnAnyPressed();
}

void Selectable::OnPointerUp(const PointerEvent&) { _isPressed = false; }
void Selectable::OnPointerEnter(const PointerEvent&) { _isHovered = true; }
void Selectable::OnPointerExit(const PointerEvent&) { _isHovered = false; }

void Selectable::Update() {
  const float target = _isPressed ? 1 : _isHovered && interactable ? kHoverSquash : 0;
  if (std::abs(target - _squash) + std::abs(_squashSpeed) < 0.01f) {
    _squash = target;
    return;
  }
  // A long frame is cut short, so the spring runs slower rather than blowing up.
  const float step = std::min(Time::UnscaledDeltaTime(), kLongestStep);
  _squashSpeed += ((target - _squash) * kStiffness - _squashSpeed * kDamping) * step;
  _squash += _squashSpeed * step;
}

void Selectable::OnDisable() {
  _isPressed = _isHovered = false;
  _squash = _squashSpeed = 0;
}

void Selectable::Contribute(CanvasNode& node) {
  node.shading.grey |= greyWhenDisabled && !interactable;
  const float squash = _squash * pressDepth;
  if (squash == 0) return;
  // A full press draws at 0.95 by 0.91; hovering, at -0.4, draws at 1.02 by 1.036. The clamp below
  // keeps a swollen control from getting brighter.
  node.drawScale = 1.f - kSquashedBy * squash;
  const float light = 1 - kDarkenedBy * Clamp01(squash);
  node.shading.tint = node.shading.tint * Color{light, light, light, 1};
}

}  // namespace engine
