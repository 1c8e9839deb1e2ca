#pragma once

#include <vector>

#include "game/Game.h"

namespace quillmoor {

class RenderersProvider;

/// Carries an animated alpha onto the materials of a set of renderers.
class RendererAlphaBehavior : public Component {
  ENGINE_TYPE(RendererAlphaBehavior, Component)

 public:
  static constexpr std::string_view COLOR_SHADER_PROPERTY_NAME = "_Color";

  void ApplyModifiedAlphaValue(float alphaValue);
  /// Runs after each animation write.
  void OnDidApplyAnimationProperties();

 protected:
  void Awake() override;
  /// After the animators: carries a value they wrote onto the materials.
  void LateUpdate() override;

 private:
  float _alphaValue = 1;
  float _appliedAlpha = -1;
  Ref<RenderersProvider> _renderersProvider;
  std::vector<std::string> _alphaProperties;
};

}  // namespace quillmoor
