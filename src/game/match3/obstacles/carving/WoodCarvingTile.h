#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A block of wood that only power pieces carve. The finished figure flies to its goal.
class WoodCarvingTile : public BlockerTile {
  ENGINE_TYPE(WoodCarvingTile, BlockerTile)

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers}); }
  void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>, Ref<AbstractTile>) override {}
  void HittingTile() override;

 private:
  void SendToGoal();

  Ref<SceneObject> _fakeProjectileWoodCarvingTile;
};

}  // namespace quillmoor
