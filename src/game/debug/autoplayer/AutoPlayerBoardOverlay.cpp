/*
 * Marks cells of the board on screen by copying a hidden marker object onto each. Goal tiles and
 * the tiles of the best move have a marker and a list of copies each, so redrawing one set leaves
 * the other alone.
 */
#include "game/debug/autoplayer/AutoPlayerBoardOverlay.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AutoPlayerBoardOverlay) {
  ENGINE_FIELDS(_objectiveContributorOverlay, _matchNodeOverlay);
}

void AutoPlayerBoardOverlay::Start() {
  // Copies are made from these two, so they stay hidden themselves; that is why Mark has to switch
  // each copy on.
  _objectiveContributorOverlay->SetActive(false);
  _matchNodeOverlay->SetActive(false);
}

void AutoPlayerBoardOverlay::HighlightObjectiveContributors(
    const std::vector<ObjectiveContributingNode>& nodes) {
  std::vector<BoardCoord> cells;
  for (const ObjectiveContributingNode& node : nodes)
    cells.push_back(node.tile->BoardPiece()->BoardPosition);
  Mark(_objectiveOverlays, _objectiveContributorOverlay, cells);
}

void AutoPlayerBoardOverlay::HighlightPotentialMatch(
    const std::optional<AutoPlayerBoardMatch>& match) {
  Mark(_matchNodeOverlays, _matchNodeOverlay, match ? match->nodes : std::vector<BoardCoord>());
}

void AutoPlayerBoardOverlay::Mark(Markers& markers, Ref<SceneObject> marker,
                                  const std::vector<BoardCoord>& cells) {
  // The old copies go first, so an empty list of cells simply clears the set. A cell listed twice
  // gets two markers.
  for (const Ref<SceneObject>& old : std::exchange(markers, {})) Destroy(old);
  for (const BoardCoord cell : cells) {
    const Ref<SceneObject> copy = markers.emplace_back(Instantiate(marker, transform));
    copy->transform->SetPosition({GetBoardPositionForUIObject(cell), 0});
    copy->SetActive(true);
  }
}

Vec2 AutoPlayerBoardOverlay::GetBoardPositionForUIObject(BoardCoord cell) {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  return manager->gameCamera->WorldToScreenPoint(
      manager->gameBoard()->Item(cell)->transform->Position());
}

}  // namespace quillmoor
