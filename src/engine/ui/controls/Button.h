#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// Raises `onClick` when it is tapped.
class Button : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Button, Selectable)

 public:
  CallList<> onClick;

  /// As a tap would: nothing happens unless it is enabled and interactable.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace engine
