/*
 * Stores the numbers behind dynamic difficulty in the save slot and offers small steps to count,
 * add and clear them. It does not link them: changing the tier, for example, leaves the levels
 * played and the net fails as they were.
 */
#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The retries of the current level and the player's skill tier. The difficulty controller owns
/// the rules.
class DynamicDifficultySaveData : SaveArea {
 public:
  // These names are the keys looked up in the save, so changing one would make existing saves lose
  // that value.
  static constexpr char DYNAMIC_DIFFICULTY_KEY[] = "dynamicDifficulty";
  static constexpr char RETRY_ATTEMPTS_KEY[] = "retryAttempts";
  static constexpr char SKILL_TIER_KEY[] = "skillTier";
  static constexpr char SKILL_TIER_LEVELS_PLAYED_KEY[] = "skillTierLevelsPlayed";
  static constexpr char SKILL_TIER_NET_FAILS_KEY[] = "skillTierNetFails";

  DynamicDifficultySaveData(Shared<ZRSlot> record, const Json& jsonDict);

  int GetRetryAttempts() const { return State().retryAttempts; }
  void IncrementRetryAttempts() { ++State().retryAttempts; }
  void ClearRetryAttempts() { State().retryAttempts = 0; }

  /// -1 until a tier has been chosen.
  int GetSkillTier() const { return State().skillTier; }
  void SetSkillTier(int tier) { State().skillTier = tier; }
  // Has no upper bound here, while DecrementSkillTier stops at -1.
  void IncrementSkillTier() { ++State().skillTier; }
  void DecrementSkillTier();

  int GetSkillTierLevelsPlayed() const { return State().skillTierLevelsPlayed; }
  void IncrementSkillTierLevelsPlayed() { ++State().skillTierLevelsPlayed; }
  void ClearSkillTierLevelsPlayed() { State().skillTierLevelsPlayed = 0; }

  int GetSkillTierNetFails() const { return State().skillTierNetFails; }
  // The sum is signed, so a negative amount lowers it.
  void AddSkillTierNetFails(int netFails) { State().skillTierNetFails += netFails; }
  void ClearSkillTierNetFails() { State().skillTierNetFails = 0; }

 private:
  // Const yet gives a writable reference, because the state belongs to the slot and not to this
  // object. Getters and setters can thus share it.
  DynamicDifficultySlot& State() const { return slot->dynamicDifficulty; }
};

}  // namespace quillmoor::save
