#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// A drift of snow, which may hide a tile. What is left of it melts when the board ends.
class SnowTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(SnowTile, MatchAwareBlockerTile)

 public:
  void InitComponent() override;
  bool CanCountForWinCondition() const override { return NumLayers < 1; }
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers, this}); }
  void ValidateSpawnData() override;

 private:
  void Melt();
};

}  // namespace quillmoor
