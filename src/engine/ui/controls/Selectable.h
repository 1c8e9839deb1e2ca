#pragma once

#include "engine/scene/CallList.h"
#include "engine/ui/canvas/UiComponent.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// The base of controls. It swells under the mouse, squashes and darkens while pressed, springs
/// back, and is grey while not interactable. All that is in the picture only, so it never fights a
/// clip or tween over the transform.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler {
  ENGINE_TYPE(Selectable, UiComponent)

 public:
  /// A control with a `pressDepth` went down under a pointer; for the click sound.
  static inline Event<> OnAnyPressed;

  bool interactable = true;
  bool greyWhenDisabled = true;
  float pressDepth = 1;  ///< How strongly it reacts to the pointer; 0 for not at all.

  /// Also asks the canvas groups above it.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }
  bool IsPressed() const { return _isPressed; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void Update() override;
  void OnDisable() override;
  void Contribute(CanvasNode& node) override;

 private:
  bool _isPressed = false;
  bool _isHovered = false;
  float _squash = 0;  ///< 1 when pressed, below 0 when swollen.
  float _squashSpeed = 0;
};

}  // namespace engine
