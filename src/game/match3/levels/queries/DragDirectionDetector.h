#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Turns drags of one tile into the neighbouring cell that they point at.
class DragDirectionDetector : public Object {
 public:
  Event<Ref<Match3BoardPiece>> OnDirectionDetected;

  void Init(Ref<AbstractTile> tile, bool diagonals);
  void Destroy();
  /// `LinkType::Count` when the drag is too far off every direction.
  static LinkType DirectionOf(Vec2 drag, bool diagonals);
  Ref<Match3BoardPiece> GetBoardPieceByDragVector(Ref<Match3BoardPiece> piece, Vec2 drag) const;

 private:
  void HandleOnTileDragged(Ref<AbstractTile> tile, Vec2 drag);

  Ref<AbstractTile> startedTile;
  bool allowDiagonals = false;
};

}  // namespace quillmoor
