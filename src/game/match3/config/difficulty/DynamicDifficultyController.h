#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Eases a level for a player who keeps failing it, and fits its moves to the player's skill. All
/// that it remembers lives in the save.
class DynamicDifficultyController : public Component {
  ENGINE_TYPE(DynamicDifficultyController, Component)

 public:
  std::string spawnRuleName;  ///< Of the rule chosen last: "Default", "Adjusted" or "Easy".

  void InitComponent();

  /// The board's default rule, moved towards its easy rule by the failed attempts so far.
  Shared<TileSpawnRule> GetDynamicDifficultySpawnRule();
  bool IsDynamicDifficultyActive() const;

  /// The moves to add to the level's own.
  int GetSkillTierAdjustment() const;
  /// Counts a won level towards the player's tier.
  void SaveSkillTierData();
  bool WillSkillTierChange() const;

  /// These three run, in this order, on the first move of a round.
  void AddLevelRetryAndCheckTimeSpanCounter();
  void SetDifficultyConfiguration();
  void UpdateLastTimePlayed();
  void IncrementDynamicDifficultyAttempts();
  int GetLevelRetries() const;

  /// The spawn weights in percent, as a JSON object.
  std::string GetZuraColorWeights();
  std::string GetSpawnWeightsAsString();
  std::string GetSkillTierAsString() const;
  static std::string ColorNumberToString(int color);
  static std::string RuleEntryToTileName(const Shared<RuleEntry>& entry);

 private:
  bool SkillTierEnabledForLevel() const;
  int RetryAttempts() const;

  Shared<MemoryCard> _memoryCard;
};

}  // namespace quillmoor
