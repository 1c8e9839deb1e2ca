/*
 * Puts wall objects on the cells that the board's walls manager has on record. InitComponent takes
 * the grid size and makes sure there is a template, then InitializeWalls creates one tile per
 * walled cell and switches on the children whose sides have a wall. The manager must have its
 * cells before this runs, because the walls are read from it once. At the end the template and hit
 * sound go back to the manager for use when walls break.
 */
#include "game/match3/obstacles/walls/WallPiecesController.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/obstacles/walls/WallPieceBlockerRenderer.h"
#include "game/match3/obstacles/walls/WallPieceTile.h"
#include "game/match3/obstacles/walls/WallPiecesManager.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {

namespace {

const ControllerBuilder kWalls(ControllerInfo::WALL_PIECES_CONTROLLER,
                               [](const ControllerContext& board) {
                                 return board.Create<WallPiecesController>();
                               });

}  // namespace

ENGINE_DESCRIBE(WallPiecesController) { ENGINE_FIELDS(wallPiecePrefab); }

void WallPiecesController::InitComponent() {
  const auto grid = GetComponentInParent<GameBoard>(Inactive::Include);
  if (grid) {
    _gridRowSize = grid->numRows;
    _gridColSize = grid->numColumns;
  }
  // A template already assigned wins; the asset is loaded only when the field is empty.
  if (!wallPiecePrefab) wallPiecePrefab = Assets::Get<SceneObject>(WALL_PIECES_PREFAB_KEY);
  if (!wallPiecePrefab) return Log::Error("walls: no template \"{}\"", WALL_PIECES_PREFAB_KEY);
  InitializeWalls();
}

void WallPiecesController::InitializeWalls() {
  const auto board = GetComponentInParent<Board>(Inactive::Include);
  const auto walls = board ? board->wallPiecesManager() : nullptr;
  const auto renderer = GetComponentInParent<Match3BoardRenderer>(Inactive::Include);
  const auto grid = GetComponentInParent<GameBoard>(Inactive::Include);
  if (!walls || !renderer || !grid) return;
  // Half the spacing between two cell centres is the seam between them, so a spacing of 1 puts
  // Left and Top walls 0.5 from the centre. Right and Bottom walls use the manager's distance
  // instead.
  _verticalBoardPieceSize = renderer->verticalTileDistance * 0.5f;
  _horizontalBoardPieceSize = renderer->horizontalTileDistance * 0.5f;
  const float distance = walls->GetWallDistanceFromCenter();
  for (int row = 0; row < _gridRowSize; ++row) {
    for (int col = 0; col < _gridColSize; ++col) {
      if (!walls->DoesBoardPieceHaveAnyWallPieces(row, col)) continue;
      const auto piece = grid->Item(row, col);
      if (!piece) continue;
      // The tile becomes a child of the board piece, where DestroyWallPieceFinal later searches
      // for it.
      const auto tile =
          Instantiate(wallPiecePrefab, piece->transform)->GetComponent<WallPieceTile>();
      if (!tile) continue;
      tile->transform->SetPosition(piece->transform->Position());
      // at() needs the key to exist; AddCellToInGameWalls fills this map and the one tested above
      // for the same cells.
      const BoardSeamInfo& seam = walls->boardSeamsInfoLookUpDict().at({row, col});
      const std::array<std::pair<Vec3, int>, 4> places{
          {{{-_horizontalBoardPieceSize, 0, 0}, seam.leftWallLayer},
           {{0, _verticalBoardPieceSize, 0}, seam.topWallLayer},
           {{distance, 0, 0}, seam.rightWallLayer},
           {{0, -distance, 0}, seam.bottomWallLayer}}};
      // The index means Left, Top, Right, Bottom in the places array, in the tile's children and
      // in the manager alike.
      for (int index = 0; index < 4; ++index) {
        if (!walls->DoesWallPieceExist({row, col}, index)) continue;
        if (index >= std::ssize(tile->wallPiecesTileChildren)) break;
        const auto wall = tile->wallPiecesTileChildren[index];
        if (!wall) continue;
        wall->transform->SetLocalPosition(places[index].first);
        wall->SetActive(true);
        // A recorded layer count of 0 still gives a wall of one layer.
        if (const auto wallRenderer = wall->GetComponent<WallPieceBlockerRenderer>())
          wallRenderer->SetWallPieceLayers(std::max(places[index].second, 1));
      }
    }
  }
  if (walls->GetIfBoardHasWallPieces()) {
    walls->SaveWallPiecePrefabs(wallPiecePrefab);
    walls->SetWallPiecesHitSFX(WALL_TILE_HIT_AUDIO_SFX);
  }
}

}  // namespace quillmoor
