/*
 * Runs the bonus round as one long routine over the board. Entering the state turns off tile input
 * and hints and starts FreeFall, which sets off the power pieces it finds, trades the remaining
 * moves for new ones and then sets those off too. New pieces arrive through a callback from the
 * HUD's flyer, and _piecesToLand ties those landings back to the waiting routine. The round ends
 * on a stable board or through StopFreefall, and both ways lead to FreeFallFinished.
 */
#include "game/match3/flow/states/FreeFallState.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Configuration.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {
namespace {

Shared<Match3Configuration> Tuning() { return Match3Manager::Instance()->configuration(); }

// A null tile counts as not destroyable, so the tile of an empty cell can be passed in.
bool CanStillBeDestroyed(Ref<AbstractTile> tile) {
  return tile && tile->isDestructible() && !tile->isDestroying;
}

TileList FindPowerPieces() {
  TileList tiles = Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard();
  std::erase_if(tiles, [](Ref<AbstractTile> tile) {
    return !tile.Is<TriggerTile>() || !CanStillBeDestroyed(tile);
  });
  return tiles;
}

// Asked twice about a cell: when the candidates are gathered, and again when the flyer lands, as
// the board can change in between.
bool CanTakeBonusPiece(Ref<Match3BoardPiece> cell) {
  const Ref<AbstractTile> tile = cell->Tile();
  return CanStillBeDestroyed(tile) && !tile->IsMoving() && tile->tileType == TileTypeAsset::NORMAL;
}

// Another blast may destroy the tile during the wait. The reference then tests false, which both
// ends the wait and skips the call.
Routine DestroyOnceAtRest(Ref<AbstractTile> tile) {
  co_await While([tile] { return tile && tile->IsMoving(); });
  if (tile) tile->Destroy();
}

}  // namespace

ENGINE_DESCRIBE(FreeFallState) {}

void FreeFallState::Enter(const ValueMap&) {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  manager->tileSwitchInput->DisableInput(this);
  manager->hintsController->StopHintTiles(this, true);
  _routine = _myOwner->StartRoutine(FreeFall());
  Match3Logic::OnFreeFallStateEnter();
}

void FreeFallState::Exit(Shared<FSMState>) {
  // If the state is left before the board has settled, the handler must go too, or a later stable
  // board would still call FreeFallFinished.
  Match3Logic::OnStableBoard.RemoveAll(this);
  Log::Info("Number of specials created: {}", _spawnedTriggers);
}

Routine FreeFallState::FreeFall() {
  _spawnedTriggers = 0;
  _freeFalling = true;
  Match3Logic::OnFreeFallStarted();
  // The passes are routines of their own, so that a skip does not stop them.
  co_await _myOwner->StartRoutine(DestroyAllTriggerTiles());

  const Ref<LoseMoves> moves = Match3Manager::Instance()->LoseCondition().As<LoseMoves>();
  if (moves && moves->remainingMoves() > 0) {
    co_await SpendRemainingMoves(moves);
    Match3Logic::OnFreeFallBonusSpawnsFinished();
    co_await _myOwner->StartRoutine(DestroyAllTriggerTiles());
  }
  // The handler is added before Unsettle, so that the stable board which this call asks for cannot
  // pass unnoticed.
  Match3Logic::OnStableBoard.Add(this, &FreeFallState::FreeFallFinished);
  _myOwner->Unsettle();
}

Routine FreeFallState::SpendRemainingMoves(Ref<LoseMoves> moves) {
  const Shared<Match3Configuration> tuning = Tuning();
  // The initial delay belongs to the opening pass. If that pass found no piece, the flag is still
  // up here and would hold back the second pass.
  _delaysFirstDetonation = false;
  ZRGame::Instance()->UI()->FireMovesCounterBurst();
  PieceList cells = Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard();
  std::erase_if(cells, std::not_fn(CanTakeBonusPiece));

  float interval = tuning->initialTimeBetweenSpawnPieces;
  // Read before the loop, which counts the moves down to zero.
  _piecesToLand = moves->remainingMoves();
  while (moves->remainingMoves() > 0) {
    co_await Seconds(interval);
    // The wait shrinks by a fixed step and stops at the size of that step: from 0.5 with a
    // reduction of 0.1 it goes 0.5, 0.4, 0.3, 0.2, 0.1, 0.1.
    interval =
        std::max(interval - tuning->reductionTimeForEachSpawn, tuning->reductionTimeForEachSpawn);
    moves->SetRemainingMoves(moves->remainingMoves() - 1);
    if (cells.empty()) continue;
    const Ref<Match3BoardPiece> cell = Random::Pick(cells);
    // A picked cell leaves the list, so no cell is sent two flyers.
    std::erase(cells, cell);
    SendBonusPiece(cell);
    if (moves->remainingMoves() > 0) _myOwner->TryCheckStableBoard();
  }

  // A move spent where no plain tile was left sends nothing, and so lands nothing: the wait then
  // takes the whole travel time.
  for (float waited = 0; waited < tuning->freefallTravelTime;) {
    waited += Time::DeltaTime();
    if (_piecesToLand < 1) break;
    co_await NextFrame();
  }
  co_await Seconds(tuning->freefall_delay);
}

