/*
 * Tracks the target tiles on the board and gives the spawners a special rule when more may come.
 * Level load fills the list once, and each later spawn of a target adds to it. A destroyed tile is
 * handled in a callback handed to the turn director, which may then arm the spawners. The flag
 * `_canSpawn` is the latch between the two halves: arming sets it, and the next target spawned
 * clears it.
 */
#include "game/match3/matching/spawning/BasicSpawnerController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractSpawnerController) {
  ENGINE_FIELDS(ammountTilesToSpawn, maxTilesOnBoard, spawnRule);
}
ENGINE_DESCRIBE(BasicSpawnerController) { ENGINE_FIELDS(spawnersAllowed); }

void BasicSpawnerController::Awake() {
  Match3Logic::OnLevelLoaded.Add(this, &Self::HandleOnLevelLoaded);
  TileSpawnerBehavior::OnSpawnedTile.Add(this, &Self::HandleOnSpawnedTile);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
}

// A target is told by its type alone, so its colour doesn't matter. Without a rule no tile is a
// target.
bool BasicSpawnerController::IsTarget(Ref<AbstractTile> tile) const {
  return spawnRule && std::ranges::any_of(spawnRule->ruleEntries, [=](const auto& entry) {
           return entry->tileToSpawn && entry->tileToSpawn->tileType == tile->tileType;
         });
}

void BasicSpawnerController::HandleOnLevelLoaded() {
  Match3Logic::OnLevelLoaded.RemoveAll(this);
  _tilesOnBoard = Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard();
  std::erase_if(_tilesOnBoard, [this](auto tile) { return !IsTarget(tile); });
  Log::Info("NUMBER OF TILES ON BOARD = {0}", GetSpawnedTilesCount());
}

void BasicSpawnerController::HandleOnSpawnedTile(Ref<AbstractTile> tile) {
  if (!IsTarget(tile)) return;
  _canSpawn = false;
  _tilesOnBoard.push_back(tile);
  // Tiles present at level load are not in this total, so `ammountTilesToSpawn` limits just those
  // spawned in play.
  Log::Info("SPAWNED TILES INCREASE: {}", ++_spawnedTiles);
}

void BasicSpawnerController::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  Match3Manager::Instance()->match3TurnDirector->LockDestroyTurn(
      this, Match3TurnDirector::TurnStates::Basic, 0,
      Bind(this, [this, tile] { TileDestroyed(tile); }));
}

void BasicSpawnerController::TileDestroyed(Ref<AbstractTile> tile) {
  // Any destroyed tile can arm the spawners, target or not, provided that both limits leave room
  // and they are not armed already.
  if (!_canSpawn && _spawnedTiles < ammountTilesToSpawn &&
      GetSpawnedTilesCount() < maxTilesOnBoard) {
    _canSpawn = true;
    SetAllSpawnersSpecialSpawnRule();
    Log::Info("DESTROYED. Count now is: {}\n Max is: {}\n Spawned are: {}", GetSpawnedTilesCount(),
              maxTilesOnBoard, _spawnedTiles);
  }
  // A tile that was not in the list erases nothing and so raises no event.
  if (std::erase(_tilesOnBoard, tile) > 0) OnTargetTileDestroyed(tile->tileType);
}

void BasicSpawnerController::SetAllSpawnersSpecialSpawnRule() {
  for (const auto& piece : Match3Manager::Instance()->logic->tileSpawners) {
    const auto spawner = piece ? piece->GetComponent<TileSpawnerBehavior>() : nullptr;
    if (!spawner) continue;
    if (spawnersAllowed.empty() || std::ranges::count(spawnersAllowed, piece) > 0) {
      spawner->specialSpawnRule = spawnRule;
    } else if (!spawner->tileSpawnRules.empty()) {
      // A spawner outside the allowed list goes by the first of its own rules; one that has none
      // keeps its special rule as it is.
      spawner->specialSpawnRule = spawner->tileSpawnRules.front();
    }
  }
}

}  // namespace quillmoor
