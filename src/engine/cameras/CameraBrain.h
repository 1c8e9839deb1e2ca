#pragma once

#include "engine/animation/Ease.h"
#include "engine/cameras/VirtualCamera.h"

namespace engine {

/// Moves the camera on its object to the highest virtual camera's shot, after every late update.
class CameraBrain final : public Component {
  ENGINE_TYPE(CameraBrain, Component)

 public:
  float blendSeconds = 1;  ///< 0 cuts.
  Ease blendEase = Ease::InOutSine;

  /// The one being shown or blended to.
  Ref<VirtualCamera> ActiveVirtualCamera() const { return _active; }
  bool IsBlending() const { return _blendFrom.has_value(); }
  /// Shows the highest virtual camera now, without a blend.
  void Cut();

  /// The frame's step.
  static void StepAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(float seconds);

  Ref<VirtualCamera> _active;
  Shot _shown;
  std::optional<Shot> _blendFrom;
  float _blendElapsed = 0;
};

}  // namespace engine