void FreeFallState::SendBonusPiece(Ref<Match3BoardPiece> cell) {
  const Shared<Match3Configuration> tuning = Tuning();
  // The type is drawn at the start of the flight, so that the created event and the piece that
  // lands agree.
  const int tileType = ListExtensions::GetRandomWeightedItem(
      tuning->TileTypesToSpawnInFreeFall, tuning->TileTypesToSpawnInFreeFallWeights);
  const auto land = [this, cell, tileType](Ref<SceneObject>) { LandBonusPiece(cell, tileType); };
  ZRGame::Instance()->UI()->SendSpecialFlyer(cell->transform->Position(),
                                             tuning->freefallTravelTime, Bind(this, land));
  Match3Logic::OnFreeFallPieceCreated(tileType);
}

void FreeFallState::LandBonusPiece(Ref<Match3BoardPiece> cell, int tileType) {
  // Lowered before the check, because a flyer that finds its cell unusable has landed as well and
  // must not prolong the wait in SpendRemainingMoves.
  --_piecesToLand;
  if (!CanTakeBonusPiece(cell)) return;  // The board has changed under the flyer.
  // Held from before the spawn, since the cell may hold the new tile afterwards. The old one gives
  // its colour and shrinks away before it is removed.
  const Ref<AbstractTile> replaced = cell->Tile();
  Match3Manager::Instance()->BoardRenderer()->SpawnSpecificTileAt(cell->BoardPosition, tileType,
                                                                  replaced->tileColor);
  tween::Scale(replaced, 0.f, Tuning()->freeFallTransformScaleTime)
      .SetEase(Ease::OutCubic)
      .OnComplete(replaced, [replaced] { replaced->DestroyGameObject(); });
}

Routine FreeFallState::DestroyAllTriggerTiles() {
  while (true) {
    const TileList found = FindPowerPieces();
    if (found.empty()) {
      // An empty scan does not end the pass by itself. The board must also be stable a frame
      // later; otherwise a check is asked for, unless one is running, and the scan is repeated.
      co_await NextFrame();
      if (_myOwner->IsBoardStable()) break;
      if (!_myOwner->isCheckingStableBoard) _myOwner->TryCheckStableBoard();
      continue;
    }
    // All pieces of the scan are added though one is set off: three pieces that go one per scan
    // give 3 + 2 + 1 = 6.
    _spawnedTriggers += std::ssize(found);
    if (std::exchange(_delaysFirstDetonation, false))
      co_await Seconds(Tuning()->destroyTrigger_initialDelay);
    // Started apart from this loop, so that a piece which is still falling does not hold up the
    // next pick.
    _myOwner->StartRoutine(DestroyOnceAtRest(Random::Pick(found)));
    _myOwner->Unsettle();
    co_await Seconds(Tuning()->destroyTrigger_freefallDelay);
  }
  _myOwner->Unsettle();
}

void FreeFallState::StopFreefall() {
  _routine.Stop();
  FreeFallFinished();
}

void FreeFallState::FreeFallFinished() {
  // The exchange lets one call through for each round, so StopFreefall does no harm after a stable
  // board has ended it.
  if (!std::exchange(_freeFalling, false)) return;
  _myOwner->isMatch3EngineGameStarted = false;
  Match3Logic::OnStableBoard.RemoveAll(this);
  Match3Logic::OnFreeFallFinished();
}

}  // namespace quillmoor
