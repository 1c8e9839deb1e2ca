#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A tile that gives moves. It breaks as soon as any tile next to it is destroyed.
class AddMovesTile : public BlockerTile {
  ENGINE_TYPE(AddMovesTile, BlockerTile)

 public:
  int movesToAdd() const { return _movesToAdd; }
  void SetMovesToAdd(int moves);
  void InitAfterAttachedToBoard() override;

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers}); }
  void OnDestroy() override;

 private:
  void ShowMoves();

  int _movesToAdd = 1;
};

}  // namespace quillmoor
