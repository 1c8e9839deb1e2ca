/*
 * Spreads moss by at most one cell each time the board settles. Event handlers record whether the
 * board is stable and whether a move was made, and ClearMoss records that moss was removed;
 * OnBoardStabilized tries a spread before it resets the last two. SpreadMoss picks a neighbour
 * from Candidates, and SpreadToPosition puts moss in its place and raises the goal count.
 */
#include "game/match3/obstacles/moss/MossController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/obstacles/moss/MossTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

namespace {

// Row and column steps to the four sides; diagonal neighbours are never reached.
constexpr BoardCoord MOSS_CHECK_DIRECTION_OFFSETS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Kinds of tile that moss can't grow over; Moss itself is listed, so it doesn't replace its own.
constexpr const char* kMossProofKinds[] = {"Moss",
                                           "ConveyorBeltEmptyTile",
                                           "BlockerIce",
                                           "Snow",
                                           "Rope",
                                           "PetitFour",
                                           "Crate",
                                           "HotCoals",
                                           "Pinecone",
                                           "Lantern",
                                           "Bell",
                                           "Splitters",
                                           "FrostCrystal",
                                           "TrollBall",
                                           "SnowCone",
                                           "Quilts",
                                           "WoodCarvingTile",
                                           "CollectibleSpawner",
                                           "SurpriseBoxTile"};

const ControllerBuilder kMoss(ControllerInfo::MOSS_CONTROLLER, [](const ControllerContext& board) {
  return board.Create<MossController>();
});

}  // namespace

ENGINE_DESCRIBE(MossController) {}

void MossController::InitComponent() {
  Match3Logic::OnStableBoard.Add(this, &Self::OnBoardStabilized);
  Match3Logic::OnUnstableBoard.Add(this, [this] { _boardStable = false; });
  Match3TurnDirector::OnNewMove.Add(this, [this] { _playerHasMadeValidMove = true; });
  const auto kinds = TileTypeAsset::Current();
  // Names are turned into tile types once here, so Candidates compares types and not strings.
  _mossTileType = kinds->GetTileByName("Moss");
  for (const char* name : kMossProofKinds)
    _invalidTileTypesToSpreadTo.insert(kinds->GetTileByName(name));
}

void MossController::OnDisable() {
  // The events are static and would otherwise go on calling a disabled controller.
  RemoveAll(this, Match3Logic::OnStableBoard, Match3Logic::OnUnstableBoard,
            Match3TurnDirector::OnNewMove);
}

void MossController::ClearMoss(Ref<MossTile> mossTile) {
  // Lasts until the next stable board, where it is raised again after the spread check.
  _mossCanSpread = false;
  std::erase(_mossTiles, mossTile);
}

void MossController::OnBoardStabilized() {
  _boardStable = true;
  if (CanMossSpread()) SpreadMoss();
  // Both resets come after the spread, since doing them first would wipe what the turn recorded.
  _mossCanSpread = true;
  _playerHasMadeValidMove = false;
}

PieceList MossController::Candidates() const {
  PieceList candidates;
  for (const auto& moss : _mossTiles) {
    // Entries whose moss is gone or has no piece are skipped, and covered moss doesn't spread.
    if (!moss || !moss->BoardPiece() || moss->IsCovered()) continue;
    const BoardCoord from = moss->BoardPiece()->BoardPosition;
    for (const BoardCoord offset : MOSS_CHECK_DIRECTION_OFFSETS) {
      const auto piece = moss->board->FindPiece({from.row + offset.row, from.col + offset.col});
      if (!piece || piece->IsCovered() || !piece->Tile()) continue;
      if (_invalidTileTypesToSpreadTo.contains(piece->Tile()->tileType)) continue;
      // A piece beside two mosses is listed once, which keeps its chance equal to the others'.
      if (std::ranges::count(candidates, piece) == 0) candidates.push_back(piece);
    }
  }
  return candidates;
}

void MossController::SpreadMoss() {
  PieceList candidates = Candidates();
  if (candidates.empty() || !CanMossSpread()) return;
  const auto hasPowerPiece = [](const auto& piece) { return piece->Tile()->isTrigger; };
  // Power pieces take precedence: if two of five candidates are triggers, only those two stay and
  // each has one chance in two.
  if (std::ranges::any_of(candidates, hasPowerPiece))
    std::erase_if(candidates, std::not_fn(hasPowerPiece));
  const auto piece = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  // Set while the tile is still in its cell, before the moss replaces it.
  if (const auto power = piece->Tile().As<TriggerTile>()) power->isMossTarget = true;
  SpreadToPosition(piece->BoardPosition);
}

void MossController::SpreadToPosition(BoardCoord positionToSpawn) {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  // Taken before the spawn, after which the cell holds the moss instead.
  const auto swallowed = renderer->gameBoard()->Item(positionToSpawn)->Tile();
  const auto moss = renderer->SpawnSpecificTileAt(positionToSpawn, _mossTileType, 0).As<MossTile>();
  // A failed spawn leaves the goal count as it was.
  if (!moss) return;
  IncreaseMossObjectiveCount();
  if (swallowed) moss->SetReplacedTile(swallowed);
}

void MossController::IncreaseMossObjectiveCount() {
  const auto hud = ZRGame::Instance()->UI();
  // A negative index means no goal on show matches, so there is nothing to raise.
  const int view = hud->GetMatchingObjectiveInfoView(MOSS_SPRITE_NAME);
  if (view >= 0)
    hud->objectiveInfoViews[view]->GetComponent<ObjectiveInfoView>()->IncreaseObjectiveCount(1);
}

}  // namespace quillmoor
