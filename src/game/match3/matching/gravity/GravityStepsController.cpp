/*
 * Runs the gravity of all tiles for one frame, over the board's cells and then over the tiles that
 * no cell holds. Passive gravity is spread over a period: each frame handles the cells between the
 * last index and the place that the clock has reached. Active gravity and its after-effects run
 * over everything each frame, but only while some tile is falling. The event handlers collect the
 * tiles without a cell, and the lists are pruned before they are used.
 */
#include "game/match3/matching/gravity/GravityStepsController.h"

#include "engine/reflect/Describe.h"
#include "game/config/performance/PerformanceController.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(GravityStepsController) {}

void GravityStepsController::InitComponent() {
  _justSpawnedGravities.clear();
  _noPieceGravities.clear();
  _auxiliaryGravities.clear();
  _board = Match3Manager::Instance()->gameBoard();
  _lastUpdatedIndex = 0;
  // The subscriptions outlast a board, so only the first call may add them. Later calls just reset
  // the lists and the index.
  if (std::exchange(_isSubscribed, true)) return;
  TileSpawnerBehavior::OnSpawnedTile.Add(this, &Self::HandleOnSpawnedTile);
  AbstractBoardPiece::OnTileChanged.Add(this, &Self::HandleOnTileChanged);
  Match3Logic::OnPauseGame.Add(this, [this](bool isPaused) { _isPaused = isPaused; });
}

void GravityStepsController::GravitySteps() {
  if (_isPaused || !_board || !Match3Manager::Instance()->logic->isMatch3EngineGameStarted) return;
  // This has to come first, as the passes below read the merged list that it builds.
  UpdateAuxiliarGravitiesList();
  UpdateMapActionToBoardAsync();
  // With no tile falling, the walks over the cells would find nothing to move.
  if (!TileGravityController::AnyIsFalling()) return;
  // Every tile moves before any lands.
  ApplyGravity(TileGravityController::ApplyActiveGravity);
  ApplyGravity(TileGravityController::ApplyPostGravityEffects);
}

void GravityStepsController::HandleOnSpawnedTile(Ref<AbstractTile> tile) {
  _justSpawnedGravities.push_back(tile->gravity);
}

void GravityStepsController::HandleOnTileChanged(Ref<Match3BoardPiece>, Ref<AbstractTile>,
                                                 Ref<AbstractTile> oldTile) {
  // Only a tile that still names a cell which no longer holds it is of interest. Walking the cells
  // would miss it and it would stop moving.
  if (!oldTile || !oldTile->BoardPiece() || oldTile->IsOnItsPiece()) return;
  // A second entry would apply gravity to the tile twice in a frame.
  if (std::ranges::count(_noPieceGravities, oldTile->gravity) == 0) {
    _noPieceGravities.push_back(oldTile->gravity);
  }
}

void GravityStepsController::UpdateAuxiliarGravitiesList() {
  std::erase_if(_justSpawnedGravities,
                [](auto gravity) { return !gravity || !gravity->justSpawned; });
  std::erase_if(_noPieceGravities,
                [](auto gravity) { return !gravity || gravity->abstractTile->IsOnItsPiece(); });
  _auxiliaryGravities = _justSpawnedGravities;
  std::ranges::copy(_noPieceGravities, std::back_inserter(_auxiliaryGravities));
}

void GravityStepsController::UpdateMapActionToBoardAsync() {
  const float rate = PerformanceController::gravityUpdateRate;
  // Without a period every tile is handled each frame, with the plain frame time.
  if (rate <= 0) return ApplyGravity(TileGravityController::ApplyPassiveGravity);

  const int cells = CellCount();
  _lastUpdatedTimes.resize(cells);
  // With a period of 0.5 and 80 cells, a clock at 10.125 gives 0.125 / 0.5 * 80 = 20, so cells up
  // to 19 are handled. At 10.25 the target is 40 and cells 20 to 39 follow.
  const int target = static_cast<int>(std::fmod(Time::PreciseNow(), rate) / rate * cells);
  // A frame as long as the period may end at the very place where it began.
  if (target < _lastUpdatedIndex || Time::DeltaTime() >= rate) {
    while (_lastUpdatedIndex < cells) UpdateRestingCell(_lastUpdatedIndex++);
    _lastUpdatedIndex = 0;
    MapActionToGravityList(TileGravityController::ApplyPassiveGravity,
                           Time::Now() - std::exchange(_lastUpdatedAuxiliariesTime, Time::Now()));
  }
  while (_lastUpdatedIndex < target) UpdateRestingCell(_lastUpdatedIndex++);
}

void GravityStepsController::UpdateRestingCell(int index) {
  if (const auto gravity = GravityOfCell(index)) {
    // Cells are visited about once a period, so the tile is given the time since this cell was
    // last updated and not the frame time.
    const float elapsed = Time::Now() - std::exchange(_lastUpdatedTimes[index], Time::Now());
    TileGravityController::ApplyPassiveGravity(*gravity, elapsed);
  }
}

void GravityStepsController::ApplyGravity(GravityAction action) {
  // Each tile is looked up just before its turn, so moves made earlier in the pass are taken into
  // account.
  for (int index = 0; index < CellCount(); ++index) {
    if (const auto gravity = GravityOfCell(index)) action(*gravity, Time::DeltaTime());
  }
  MapActionToGravityList(action, Time::DeltaTime());
}

void GravityStepsController::MapActionToGravityList(GravityAction action, float deltaTime) {
  for (const auto& gravity : _auxiliaryGravities) {
    if (gravity) action(*gravity, deltaTime);
  }
}

int GravityStepsController::CellCount() const { return _board->numRows * _board->numColumns; }

Ref<TileGravityController> GravityStepsController::GravityOfCell(int index) const {
  // The board's cells in the order of its rows, read in place: three walks a frame go over them.
  const PieceList& cells = _board->Cells();
  // Reverses the list: with 81 cells, index 0 is position 80 and index 80 is position 0. Lower
  // rows therefore come first, and a tile finds the cells below it already handled.
  const int position = CellCount() - 1 - index;
  if (position < 0 || position >= std::ssize(cells) || !cells[position]) return nullptr;
  const auto tile = cells[position]->Tile();
  return tile ? tile->gravity : nullptr;
}

}  // namespace quillmoor
