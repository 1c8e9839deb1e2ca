#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace engine {

/// Fades, disables or lets pointers through everything on and under its object.
class CanvasGroup : public UiComponent {
  ENGINE_TYPE(CanvasGroup, UiComponent)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Whether the groups over an object let its controls be used.
  static bool AllowsInteraction(const SceneNode& node);

 protected:
  void Contribute(CanvasNode& node) override;
};

}  // namespace engine
