#pragma once

#include "game/Game.h"

namespace engine {
class Shader;
}  // namespace engine

namespace quillmoor {

/// Grades the picture of the camera beside it through a lookup strip, and adds sun, fog and bloom.
class Tobren_LookupFilter final : public Component {
  ENGINE_TYPE(Tobren_LookupFilter, Component)

 public:
  Shared<Shader> shader;
  Shared<Sprite> lookupTexture;  ///< Without it the picture is left as it is.
  Shared<Sprite> SunTexture;
  float amount = 1;
  float Bloom_intensity = 0.42f;
  float Bloom_threshold = 0.09f;
  float DepthFog = 1;
  Color fogColor = Color::Clear();
  Shared<Sprite> MascaraFiltro;  ///< Where the fog lies.
  Shared<Sprite> FogTexture;

  /// The engine blends in gamma space.
  static bool IsLinear() { return false; }
  const Shared<Material>& material();

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void SetProperties(Material& filter) const;

  Shared<Material> _material;
};

}  // namespace quillmoor
