#pragma once

#include "game/match3/legacy/growers/RegrowingLayersRenderer.h"

namespace quillmoor {

/// A regrowing grower over fixed bottom layers. Its regrowing layers are the main sprite with a
/// low or a high bloom on top, picked at random from the template's candidates.
class ZRGrowerRegenerableRenderer : public RegrowingLayersRenderer {
  ENGINE_TYPE(ZRGrowerRegenerableRenderer, RegrowingLayersRenderer)

 public:
  std::vector<Ref<SceneObject>> HI_Prefabs, LOW_Prefabs;
  /// The chosen low and high blooms, made hidden under the renderer.
  std::array<Ref<SceneObject>, 2> regenPrefabs;
  std::vector<Ref<SceneObject>> regenGOs;  ///< Those of them that exist, low first.

  void Init(const ValueList& parameters) override;
  void HitBlocker() override;
  void RegenBlocker() override;
  /// Shows the picture of the tile's present layers.
  void SetGraphicToShow();
  /// The low bloom for one layer, the high bloom for two, neither otherwise.
  void ShowFirePrefab(int layer);

 protected:
  void ShowGraphic() override { SetGraphicToShow(); }
  void ShowRegrownTopLayer() override { ShowFirePrefab(layersRegen); }
  void UpdateSortingOrder() override;

 private:
  Ref<SceneObject> MakeHidden(const std::vector<Ref<SceneObject>>& candidates);
};

}  // namespace quillmoor
