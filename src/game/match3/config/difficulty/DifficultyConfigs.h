#pragma once

#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"

namespace quillmoor {

/// The failed attempts after which a level starts to ease, and after which it is at its easiest.
struct DifficultyConfig {
  ENGINE_STRUCT(DifficultyConfig)

  InternalDifficultyCategory DifficultyCategory = InternalDifficultyCategory::None;
  int MinRetries = 0;
  int MaxRetries = 0;
};

/// When spawn weights ease for a player who keeps failing.
class ColorWeightConfig : public Asset {
  ENGINE_TYPE(ColorWeightConfig, Asset)

 public:
  static constexpr const char* kAddress =
      "Assets/Data/Quillmoor/Match3/Config/ColorWeightConfig.asset";

  bool EasyColorWeightsEnabled = false;
  int MinMovesMadePerLevel = 0;  ///< A shorter round does not count as an attempt.
  std::vector<DifficultyConfig> DifficultyConfigs;

  /// Null when the level's category has none.
  const DifficultyConfig* GetDifficultyConfig(const Shared<LevelInfo>& level) const;
};

struct MoveCountAdjustmentsConfig {
  ENGINE_STRUCT(MoveCountAdjustmentsConfig)

  InternalDifficultyCategory difficultyCategory = InternalDifficultyCategory::None;
  std::vector<int> adjustMovesPerTier;
};

struct IntendedFailsConfig {
  ENGINE_STRUCT(IntendedFailsConfig)

  InternalDifficultyCategory difficultyCategory = InternalDifficultyCategory::None;
  int intendedFails = 0;
};

/// How players are placed in skill tiers, and what a tier does to the moves of a level.
class PlayerSkillTierConfig : public Asset {
  ENGINE_TYPE(PlayerSkillTierConfig, Asset)

 public:
  static constexpr const char* kAddress =
      "Assets/Data/Quillmoor/Match3/Config/PlayerSkillTierConfig.asset";

  bool systemEnabled = false;
  int sameTierMin = 0;
  int sameTierMax = 0;
  int numberOfTiers = 5;
  int levelsNeededForSkillTierPlacement = 20;
  int excludedEndOfContentLevels = 40;
  int excludedStartLevels = 0;
  std::vector<int> initialTierPlacementCutoffs{10, 20, 30, 40};
  std::vector<MoveCountAdjustmentsConfig> moveCountAdjustments;
  std::vector<IntendedFailsConfig> intendedFails;

  /// These answer 0 for whatever the asset does not list.
  int GetIntendedFails(InternalDifficultyCategory category) const;
  int GetMoveAdjustment(InternalDifficultyCategory category, int tier) const;

  int GetInitialSkillTier(int netFails) const;
  /// The tier after a placement window; -1 is "not placed".
  int GetNextSkillTier(int tier, int netFails) const;
};

struct CostIncreaseRow {
  ENGINE_STRUCT(CostIncreaseRow)

  int timesMeterHasBeenFilled = 0;
  std::vector<int> costIncreasePerTier{0, 0, 0, 0, 0};
};

struct CostIncreaseTable {
  ENGINE_STRUCT(CostIncreaseTable)

  int levelRangeMin = 0;
  int levelRangeMax = 0;
  bool useMaxLevelAsMax = false;
  std::vector<CostIncreaseRow> costIncreaseRows;
};

/// How the charge of a character's power-up grows with the player's tier and with use.
class PlayerSkillPowerUpConfig : public Asset {
  ENGINE_TYPE(PlayerSkillPowerUpConfig, Asset)

 public:
  static constexpr const char* kAddress =
      "Assets/Data/Quillmoor/Match3/Config/PlayerSkillPowerUpConfig.asset";

  bool systemEnabled = false;
  int lastReleaseLevelsCount = 20;
  std::vector<CostIncreaseTable> costIncreaseTables;
  CostIncreaseTable lastLevelCostIncreaseTable;

  int GetPowerPowerUpChargeIncrease(int levelNumber, int timesFired, int skillTier,
                                    const Shared<LevelInfo>& level) const;

 private:
  const CostIncreaseTable* FindTable(int levelNumber) const;
};

}  // namespace quillmoor
