#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"

namespace quillmoor {

class TileSpawnerController;

/// Keeps tiles of its rule's kinds coming through the board's spawners: after each move it queues
/// enough to hold their number between a minimum and a maximum, until the total has been made.
class SpecificTileSpawnerController : public AbstractBoardController {
  ENGINE_TYPE(SpecificTileSpawnerController, AbstractBoardController)

 public:
  bool autoCalculeByWinCondition = true;  ///< Takes the total from the collect goal of its kind.
  bool isInfiniteSpawner = false;
  int totalTilesToSpawn = 0;
  int maxTilesToSpawnPerTurn = 0;  ///< For an endless spawner.
  int minTilesOnBoard = 0;
  int maxTilesOnBoard = 0;
  bool forceTrySpawnOnNextMove = true;
  bool spawnByTurnLimit = false;  ///< Also makes one every `spawnTurnLimit` moves.
  int spawnTurnLimit = 0;
  Shared<TileSpawnRule> spawnRule = MakeShared<TileSpawnRule>();
  std::vector<Ref<TileSpawnerBehavior>> spawnersToIgnore;
  std::vector<Ref<TileSpawnerBehavior>> spawners;

  void InitComponent() override;
  /// How many to queue now.
  virtual int NumToSpawn();
  virtual int NumLeftToSpawn(int numWaitingToSpawn) const;
  virtual int NumSpawnSlotsOnBoard(int numWaitingToSpawn) const;
  /// The rule's tiles that are on the board.
  int TileTypeCount() const;

  /// No attempt is made while one of the rule's kinds is on this list.
  void AddToIgnoreTypesList(int tileType) { toIgnoreTypes.insert(tileType); }
  void RemoveFromIgnoreTypesList(int tileType) { toIgnoreTypes.erase(tileType); }

 protected:
  void OnDisable() override;

  int tileTypeCount = 0;
  int initialTilesTypeCount = 0;
  int totalTilesDestroyed = 0;

 private:
  void CollectSpawners();
  void HandleOnShowBoard();
  bool TakeTotalFromGoal();
  void HandleOnNewMove();
  void Arm();
  void CheckTurnLimit();
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void TileDestroyed(int tileType);
  void GiveRuleToSpawners();

  Ref<TileSpawnerController> _boardSpawners;
  std::vector<int> tileTypes;  ///< One for each entry of the rule.
  std::set<int> toIgnoreTypes;
  bool canSpawn = false;
  int currentTurnCounter = 0;
};

}  // namespace quillmoor
