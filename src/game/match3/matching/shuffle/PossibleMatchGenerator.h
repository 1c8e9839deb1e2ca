#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Gives a board without a move one, by gathering three tiles of a colour a swap short of a line.
class PossibleMatchGenerator {
 public:
  static inline Event<Ref<AbstractTile>> OnNewTileSpawnedFromPossibleMatchGenerator;

  explicit PossibleMatchGenerator(Ref<GameBoard> board = nullptr) : Board(board) {}

  Ref<GameBoard> Board;

  /// Returns false, with the board unchanged, when no shape fits. When power pieces may be moved,
  /// the shape's cells are added to `piecesToReshuffle`.
  bool GenerateMatch(bool isBoardSetup, bool allowUsingTriggerTiles,
                     PieceList* piecesToReshuffle = nullptr);

 private:
  bool IsUsable(Ref<Match3BoardPiece> piece) const;
  PieceList FindLocation(TileList candidates) const;
  PieceList FindShapeSlots(Ref<Match3BoardPiece> center) const;
  void CreateMissingTiles(TileList& chosen, const TileList& normalTiles) const;

  bool _isBoardSetup = false;
  bool _allowUsingTriggerTiles = false;
};

}  // namespace quillmoor
