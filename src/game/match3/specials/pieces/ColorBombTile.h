#pragma once

#include "game/match3/specials/pieces/PowerPiece.h"

namespace quillmoor {

/// Clears one colour: that of the tile it is swapped with, else the commonest.
class ColorBombTile : public PowerPiece {
  ENGINE_TYPE(ColorBombTile, PowerPiece)

 public:
  static inline Event<Ref<ColorBombTile>> OnColorBombTileDestroyed;  ///< Before it fires.
  static inline Event<Ref<ColorBombTile>, Ref<TriggerTile>> OnColorBombCombinedWithAnotherPowerup;

  void InitComponent() override;
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;
  void TriggerTileAbility() override;

  void SpawnEffect() { LaunchEffect(); }
  /// The commonest colour, which the next colour bomb of the cascade then passes over.
  int ChooseDestroyColor();
  /// These claim the tiles they return, so that no other effect takes them.
  TileList GetTargetTilesByColor();
  TileList GetTargetNormalTiles();
  static bool CanTileInteractInSwap(Ref<AbstractTile> swappedTile);

 private:
  void PokeNeighbors();
};

}  // namespace quillmoor
