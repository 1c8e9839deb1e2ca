/*
 * Holds the board-wide queue of special tile rules: rules are appended in batches, and a spawner
 * reads the front one, asks whether a registered controller holds its type back, and removes it
 * once its tile is made.
 */
#include "game/match3/matching/spawning/TileSpawnerController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"

namespace quillmoor {

ENGINE_DESCRIBE(TileSpawnerController) {}

void TileSpawnerController::InitComponent() {
  spawnersOnBoard = FindComponents<TileSpawnerBehavior>();
}

void TileSpawnerController::AddCommonTileSpawnRule(Shared<TileSpawnRule> rule, int number) {
  // An empty rule would yield no tile and so would stay at the front, hiding the rules behind it.
  if (!rule || rule->ruleEntries.empty() || number < 1) return;
  commonSpawnList.insert(commonSpawnList.end(), number, rule);
}

Shared<TileSpawnRule> TileSpawnerController::GetFirstTileSpawnRule() const {
  return commonSpawnList.empty() ? nullptr : commonSpawnList.front();
}

void TileSpawnerController::RemoveFirstTileSpawnRule() {
  if (!commonSpawnList.empty()) commonSpawnList.erase(commonSpawnList.begin());
}

int TileSpawnerController::GetCommonTileSpawnRuleCount(const Shared<TileSpawnRule>& rule) const {
  // Counts by pointer: two rules with the same entries are still different rules here.
  return static_cast<int>(std::ranges::count(commonSpawnList, rule));
}

void TileSpawnerController::AddControllerToSpawnRuleInterferenceList(
    Ref<AbstractBoardController> controller) {
  _interferers.insert(controller);
}

void TileSpawnerController::RemoveControllerFromSpawnRuleInterferenceList(
    Ref<AbstractBoardController> controller) {
  _interferers.erase(controller);
}

bool TileSpawnerController::DoesTileInterfereWithSpawnRules(int tileType) const {
  return std::ranges::any_of(_interferers, [=](auto controller) {
    return controller && controller->CanInterfereWithSpawnRules(tileType);
  });
}

}  // namespace quillmoor
