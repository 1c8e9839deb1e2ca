/*
 * Builds the surprise box controller from the level's data and answers draws from its spawn rule.
 * The builder copies the counts over the configuration's defaults of 1, and boxes later read them
 * from config.
 */
#include "game/match3/obstacles/surprise/SurpriseBoxController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"

namespace quillmoor {

namespace {

const ControllerBuilder kSurpriseBoxes(
    ControllerInfo::SURPRISEBOX_TOKEN, [](const ControllerContext& board) {
      const auto controller = board.Instantiate<SurpriseBoxController>();
      SurpriseBoxConfiguration& config = controller->config;
      // Spawner cells outside the grid are skipped, so the list can be shorter than the level's.
      for (const CellPos& cell : board.info.Spawners) {
        if (board.grid.Contains(cell.Row, cell.Col))
          config.spawnerBoardPieces.push_back(board.grid.At(cell.Row, cell.Col));
      }
      config.spawnRule = board.SpawnRule();
      config.spawnCount = board.info.TotalTilesToSpawn;
      config.numLayers = board.info.NumLayers;
      return controller;
    });

}  // namespace

ENGINE_DESCRIBE(SurpriseBoxController) {}

// The null result lets the caller fall back to its own default tile.
Shared<RuleEntry> SurpriseBoxController::GetSpawnRule() const {
  return config.spawnRule ? config.spawnRule->GetRandomWeightedSpawnRule() : nullptr;
}

}  // namespace quillmoor
