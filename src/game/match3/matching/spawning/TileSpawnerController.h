#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"

namespace quillmoor {

/// The queue of special tiles that the board's spawners take from before their own rules.
class TileSpawnerController : public AbstractBoardController {
  ENGINE_TYPE(TileSpawnerController, AbstractBoardController)

 public:
  SpawnRuleList commonSpawnList;  ///< A rule stands in it once for each tile to come.
  std::vector<Ref<TileSpawnerBehavior>> spawnersOnBoard;

  void InitComponent() override;

  void AddCommonTileSpawnRule(Shared<TileSpawnRule> rule, int number);
  Shared<TileSpawnRule> GetFirstTileSpawnRule() const;
  void RemoveFirstTileSpawnRule();
  int GetCommonTileSpawnRuleCount(const Shared<TileSpawnRule>& rule) const;

  /// Controllers that may hold back kinds of special tile.
  void AddControllerToSpawnRuleInterferenceList(Ref<AbstractBoardController> controller);
  void RemoveControllerFromSpawnRuleInterferenceList(Ref<AbstractBoardController> controller);
  bool DoAnyBoardControllersChangeCurrentSpawnRules() const { return !_interferers.empty(); }
  bool DoesTileInterfereWithSpawnRules(int tileType) const;

 private:
  std::set<Ref<AbstractBoardController>> _interferers;
};

}  // namespace quillmoor
