#pragma once

#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

// Most kinds of tile need nothing but a sprite; a class of their own lets their logic find them.

class NormalRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(NormalRenderer, TileSpriteRenderer)
};

class TriggerRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(TriggerRenderer, TileSpriteRenderer)
};

class ShieldRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(ShieldRenderer, TileSpriteRenderer)
};

class CrystalBombRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(CrystalBombRenderer, TileSpriteRenderer)
};

class EmptyRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(EmptyRenderer, TileSpriteRenderer)

 public:
  std::string destroyAudioEvent;
};

class PipeRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(PipeRenderer, TileSpriteRenderer)

 public:
  std::string destroyAudioEvent;
};

/// The two effects that go with one look of a drop item.
struct DoubleParticles {
  ENGINE_STRUCT(DoubleParticles)

  Ref<SceneObject> partGlow;
  Ref<SceneObject> effectShine;

  void SetActive(bool active) const;
};

/// A drop item, in one of several looks.
class DropRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(DropRenderer, TileSpriteRenderer)

 public:
  std::vector<Shared<Sprite>> spriteOptions;
  std::vector<DoubleParticles> effectOptions;
  int randomIndex = 0;

  void ExecuteAppearEffect() override;

 protected:
  void Awake() override;

 private:
  void ShowChosenEffect();
};

/// The colour bomb, which shows only once its introduction has played.
class ColorBombRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(ColorBombRenderer, TileSpriteRenderer)

 public:
  Ref<SceneObject> introductionAnimationPrefab;

  void Init(const ValueList& parameters) override { InitEffectsControllers(parameters); }
  void ExecuteAppearEffect() override;
};

/// A tile drawn by an animated tree of objects instead of one sprite.
class WithAnimatorAndMeshesRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(WithAnimatorAndMeshesRenderer, TileSpriteRenderer)

 public:
  Ref<Animator> animator;
  Ref<SceneObject> root;  ///< Inactive until the tile appears.

  void Init(const ValueList& parameters) override { InitEffectsControllers(parameters); }
  void ExecuteAppearEffect() override;

 protected:
  void Awake() override {}
  void Reset() override {}
  void Start() override;
};

}  // namespace quillmoor
