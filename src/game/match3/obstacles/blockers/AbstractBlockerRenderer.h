#pragma once

#include "game/match3/render/tiles/TileSpriteRenderer.h"

namespace quillmoor {

/// Shows a blocker's layers. It counts them for itself: the tile decides when it is destroyed, the
/// renderer only what to show.
class AbstractBlockerRenderer : public TileSpriteRenderer {
  ENGINE_TYPE(AbstractBlockerRenderer, TileSpriteRenderer)

 public:
  Ref<SceneObject> hitParticlesPrefab;
  Ref<SceneObject> destroyParticlesPrefab;

  /// The first parameter is the number of layers.
  void Init(const ValueList& parameters) override;
  virtual void HitBlocker();
  /// A layer grown back, and a number of layers set without a hit. Most blockers never change so,
  /// and show nothing new.
  virtual void RegenBlocker() {}
  virtual void SilentChangeOfLayers(int layers) {}
  virtual void OneTurnFromRegenerating() {}
  void SetDestroyedBy(std::string effectName) { _destroyedBy = std::move(effectName); }

 protected:
  void Start() override;
  virtual void DoLoseLayerEffect();
  virtual void DoDestroyEffect();
  virtual void UpdateSortingOrder();

  /// Plays a copy here, if there is a template. Unless parented it outlives the renderer.
  void LaunchParticle(Ref<SceneObject> prefab, bool parentToRenderer = false);
  /// The same, with the entry at `index` if there is one.
  void LaunchParticleAt(const std::vector<Ref<SceneObject>>& prefabs, int index,
                        bool parentToRenderer = false);
  /// The sorting order of the tile's cell; 0 off the board.
  int BoardOrder() const;

  int _layers = 0;
  std::string _destroyedBy;
};

}  // namespace quillmoor
