#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Gathers the renderers on and below its object, and shows or hides them together.
class RenderersProvider : public Component {
  ENGINE_TYPE(RenderersProvider, Component)

 public:
  const std::vector<Ref<Renderer>>& renderers() const { return _renderers; }

  void SetupRenderers();
  /// Switches each renderer's whole object.
  void SetActive(bool active);

 private:
  std::vector<Ref<Renderer>> _renderers;
  bool _isActive = true;
};

}  // namespace quillmoor
