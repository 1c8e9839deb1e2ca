/*
 * Queues extra tiles of chosen kinds in answer to play. When the board is shown, the starting
 * count is taken and the total may come from a collect goal. A new move or a power-up then arms
 * the controller, and the next destroyed tile sets off one attempt, which hands the rule to the
 * spawners and queues a number of tiles with the board's spawner controller. The turn limit is a
 * second path that queues a single tile straight from the move.
 */
#include "game/match3/levels/spawners/SpecificTileSpawnerController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/levels/goals/MultipleWinConditions.h"
#include "game/match3/levels/goals/collect/WinCollectTiles.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/matching/spawning/TileSpawnerController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

Ref<Match3TurnDirector> Director() { return Match3Manager::Instance()->match3TurnDirector; }

}  // namespace

ENGINE_DESCRIBE(SpecificTileSpawnerController) {
  ENGINE_FIELDS(autoCalculeByWinCondition, isInfiniteSpawner, totalTilesToSpawn,
                maxTilesToSpawnPerTurn, minTilesOnBoard, maxTilesOnBoard, forceTrySpawnOnNextMove,
                spawnByTurnLimit, spawnTurnLimit, spawnRule);
}

void SpecificTileSpawnerController::InitComponent() {
  _boardSpawners = Match3Manager::Instance()->tileSpawnerController;
  tileTypes.clear();
  for (const Shared<RuleEntry>& entry : spawnRule->ruleEntries) {
    // An entry without a tile of its own falls back on its rule's type.
    tileTypes.push_back(entry->tileToSpawn ? entry->tileToSpawn->tileType : entry->RuleTileType());
  }

  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Self::HandleOnAnyTileDestroyed);
  Match3TurnDirector::OnNewMove.Add(this, &Self::HandleOnNewMove);
  Match3Logic::OnShowBoard.Add(this, &Self::HandleOnShowBoard);
  Match3Logic::OnTileSpawnersMoved.Add(this, &Self::CollectSpawners);
  Match3Logic::OnFreeFallStateEnter.Add(this, [this] { SetEnabled(false); });
  BoardAnimations::OnUserStartedTilesSwitch.Add(this, [this] { tileTypeCount = TileTypeCount(); });
  AbstractPowerUp::OnLaunchedPowerUp.Add(this, &Self::Arm);
}

void SpecificTileSpawnerController::OnDisable() {
  // This list has to match the events subscribed to in `InitComponent`; one left out would go on
  // calling a disabled component.
  RemoveAll(this, Match3TurnDirector::OnAnyTileDestroyed, Match3TurnDirector::OnNewMove,
            Match3Logic::OnShowBoard, Match3Logic::OnTileSpawnersMoved,
            Match3Logic::OnFreeFallStateEnter, BoardAnimations::OnUserStartedTilesSwitch,
            AbstractPowerUp::OnLaunchedPowerUp);
}

int SpecificTileSpawnerController::TileTypeCount() const {
  int count = 0;
  for (const Ref<AbstractTile>& tile :
       Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard()) {
    // Counts matching entries, not just a yes or no: if two entries of the rule share a kind, each
    // tile of it counts twice.
    count += static_cast<int>(std::ranges::count(tileTypes, tile->GetFinalTileType()));
  }
  return count;
}

void SpecificTileSpawnerController::CollectSpawners() {
  spawners = Match3Manager::Instance()->gameBoard()->GetComponentsInChildren<TileSpawnerBehavior>();
}

void SpecificTileSpawnerController::HandleOnShowBoard() {
  CollectSpawners();
  // The starting count must be set before `TakeTotalFromGoal`, which subtracts it.
  tileTypeCount = initialTilesTypeCount = TileTypeCount();
  if (!autoCalculeByWinCondition || TakeTotalFromGoal()) return;
  // No collect goal asks for these kinds, so the configured total stands, and a total of 0 turns
  // the spawner endless.
  autoCalculeByWinCondition = false;
  if (totalTilesToSpawn == 0) isInfiniteSpawner = true;
}

bool SpecificTileSpawnerController::TakeTotalFromGoal() {
  const auto root = Match3Manager::Instance()->WinConditions().As<MultipleWinConditions>();
  if (!root) return false;
  for (const Ref<AbstractWinCondition>& child : root->winConditionsList) {
    const auto goal = child.As<WinCollectTiles>();
    if (!goal) continue;
    for (const Shared<DestroyTilesPair>& entry : goal->destroyTiles) {
      if (std::ranges::count(tileTypes, entry->tileType) == 0) continue;
      // Tiles already on the board count towards the goal: 30 required with 6 at the start leaves
      // 24 to make. The first matching entry wins.
      totalTilesToSpawn = entry->numberRequired - initialTilesTypeCount;
      return true;
    }
  }
  return false;
}

