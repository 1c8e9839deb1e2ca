/*
 * Implements the goals whose entries are drop items, on top of the counting in WinCollectTiles.
 * DropWinCondition follows the spawner's event and reports how many are still needed.
 * ZRDropWinCondition adds up the drop goals of the remaining boards, waits for a stable board with
 * items on it, and then marks the pieces where items leave. It sets the markers anew whenever a
 * drop tile asks for that, and its progress mixes collected items with the rows that items on the
 * board have come down.
 */
#include "game/match3/levels/goals/collect/DropWinConditions.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/actions/TileSpawnInfo.h"
#include "game/match3/levels/document/BoardInfo.h"
#include "game/match3/levels/goals/collect/CollectSerializers.h"
#include "game/match3/levels/queries/BoardQueries.h"
#include "game/match3/matching/spawning/BasicSpawnerController.h"
#include "game/match3/obstacles/drops/DropTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

/// Whether a tile on the piece has nowhere further to fall.
bool IsEndOfFall(Ref<Match3BoardPiece> piece) {
  if (piece->IsEmpty()) return false;
  std::set<Ref<Match3BoardPiece>> seen;  // Turned gravity can lead the links in a circle.
  // Empty pieces below are passed over, so a piece followed by two empty ones is an end, while a
  // non-empty piece anywhere further down means it is not. The walk also stops when a piece turns
  // up a second time.
  for (auto below = piece->BottomLink(); below && seen.insert(below).second;
       below = below->BottomLink()) {
    if (!below->IsEmpty()) return false;
  }
  return true;
}

}  // namespace

ENGINE_DESCRIBE(AbstractDropGoal) {}

int AbstractDropGoal::DropTileType() {
  return TileTypeAsset::Current()->GetTileByName("PetitFour");
}

// True means an error: no entries at all, or one of another kind.
bool AbstractDropGoal::CheckErrors() {
  return destroyTiles.empty() || std::ranges::any_of(destroyTiles, [](const auto& entry) {
           return entry->tileType != DropTileType();
         });
}

ENGINE_DESCRIBE(DropWinCondition) {}

void DropWinCondition::InitComponent() {
  Base::InitComponent();
  if (const auto spawner = FindComponent<BasicSpawnerController>())
    spawner->OnTargetTileDestroyed.Add(this, &Self::HandleOnTargetTileDestroyed);
}

void DropWinCondition::HandleOnTargetTileDestroyed(int tileType) {
  // Searches from the back, so the last entry wins where a kind occurs more than once.
  const auto entry = std::find_if(destroyTiles.rbegin(), destroyTiles.rend(),
                                  [&](const auto& pair) { return pair->tileType == tileType; });
  if (entry == destroyTiles.rend()) return;
  // The display gets the number before this tile and the event the number after it: with 3
  // pending, "3" and "-1" go to the display and 2 to the event. The entry's current is not touched
  // here; it rises when the display reports back to the base class.
  UpdateGoalInfo(this, std::to_string((*entry)->Pending()), "-1", nullptr);
  OnGoalValueChanged(tileType, (*entry)->Pending() - 1);
}

ENGINE_DESCRIBE(ZRDropWinCondition) {}

void ZRDropWinCondition::InitComponent() {
  Base::InitComponent();
  // The base class adds up WinCollectSerializer goals; drop goals are stored under another type,
  // so they need a sum of their own.
  AddUpDropGoals();
  Match3Logic::OnShowBoard.Add(this, [this] {
    // Tested when the board is shown, so a goal that is inactive by then starts no routine.
    if (IsActiveAndEnabled()) StartRoutine(MarkExitsOnceStable());
  });
  DropTile::OnDropExitGraphicsNeedRecalculation.Add(this, &Self::PlaceExitGraphicsOnExitPieces);
}

void ZRDropWinCondition::AddUpDropGoals() {
  for (const BoardInfo& board : RemainingBoards()) {
    for (const auto& goal : board.WinConditionsOf<ZRDropWinSerializer>()) {
      for (const Shared<DestroyTilesPair>& asked : goal->destroyTiles) {
        for (const Shared<DestroyTilesPair>& own : destroyTiles) {
          // Kind and colour must both be equal, whatever isByColor says. An entry starting at 0
          // that meets goals asking for 2 and 3 ends with a total of 5.
          if (own->tileType == asked->tileType && own->tileColor == asked->tileColor)
            own->totalNumberRequired += asked->numberRequired;
        }
      }
    }
  }
}

