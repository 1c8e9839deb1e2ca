#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Lets a clip slide the mask texture of a piece of scenery.
class AlphaMask : public Component {
  ENGINE_TYPE(AlphaMask, Component)

 public:
  float offsetX = 1, offsetY = -1;

  void SetTextureOffset(Material& material, std::string_view property, float x, float y);
  static void SetTextureScale(Material& material, std::string_view property, float x, float y);

 protected:
  void Awake() override;
  void Update() override { SetTextureOffset(*alphaMaterial, "_Mask", offsetX, offsetY); }

 private:
  Ref<Renderer> myRenderer;
  Shared<Material> alphaMaterial;
};

}  // namespace quillmoor
