/*
 * Listens to tile drags and reports the neighbouring piece that a drag of the watched tile points
 * at. A drag vector is turned into a link by its angle, and the link into a neighbour; no event is
 * raised when either step yields nothing. Init subscribes, and Destroy has to be called to
 * unsubscribe.
 */
#include "game/match3/levels/queries/DragDirectionDetector.h"

#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/input/ZRTileSwitchInput.h"

namespace quillmoor {
namespace {

float DegreesBetween(Vec2 a, Vec2 b) {
  const float lengths = glm::length(a) * glm::length(b);
  // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
  return lengths < 1e-15f ? 0 : glm::degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)));
}

}  // namespace

void DragDirectionDetector::Init(Ref<AbstractTile> tile, bool diagonals) {
  startedTile = tile;
  allowDiagonals = diagonals;
  ZRTileSwitchInput::OnTileDragged.Add(this, &DragDirectionDetector::HandleOnTileDragged);
}

void DragDirectionDetector::Destroy() { ZRTileSwitchInput::OnTileDragged.RemoveAll(this); }

LinkType DragDirectionDetector::DirectionOf(Vec2 drag, bool diagonals) {
  const float threshold = diagonals ? 30 : 45;
  for (int link = 0; link < static_cast<int>(LinkType::Count); link += diagonals ? 1 : 2) {
    const BoardCoord step = Match3BoardPiece::linkOffsets[link];
    // The first link within the threshold wins, not the nearest. The row is negated because drag y
    // runs against the row numbers: an offset of row -1 becomes y 1.
    if (DegreesBetween(drag, {step.col, -step.row}) <= threshold)
      return static_cast<LinkType>(link);
  }
  return LinkType::Count;
}

Ref<Match3BoardPiece> DragDirectionDetector::GetBoardPieceByDragVector(Ref<Match3BoardPiece> piece,
                                                                       Vec2 drag) const {
  const LinkType direction = DirectionOf(drag, allowDiagonals);
  return piece && direction != LinkType::Count ? piece->GetNeighbor(direction) : nullptr;
}

void DragDirectionDetector::HandleOnTileDragged(Ref<AbstractTile> tile, Vec2 drag) {
  if (!tile || tile != startedTile) return;
  if (const auto neighbour = GetBoardPieceByDragVector(tile->BoardPiece(), drag))
    OnDirectionDetected(neighbour);
}

}  // namespace quillmoor