void SpecificTileSpawnerController::HandleOnNewMove() {
  if (spawnByTurnLimit) CheckTurnLimit();
  // The callback arms first and then gives back the lock that this call took; without the unlock,
  // the lock would stay held.
  Director()->LockMoveTurn(this, TurnStates::Basic, 0, Bind(this, [this] {
                             Arm();
                             Director()->UnlockMoveTurn(this, TurnStates::Basic);
                           }));
}

void SpecificTileSpawnerController::Arm() {
  tileTypeCount = TileTypeCount();
  // With a turn limit the controller is armed even on a full board; `NumSpawnSlotsOnBoard` then
  // still holds the number at 0.
  if (tileTypeCount < maxTilesOnBoard || spawnByTurnLimit) canSpawn = true;
}

void SpecificTileSpawnerController::CheckTurnLimit() {
  if (totalTilesDestroyed >= totalTilesToSpawn) return;
  // With a limit of 3, two moves only count and the third queues a tile. If the board is full by
  // then, the counter is not reset, so the first move with room queues it.
  if (++currentTurnCounter < spawnTurnLimit || TileTypeCount() >= maxTilesOnBoard) return;
  _boardSpawners->AddCommonTileSpawnRule(spawnRule, 1);
  currentTurnCounter = 0;
}

void SpecificTileSpawnerController::HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) {
  Director()->LockDestroyTurn(
      this, TurnStates::Basic, 0,
      Bind(this, [this, tileType = tile->tileType] { TileDestroyed(tileType); }));
}

void SpecificTileSpawnerController::TileDestroyed(int tileType) {
  // Counted before the early return below, so the tally is right even when no attempt is made.
  if (std::ranges::count(tileTypes, tileType) > 0) ++totalTilesDestroyed;
  // The flag stays set until an attempt queues something, so each destroyed tile tries again until
  // then, with or without a new move.
  if (forceTrySpawnOnNextMove) canSpawn = true;
  if (!canSpawn ||
      std::ranges::any_of(tileTypes, [this](int type) { return toIgnoreTypes.contains(type); }))
    return;

  GiveRuleToSpawners();
  // Tiles have gone since `Arm` counted them, and `NumToSpawn` reads this field.
  tileTypeCount = TileTypeCount();
  if (const int number = NumToSpawn(); number > 0) {
    forceTrySpawnOnNextMove = false;
    _boardSpawners->AddCommonTileSpawnRule(spawnRule, number);
  }
  // One attempt for each arming, even if it queued nothing. The early return above leaves the
  // controller armed.
  canSpawn = false;
}

void SpecificTileSpawnerController::GiveRuleToSpawners() {
  for (const Ref<TileSpawnerBehavior>& spawner : spawners) {
    if (!spawner || std::ranges::count(spawnersToIgnore, spawner) > 0) continue;
    RuleEntryList& allowed = spawner->specialSpawnRule->ruleEntries;
    for (const Shared<RuleEntry>& entry : spawnRule->ruleEntries) {
      // Attempts repeat, so an entry the spawner already has is not added again.
      if (std::ranges::none_of(allowed, [&](const auto& other) { return other->Equals(*entry); }))
        allowed.push_back(entry);
    }
  }
}

int SpecificTileSpawnerController::NumToSpawn() {
  // Tiles queued but not yet on the board are taken off both limits, or they would be ordered
  // twice.
  const int waiting = _boardSpawners->GetCommonTileSpawnRuleCount(spawnRule);
  return std::min(NumLeftToSpawn(waiting), NumSpawnSlotsOnBoard(waiting));
}

int SpecificTileSpawnerController::NumLeftToSpawn(int numWaitingToSpawn) const {
  if (isInfiniteSpawner) return maxTilesToSpawnPerTurn;
  // Destroyed tiles include the starting ones, hence the starting count is added back. Total 24,
  // start 6, 4 on the board, 1 waiting and 5 destroyed leave 20; a maximum of 8 cuts that to 8,
  // and the 3 free slots cut it to 3 in `NumToSpawn`.
  const int left = totalTilesToSpawn + initialTilesTypeCount - tileTypeCount - numWaitingToSpawn -
                   totalTilesDestroyed;
  const int atLeast = std::max(minTilesOnBoard - tileTypeCount, 0);
  return left < atLeast ? atLeast : std::min(left, maxTilesOnBoard);
}

int SpecificTileSpawnerController::NumSpawnSlotsOnBoard(int numWaitingToSpawn) const {
  // The board may hold more than the maximum, which must not give a negative number.
  return std::max(maxTilesOnBoard - tileTypeCount - numWaitingToSpawn, 0);
}

}  // namespace quillmoor