Routine ZRDropWinCondition::MarkExitsOnceStable() {
  co_await Until([] {
    // Stability alone is not enough: a board can be at rest before its first drop item exists.
    return DropTile::aliveDropTiles != 0 && Match3Manager::Instance()->logic->IsBoardStable();
  });
  PlaceExitGraphicsOnExitPieces();
}

void ZRDropWinCondition::PlaceExitGraphicsOnExitPieces() {
  // The list is emptied as the old markers are destroyed, so repeated calls replace the markers
  // instead of piling them up.
  for (const Ref<SceneObject>& marker : std::exchange(_exitGraphics, {})) Destroy(marker);
  for (const Ref<Match3BoardPiece>& piece : GetExitBoardPieces())
    _exitGraphics.push_back(SpawnExitGraphic(piece));
}

PieceList ZRDropWinCondition::GetExitBoardPieces() const {
  const auto manager = Match3Manager::Instance();
  const auto item = manager->BoardRenderer()->FindTileTemplate(DropTileType()).As<DropTile>();
  // Items that are not destroyed at the board's limit have no exits. If no template is found, the
  // search goes on.
  if (item && !item->destroyOnBoardLimit) return {};

  std::set<BoardCoord> despawners;
  // The first remaining board is the one in play. Its despawner cells narrow the exits; when it
  // lists none, each piece at the end of a fall is an exit.
  if (const auto boards = RemainingBoards(); !boards.empty()) {
    for (const ControllerInfo& controller : boards.front().Controllers) {
      for (const CellPos& cell : controller.DeSpawners) despawners.insert(cell.Coord());
    }
  }
  PieceList exits = manager->gameBoard()->GetAllPiecesInBoard();
  std::erase_if(exits, [&](Ref<Match3BoardPiece> piece) {
    return !IsEndOfFall(piece) ||
           (!despawners.empty() && !despawners.contains(piece->BoardPosition));
  });
  return exits;
}

Ref<SceneObject> ZRDropWinCondition::SpawnExitGraphic(Ref<Match3BoardPiece> piece) {
  // Indexed by the numeric value of the gravity direction, so the order must follow that enum;
  // at() throws for a value outside the four.
  constexpr std::array kAngleByGravity{-90.f, 180.f, 90.f, 0.f};
  const Vec3 halfCell{Match3BoardRenderer::halfHorizTileDistance,
                      Match3BoardRenderer::halfVertTileDistance, 0};
  const Ref<SceneObject> marker =
      Instantiate(Assets::Get<SceneObject>(kExitGraphicPath), piece->transform);
  marker->transform->SetLocalEulerAngles(
      {0, 0, kAngleByGravity.at(static_cast<int>(piece->gravityDirection))});
  // The edge lies one half cell from the centre, so one and a half halves put the marker a quarter
  // of a cell beyond it, on the side items fall towards.
  marker->transform->SetLocalPosition(FallDirection(piece->gravityDirection) * halfCell * 1.5f);
  return marker;
}

// A collected item is worth the full height of the board, and one still on it is worth its row
// index plus one. With 8 rows, 3 items required, 1 collected and another in row 3, that is 8 + 4
// of 24, or 0.5. The clamp covers boards that hold more items than are still needed.
float ZRDropWinCondition::CalculateObjectiveProgress() const {
  const Ref<GameBoard> board = Match3Manager::Instance()->gameBoard();
  if (!board) return Base::CalculateObjectiveProgress();
  int rowsFallen = 0, rowsToFall = 0;
  for (const Shared<DestroyTilesPair>& entry : destroyTiles) {
    if (entry->tileType != DropTileType()) continue;
    rowsFallen += entry->current * board->numRows;
    rowsToFall += entry->numberRequired * board->numRows;
  }
  for (const auto& item :
       BoardQueries::GetTilesOnBoard(TileSpawnInfo("Dropper", false, false, false))) {
    rowsFallen += item->BoardPiece()->BoardPosition.row + 1;
  }
  return Clamp01(Fraction(rowsFallen, rowsToFall));
}

}  // namespace quillmoor
