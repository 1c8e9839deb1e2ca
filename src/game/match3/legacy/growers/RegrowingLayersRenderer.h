#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

class BlockerTile;

/// A blocker drawn as fixed bottom layers under layers that grow back. It keeps the counts, the
/// bursts, the warning a move before regrowth and the fade-in of a regrown top layer; what the
/// regrowing layers look like is up to the kind.
class RegrowingLayersRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(RegrowingLayersRenderer, AbstractBlockerRenderer)

 public:
  std::vector<Shared<Sprite>> nonRegenSprites;  ///< Two looks a bottom layer: at j and j + 3.
  std::vector<Ref<SpriteRenderer>> nonRegenSpriteRenderers;  ///< Lowest first.
  Ref<SceneObject> regenHitParticle, nonRegenHitParticle, regenParticle, readyToRegenParticle,
      destroyEffectParticle;
  float topLayerRegenAnimTime = 0.2f;
  Ref<Renderer> topLayerAppearRenderer;  ///< Its "_Alpha" fades a regrown top layer in.
  int totalLayers = 0, layersNonRegen = 0, layersRegen = 0;
  Ref<SceneObject> preRegenPart;  ///< The warning shown a move before regrowth, while it runs.

  /// The total layers, a flag it does not read, the fixed bottom layers and the owner tile.
  void Init(const ValueList& parameters) override;
  void SilentChangeOfLayers(int layers) override;
  void OneTurnFromRegenerating() override;

 protected:
  void OnDestroy() override;
  /// Shows what the present counts call for.
  virtual void ShowGraphic() = 0;
  /// After the fade-in of a regrown top layer.
  virtual void ShowRegrownTopLayer() { ShowGraphic(); }
  /// A copy of the template here among the level's effects, gone after 3 s.
  void Launch(Ref<SceneObject> prefab);
  /// Hides the bottom layers that have gone.
  void HideSpentBottomLayers();
  void StartPreRegen();
  void StopPreRegen();
  Routine FadeInTopLayer();

 private:
  void HandleOnBlockerIsOneTurnToRegen(Ref<BlockerTile> tile);
};

}  // namespace quillmoor
