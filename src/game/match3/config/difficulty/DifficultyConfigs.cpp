/*
 * Answers difficulty questions from tables held in assets: the retry limits of a level, a player's
 * next skill tier, the moves a tier adds and the extra charge of a power-up. Lookups by category
 * take the first match, and a missing entry gives null or 0, so a gap in an asset means no
 * adjustment. The methods do not consult the systemEnabled flags; that check is left to the
 * caller.
 */
#include "game/match3/config/difficulty/DifficultyConfigs.h"

#include "engine/reflect/Describe.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {
namespace {

// A tier of -1, for a player not placed yet, arrives here as an index and gives 0, as does a tier
// beyond the end of the list.
int ElementOrZero(const std::vector<int>& values, int index) {
  return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

}  // namespace

ENGINE_DESCRIBE(DifficultyConfig) { ENGINE_FIELDS(DifficultyCategory, MinRetries, MaxRetries); }
ENGINE_DESCRIBE(ColorWeightConfig) {
  ENGINE_FIELDS(EasyColorWeightsEnabled, MinMovesMadePerLevel, DifficultyConfigs);
}
ENGINE_DESCRIBE(MoveCountAdjustmentsConfig) {
  ENGINE_FIELDS(difficultyCategory, adjustMovesPerTier);
}
ENGINE_DESCRIBE(IntendedFailsConfig) { ENGINE_FIELDS(difficultyCategory, intendedFails); }
ENGINE_DESCRIBE(PlayerSkillTierConfig) {
  ENGINE_FIELDS(systemEnabled, sameTierMin, sameTierMax, numberOfTiers,
                levelsNeededForSkillTierPlacement, excludedEndOfContentLevels, excludedStartLevels,
                initialTierPlacementCutoffs, moveCountAdjustments, intendedFails);
}
ENGINE_DESCRIBE(CostIncreaseRow) { ENGINE_FIELDS(timesMeterHasBeenFilled, costIncreasePerTier); }
ENGINE_DESCRIBE(CostIncreaseTable) {
  ENGINE_FIELDS(levelRangeMin, levelRangeMax, useMaxLevelAsMax, costIncreaseRows);
}
ENGINE_DESCRIBE(PlayerSkillPowerUpConfig) {
  ENGINE_FIELDS(systemEnabled, lastReleaseLevelsCount, costIncreaseTables,
                lastLevelCostIncreaseTable);
}

const DifficultyConfig* ColorWeightConfig::GetDifficultyConfig(
    const Shared<LevelInfo>& level) const {
  if (!level) return nullptr;
  const auto config = std::ranges::find(DifficultyConfigs, level->internalDifficultyCategory,
                                        &DifficultyConfig::DifficultyCategory);
  return config == DifficultyConfigs.end() ? nullptr : &*config;
}

int PlayerSkillTierConfig::GetIntendedFails(InternalDifficultyCategory category) const {
  const auto entry =
      std::ranges::find(intendedFails, category, &IntendedFailsConfig::difficultyCategory);
  return entry == intendedFails.end() ? 0 : entry->intendedFails;
}

int PlayerSkillTierConfig::GetMoveAdjustment(InternalDifficultyCategory category, int tier) const {
  const auto entry = std::ranges::find(moveCountAdjustments, category,
                                       &MoveCountAdjustmentsConfig::difficultyCategory);
  return entry == moveCountAdjustments.end() ? 0 : ElementOrZero(entry->adjustMovesPerTier, tier);
}

// Counts the cutoffs that come before the first one above netFails, so the list must ascend. With
// 10, 20, 30, 40, a value of 9 gives tier 0, 10 gives tier 1, and 40 or more gives tier 4.
int PlayerSkillTierConfig::GetInitialSkillTier(int netFails) const {
  const auto& cutoffs = initialTierPlacementCutoffs;
  const auto above = std::ranges::find_if(cutoffs, [=](int cutoff) { return cutoff > netFails; });
  return static_cast<int>(above - cutoffs.begin());
}

int PlayerSkillTierConfig::GetNextSkillTier(int tier, int netFails) const {
  // An unplaced player is measured against the absolute cutoffs, as there is no tier yet to step
  // from.
  if (tier < 0) return GetInitialSkillTier(netFails);
  // One window raises the tier by a single step at most, and the highest is numberOfTiers - 1,
  // which is 4 by default. Both sameTierMin and sameTierMax still count as staying.
  if (netFails > sameTierMax) return std::min(tier + 1, numberOfTiers - 1);
  return netFails < sameTierMin ? tier - 1 : tier;
}

const CostIncreaseTable* PlayerSkillPowerUpConfig::FindTable(int levelNumber) const {
  const int levels =
      LevelDataController::GetPrimaryMapLevelsCount(GameManager::Instance()->mapConfig);
  // Tested before the ranges, so the newest levels use their own table even where a listed range
  // covers them too.
  if (levelNumber >= levels - lastReleaseLevelsCount) return &lastLevelCostIncreaseTable;
  // Where ranges overlap, the first listed wins. With useMaxLevelAsMax set, levelRangeMax is
  // ignored and the range has no upper end.
  const auto table = std::ranges::find_if(costIncreaseTables, [=](const CostIncreaseTable& range) {
    return levelNumber >= range.levelRangeMin &&
           (levelNumber <= range.levelRangeMax || range.useMaxLevelAsMax);
  });
  return table == costIncreaseTables.end() ? nullptr : &*table;
}

int PlayerSkillPowerUpConfig::GetPowerPowerUpChargeIncrease(int levelNumber, int timesFired,
                                                            int skillTier,
                                                            const Shared<LevelInfo>& level) const {
  if (level && level->disableScalingCharacterPowerUpCharge) return 0;
  const CostIncreaseTable* table = FindTable(levelNumber);
  if (!table || table->costIncreaseRows.empty()) return 0;

  const auto& rows = table->costIncreaseRows;
  // A count without a row of its own takes the last row in the list: with rows for 0, 1 and 2, a
  // count of 5 uses the row for 2. The check for empty rows above is what makes back() valid.
  const auto row = std::ranges::find(rows, timesFired, &CostIncreaseRow::timesMeterHasBeenFilled);
  return ElementOrZero((row == rows.end() ? rows.back() : *row).costIncreasePerTier, skillTier);
}

}  // namespace quillmoor
