/*
 * Puts a roll of chance before the inherited count of tiles to queue, while the splitter spawner
 * replaces that count with one drawn from its goal.
 */
#include "game/match3/levels/spawners/ProbabilitySpawnerController.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"

namespace quillmoor {
namespace {

constexpr int kPointsOfWholeSplitter = 4;

}  // namespace

ENGINE_DESCRIBE(ProbabilitySpawnerController) { ENGINE_FIELDS(probability); }
ENGINE_DESCRIBE(BannerSpawnerController) {}
ENGINE_DESCRIBE(DroppersTileSpawnerController) {}
ENGINE_DESCRIBE(SplittersTileSpawnerController) {}

bool ProbabilitySpawnerController::CanSpawnByProbability() const {
  // At 100 each roll passes, at 0 none does.
  return Random::Range(1, 100) <= probability;
}

int SplittersTileSpawnerController::NumToSpawn() {
  const int missing = _splittersController ? _splittersController->MissingSplitterPoints() : 0;
  // Whole splitters, but at least one while points are missing: 9 points give 2, 3 give 1, 0 give
  // 0.
  return missing < 1 ? 0 : std::max(missing / kPointsOfWholeSplitter, 1);
}

}  // namespace quillmoor
