#pragma once

#include "game/match3/render/pieces/PieceRenderer.h"

namespace quillmoor {

/// Draws a cell under stone or sand, the sand with or without the trinket it hides, and puffs as
/// a layer goes.
class IlluminableGizmetRenderer : public PieceSpriteRenderer {
  ENGINE_TYPE(IlluminableGizmetRenderer, PieceSpriteRenderer)

 public:
  Ref<SceneObject> stoneLayer, sandGizmetLayer, sandLayer, sandEffect;
  Ref<SceneObject> particle;
  bool isSandEffect = false;

  /// 1 is sand, 2 stone; the first call also takes the layer's sprite for sorting.
  void SetLayer(int index, bool hasGizmet, bool isFirst);
  void DisableAllLayers(bool isFirst);
  void LaunchParticle();

 protected:
  void Awake() override { DisableAllLayers(/*isFirst=*/true); }
};

}  // namespace quillmoor
