#pragma once

#include "game/match3/render/tiles/AbstractTileRenderer.h"

namespace quillmoor {

/// Draws a tile as a sprite that can fade in as its board appears.
class TileSpriteRenderer : public AbstractTileRenderer {
  ENGINE_TYPE(TileSpriteRenderer, AbstractTileRenderer)

 public:
  static constexpr const char* CHARACTER_POWER_APPEAR_ANIM = "CharacterPowerAppear";

  Ref<SpriteRenderer> spriteRenderer;
  float spriteRendererFinalAlpha = 1;
  Ref<SceneObject> particlesObject;
  Ref<Animator> rendererAnimator;
  Ref<SceneObject> characterPowerAppearEffectPrefab;
  std::vector<Ref<ParticleSystem>> tileParticles;
  Color color;

  void Init(const ValueList& parameters) override {}
  void ExecuteAppearEffect() override;
  void DelayedExecuteAppearEffect() override;
  /// The entrance of a tile that a character's power made.
  void CharacterPowerAppear();
  /// Fades in after a random part of `longestDelay`.
  void AppearAfterDelay(float longestDelay);

 protected:
  void Awake() override;
  void Start() override;
  void Reset() override;

  /// Now, or once the board lets its tiles appear.
  void Appear();
  void ShowParticles(bool show);
  /// Plays an effect over the tile, moving with its model.
  Ref<SceneObject> SpawnOnModel(Ref<SceneObject> prefab);

 private:
  Routine AppearAfter(float longestDelay);
};

}  // namespace quillmoor
