#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Pulses the alpha of a renderer's colour, as an engine's glow does, softly or at full power.
class GlowLooper : public Component {
  ENGINE_TYPE(GlowLooper, Component)

 public:
  Ref<Renderer> _renderer;
  std::string colorProperty = "_Color";
  bool AutoInitComponent = false;
  float minRegularValue = 0.1f, maxRegularValue = 0.5f, speedRegularValue = 0.5f;
  float minFullValue = 0.5f, maxFullValue = 0.8f, speedFullValue = 1;
  bool startAtFullPower = false;
  Shared<Material> myMaterial;
  RoutineHandle colorUpdate;

  void InitComponent();
  void FullPower();
  void RegularPower();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Pulse(float least, float most, float speed);
};

}  // namespace quillmoor
