#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

/// Colours an image with a gradient, through its material.
class GradientImage : public Component {
  ENGINE_TYPE(GradientImage, Component)

 public:
  static constexpr std::string_view GRADIENT_PARAMETER = "_Gradient";

  const Gradient& gradient() const { return _gradient; }
  void SetGradient(Gradient gradient);
  const std::shared_ptr<Texture>& texture() const { return _gradientToTexture; }
  void SetupGradient();
  void ApplyGradient();
  /// A quarter turn clockwise, which brings the left end to the top.
  static std::shared_ptr<Texture> RotateTexture(const Texture& texture);

 protected:
  void Awake() override;

 private:
  void BuildTexture();

  bool _initializeOnAwake = true;
  bool _canShareMaterials = false;
  bool _isVertical = false;
  Gradient _gradient;
  Ref<Image> _image;
  std::shared_ptr<Texture> _gradientToTexture;
};

}  // namespace quillmoor
