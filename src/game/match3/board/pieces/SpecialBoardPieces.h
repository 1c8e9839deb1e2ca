#pragma once

#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/tiles/TileSettingsCache.h"

namespace quillmoor {

// Playable cells that add a little to the ordinary one.

/// A plain playable cell that templates can name as a kind of its own.
class NormalEmptyBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(NormalEmptyBoardPiece, Match3BoardPiece)
};

/// A cell that sleeps under its cover, its tile hidden and held, until the board grows over it.
class ExpandableBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(ExpandableBoardPiece, Match3BoardPiece)

 public:
  bool isAwaken = false;

  void InitComponent(Ref<AbstractBoardRenderer> boardRenderer) override;
  /// Shows the tile and makes the cell playable; a blocker on it keeps it blocked.
  void AwakeBoardPiece();
  void LockTileUnder();
  void UnlockTileUnder() { _tileData.ResetTile(); }

 protected:
  void OnDestroy() override;

 private:
  void HandleOnTileChanged(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile,
                           Ref<AbstractTile> oldTile);
  void ShowTile(Ref<AbstractTile> tile, bool show) const;

  TileSettingsCache _tileData;
  Ref<AbstractTile> _lockedTile;  ///< Whose flags `_tileData` holds.
};

class IlluminableGizmetRenderer;

/// A cell under sand, or under stone and then sand, that loses a layer for each tile destroyed on
/// it; the sand may hide a trinket.
class IlluminableGizmetBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(IlluminableGizmetBoardPiece, Match3BoardPiece)

 public:
  static inline Event<Ref<IlluminableGizmetBoardPiece>> OnLayeredBoardPieceCleared;

  int NumLayers = 1;  ///< 2 is stone over sand.
  bool hasGizmet = false;

  void InitComponent(Ref<AbstractBoardRenderer> boardRenderer) override;

 protected:
  void OnDestroy() override;

 private:
  Ref<IlluminableGizmetRenderer> Renderer() const;
  void Listen(bool listen);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void TileDestroyedOnPiece();
};

}  // namespace quillmoor
