#pragma once

#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

class AbstractBlockerRenderer;

/// An obstacle that is worn down instead of matched: every destroy request costs it a layer, and
/// it leaves the board with its last one.
class BlockerTile : public SpecialTile, public ICarpetPropagationBlocker {
  ENGINE_TYPE(BlockerTile, SpecialTile)

 public:
  static inline Event<Ref<BlockerTile>> OnWasBlockerHit;
  static inline Event<Ref<BlockerTile>> OnHasBlockerRegenerated;

  int NumLayers = 1;
  bool hasColateralHits = false;  ///< Matches next to it hit it.
  bool canRegen = false;
  bool canStopRegen = false;  ///< `maxRegenLayers` counts from `finishRegenAt`.
  bool hasAutoRegen = false;  ///< Regrows by itself, without a controller.
  int turnsToRegen = 0;       ///< Moves without a hit.
  int finishRegenAt = 0;      ///< With this many layers or fewer it no longer regrows.
  int maxRegenLayers = 1;
  int _toSpawnTileType = -1;  ///< What it leaves behind; -1 for nothing.
  int _toSpawnTileColor = 0;

  void InitComponent() override;
  bool WillBeDestroyed() const override { return Base::WillBeDestroyed() && NumLayers == 1; }
  void TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) override;
  void ForceTileDestroy(bool useEffect = true, bool usePoints = true, bool useSound = true,
                        bool useBulkFxSound = true) override;
  /// Only shows the hit effect: a blocker is not frozen by it.
  bool BreakGem(bool isForceBreak = false) override;
  bool WillBlockCarpetSpreadOnPiece() override { return NumLayers > 1; }

  void HitBlockerTile() { TileDestroy(false, true, true, true); }
  void BreakGemExtraSpecialHit();
  virtual void HitTile();
  /// Grows a layer back, if it may.
  virtual void RegenTile();
  void UnSetIsFirstTime() { _isFirstTime = false; }
  /// A colour for a held plain tile that does not line up with the tiles around the blocker.
  int GetValidSpawnedTileRandomColor() const;

 protected:
  using Listener = Ref<NeighbourMatchesListener>;

  void Start() override;
  void OnDisable() override;
  virtual void InitRenderer() {}
  /// The reaction to a hit that has already taken its layer.
  virtual void HittingTile();
  /// The renderer shows the hit, by whatever dealt it, and the picture of a special hitting the
  /// tile goes.
  void ShowTheHit();
  virtual void HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                           Ref<AbstractTile> neighbor);
  virtual void HandleOnNeighborTileForcesEventLaunch(Listener, Ref<Match3BoardPiece>,
                                                     Ref<AbstractTile> tile);
  /// The colour that the blocker shows, or will leave behind.
  virtual int EventualColor() const { return tileColor; }

  bool IsHitByMatchOf(Ref<AbstractTile> neighbor) const;
  Ref<AbstractBlockerRenderer> BlockerRenderer() const;
  void InitRendererWith(const ValueList& parameters);
  /// Lets the renderer show the layer that `RegenTile` has just added, if any.
  void ShowRegrowth();

  bool _wasHit = false;  ///< Since the last regrowth check.

 private:
  void HandleOnNeighborWinConditionTileMatched(Listener, Ref<Match3BoardPiece>,
                                               Ref<AbstractTile> tile);
  void HandleOnNewMove();
  Routine CheckForRegenOnceStable();
  bool BaseCheckForRegen();
  std::map<int, int> CountColorsInLine() const;

  int _turnsWithoutHits = 0;
  bool _isFirstTime = true;
  bool _isRegenerating = false;
  bool _isShuffle = false;
};

}  // namespace quillmoor
