/*
 * Turns a level's structure data into troll ball structures on the board and keeps each ball path
 * in a map keyed by its first cell. The builder checks the level data and hands over
 * configurations, and InitComponent instantiates whatever has been added by then. It then raises
 * OnSetUpTrollBallTargetStructures, on which waiting balls come back here to look up their path
 * and target by cell. Paths whose ball is still hidden in a blocker are drawn here, since no ball
 * is there to do it.
 */
#include "game/match3/obstacles/troll/TrollBallStructureController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/legacy/surprise/SurpriseBlockerTile.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/obstacles/troll/TrollPathBoardPieceRenderer.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/startup/boot/QuillmoorConstants.h"

namespace quillmoor {
namespace {

/// Whether the path can be followed on this board: two cells or more, each on the grid and next to
/// the one before, ending under the structure.
bool IsValidPath(const ControllerContext& board, const TrollBallStructureInfo& structure,
                 const std::vector<CellPos>& path) {
  // A path needs a starting cell for the ball and an end cell under the structure, so one cell is
  // not enough.
  if (path.size() < 2) return false;
  for (size_t index = 0; index < path.size(); ++index) {
    if (!board.grid.Contains(path[index].Row, path[index].Col)) return false;
    if (index == 0) continue;
    // Steps are counted along rows and columns together. From [2,3] to [2,4] gives 0 + 1 = 1 and
    // passes; the diagonal [3,4] gives 2 and a repeated cell gives 0, and both fail.
    const int steps = std::abs(path[index].Row - path[index - 1].Row) +
                      std::abs(path[index].Col - path[index - 1].Col);
    if (steps != 1) return false;
  }
  return structure.Covers(path.back().Coord());
}

const ControllerBuilder kTrollBallStructures(
    ControllerInfo::TROLL_BALL_STRUCTURE_CREATOR_TOKEN,
    [](const ControllerContext& board) -> Ref<SceneNode> {
      // A level without structures gets no controller at all, which is why Find can return null.
      if (board.info.trollBallStructures.empty()) return nullptr;
      const auto controller = board.Instantiate<TrollBallStructureController>();
      // Shared by all structures of the level, because the controller's map holds one path for
      // each starting cell.
      std::set<CellPos> starts;
      for (const TrollBallStructureInfo& info : board.info.trollBallStructures) {
        // A structure whose origin is off the board is left out.
        if (!board.IsOnBoard(info)) continue;
        // The clamp leaves room for at least one more ball of the three: a stored 5 becomes 2, and
        // -1 becomes 0.
        TrollBallStructureConfiguration configuration{
            {info.rowOrigin, info.columnOrigin, info.Columns(), info.Rows(), info.isMagnetPriority},
            std::clamp(info.trollBallStructureType, 0, 2),
            {}};
        for (const TrollPathCellPosition& path : info.trollPathCellPositionInfo) {
          const auto& cells = path.trollBallTrollPathPosition;
          // The insert runs only once the path has passed the check, so a broken path does not
          // claim its starting cell from a later good one.
          if (!IsValidPath(board, info, cells) || !starts.insert(cells.front()).second) {
            Log::Error("troll structure at [{},{}]: a path that cannot be followed is left out",
                       info.rowOrigin, info.columnOrigin);
            // Drops this path alone; the structure is still added with the paths that remain.
            continue;
          }
          configuration.trollPathCellPositionConfiguration.push_back(path);
        }
        controller->AddTrollBallStructureConfiguration(configuration);
      }
      return controller;
    });

}  // namespace

ENGINE_DESCRIBE(TrollBallStructureController) {
  ENGINE_FIELDS(trollBallStructurePrefab, _trollBallsLauchedAudios);
}

Ref<TrollBallStructureController> TrollBallStructureController::Create(Ref<Transform> parent) {
  return SceneObject::Create(TROLL_BALL_STRUCTURE_TOKEN, parent)
      ->AddComponent<TrollBallStructureController>();
}

// Looks under the active board first and falls back to everything below the manager. Inactive
// objects count in both searches. The result is null without a manager or a controller.
Ref<TrollBallStructureController> TrollBallStructureController::Find() {
  if (!Match3Manager::IsInstanceValid()) return nullptr;
  const auto manager = Match3Manager::Instance();
  const auto board = manager->ActiveBoard();
  const auto found =
      board ? board->GetComponentInChildren<TrollBallStructureController>(Inactive::Include)
            : nullptr;
  return found ? found
               : manager->GetComponentInChildren<TrollBallStructureController>(Inactive::Include);
}

Ref<TrollPathBoardPieceRenderer> TrollBallStructureController::PathRendererAt(BoardCoord cell) {
  const auto piece = Match3Manager::Instance()->gameBoard()->FindPiece(cell);
  return piece ? piece->GetComponentInChildren<TrollPathBoardPieceRenderer>(Inactive::Include)
               : nullptr;
}

// Indexes each path by its first cell, so that a ball can find its path from the cell it stands
// on. A second path with the same start would replace the first; the builder has already filtered
// those out.
void TrollBallStructureController::AddTrollBallStructureConfiguration(
    const TrollBallStructureConfiguration& configuration) {
  _trollBallStructureConfigurations.push_back(configuration);
  for (const TrollPathCellPosition& path : configuration.trollPathCellPositionConfiguration) {
    if (!path.trollBallTrollPathPosition.empty())
      _trollBallTrollPaths[path.trollBallTrollPathPosition.front().Coord()] =
          path.trollBallTrollPathPosition;
  }
}

void TrollBallStructureController::InitComponent() {
  const auto manager = Match3Manager::Instance();
  manager->aiSearchController->AddLevelAISearch("Auxiliar Panel");
  const auto board = BoardCoverer::ActiveBoardTransform();
  for (const TrollBallStructureConfiguration& configuration : _trollBallStructureConfigurations) {
    const auto structure = Instantiate(trollBallStructurePrefab, board);
    // A structure that does not fit on the board is destroyed before it enters the instance list,
    // so GetTrollBallStructure cannot hand it to a ball.
    if (!structure->InitComponent(configuration)) {
      Destroy(structure->sceneObject);
      continue;
    }
    BoardCoverer::BringInFront(structure);
    _trollBallStructureInstances.push_back(structure);
  }
  // Raised after the loop because the balls look up their target structure in the handler. The
  // flag follows, and a ball initialised from then on sets itself up instead of waiting for the
  // event.
  OnSetUpTrollBallTargetStructures();
  _hasTrollBallStructuresSetUp = true;
  PrepareHiddenPaths();
  // Starts at a random sound, from the cosmetic generator; an empty list has no index to draw.
  if (!_trollBallsLauchedAudios.empty())
    _currentTrollBallAudioIndex =
        static_cast<int>(Random::Cosmetic().Index(_trollBallsLauchedAudios.size()));
}

// Draws the paths whose ball is not on the board yet. A visible ball draws its own in
// TrollBallTile::SetUpTrollPath, while one released later finds its path already drawn and leaves
// it alone.
void TrollBallStructureController::PrepareHiddenPaths() {
  const int ball =
      TileTypeAsset::Current()->GetTileByName(QuillmoorConstants::TROLL_BALL_TILE_NAME);
  const auto board = Match3Manager::Instance()->gameBoard();
  for (const auto& [start, path] : _trollBallTrollPaths) {
    const auto piece = board->FindPiece(start);
    const auto tile = piece ? piece->Tile() : nullptr;
    const auto holder = tile.As<MatchAwareBlockerTile>();
    // A crate, or any blocker, that hides the ball until it breaks.
    const bool hidesBall =
        tile.Is<SurpriseBlockerTile>() ||
        (holder && holder->hasSpawnData && holder->spawnData.toSpawnType == ball);
    if (!hidesBall) continue;
    std::vector<Ref<TrollPathBoardPieceRenderer>> renderers;
    // The last cell lies under the structure and is passed on separately, so a path of 4 cells
    // yields 3 renderers.
    for (size_t index = 0; index + 1 < path.size(); ++index)
      renderers.push_back(PathRendererAt(path[index].Coord()));
    SetUpIndividualTrollPaths(renderers, path.back().Coord());
  }
}

std::vector<CellPos> TrollBallStructureController::GetTrollBallTilePathWay(int row,
                                                                           int column) const {
  const auto path = _trollBallTrollPaths.find({row, column});
  return path == _trollBallTrollPaths.end() ? std::vector<CellPos>{} : path->second;
}

int TrollBallStructureController::GetPreviousTrollPathIndex(BoardCoord start,
                                                            BoardCoord cell) const {
  const auto path = _trollBallTrollPaths.find(start);
  if (path == _trollBallTrollPaths.end()) return -1;
  const auto found = std::ranges::find(path->second, cell, &CellPos::Coord);
  if (found == path->second.end()) return -1;
  // On a path A, B, C, asking for C gives 2 - 1 = 1, the index of B. Asking for A gives -1, the
  // same answer as for a cell that is not found.
  return static_cast<int>(found - path->second.begin()) - 1;
}

Ref<TrollBallStructure> TrollBallStructureController::GetTrollBallStructure(int row,
                                                                            int column) const {
  for (const auto& structure : _trollBallStructureInstances) {
    if (structure && structure->IsTrollBallStructureConnectedToTrollPath(row, column))
      return structure;
  }
  return nullptr;
}

std::string TrollBallStructureController::GetAlternatingTrollBallStructureAudio() {
  if (_trollBallsLauchedAudios.empty()) return {};
  const int index = std::clamp(_currentTrollBallAudioIndex, 0,
                               static_cast<int>(_trollBallsLauchedAudios.size()) - 1);
  // Wraps round at the end: with 3 sounds and index 2, sound 2 is returned and 0 is stored for the
  // next call.
  _currentTrollBallAudioIndex = (index + 1) % static_cast<int>(_trollBallsLauchedAudios.size());
  return _trollBallsLauchedAudios[index];
}

void TrollBallStructureController::SetUpIndividualTrollPaths(
    const std::vector<Ref<TrollPathBoardPieceRenderer>>& renderers, BoardCoord structureCell) {
  const int count = static_cast<int>(renderers.size());
  if (count == 0 || !renderers[0]) return;
  // With one cell the structure is the next cell straight away, and renderers[1] below would be
  // out of range.
  if (count == 1) return renderers[0]->SetTrollPathFirstPiece(structureCell.row, structureCell.col);
  // Treats the structure's cell as the one after the last renderer, so the last piece is shaped
  // like those before it.
  const auto cellOf = [&](int index) {
    return index == count ? structureCell : renderers[index]->trollPathBoardCoord();
  };
  if (!renderers[1]) return;
  renderers[0]->SetTrollPathFirstPiece(cellOf(1).row, cellOf(1).col);
  // Each piece after the first is shaped by both its neighbours. With 3 renderers, index 2 shapes
  // renderer 1 between cells 0 and 2, and index 3 shapes renderer 2 between cell 1 and the
  // structure's cell.
  for (int index = 2; index <= count; ++index) {
    // A missing renderer ends the work, since cellOf would dereference it; pieces shaped before
    // the gap keep their shape.
    if (!renderers[index - 1] || !renderers[index - 2] || (index < count && !renderers[index]))
      return;
    renderers[index - 1]->SetTrollPathNormalPiece(cellOf(index - 2), cellOf(index));
  }
}

}  // namespace quillmoor
