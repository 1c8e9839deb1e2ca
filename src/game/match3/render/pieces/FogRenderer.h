#pragma once

#include "game/Game.h"

namespace quillmoor {

/// One look of fog.
class FogFX : public Component {
  ENGINE_TYPE(FogFX, Component)

 public:
  Ref<Animator> animator;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  float fadeOutTime = 0;

  Routine FadeOutFog();

 private:
  bool _isFadingOut = false;
};

/// Covers a fogged cell with one of several looks, and blows it away.
class FogRenderer : public Component {
  ENGINE_TYPE(FogRenderer, Component)

 public:
  std::vector<Ref<FogFX>> fogFXComponents;
  Ref<SceneObject> fogClearFX;
  Ref<FogFX> currentInstanceOfFogFX;
  Color color;

  void Init();
  void HideFogFX(bool vertical);

 protected:
  void Start() override { Init(); }
};

}  // namespace quillmoor
