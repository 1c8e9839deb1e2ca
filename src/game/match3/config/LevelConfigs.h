/*
 * Holds the settings for the end of a level and for boost reminders as plain data, with no logic
 * of its own. Each asset class carries its own address, and its member initialisers give the
 * values that hold until something else is assigned.
 */
#pragma once

#include "game/Game.h"

namespace quillmoor {

/// What the end of a level pays, and whether it leads straight to the next.
class EndGameConfig : public Asset {
  ENGINE_TYPE(EndGameConfig, Asset)

 public:
  static constexpr const char* kAddress =
      "Assets/Data/Quillmoor/Match3/Config/EndGame/EndGameConfig.asset";

  int DirectionalCoinAmount = 1;
  int BombCoinAmount = 2;
  int CrystalBombCoinAmount = 1;
  int ColorBombCoinAmount = 3;
  // The defaults rise by 10 with each step of difficulty: 25, 35, 45.
  int NormalLevelRewardAmount = 25;
  int HardLevelRewardAmount = 35;
  int SuperHardLevelRewardAmount = 45;
  int snowflakeRewardAmount = 1;  ///< Stars.
  bool skipToNextLevelEnabled = false;
  int skipToNextLevelUnlockLevelIndex = 0;
};

// Pairs a boost's name with a whole-number weight, which stays 0 unless set.
struct BoostWindowSelectionConfig {
  ENGINE_STRUCT(BoostWindowSelectionConfig)

  std::string boostName;
  int weight = 0;
};

/// When and how a struggling player is reminded of boosts.
class BoostReminderConfig : public Asset {
  ENGINE_TYPE(BoostReminderConfig, Asset)

 public:
  static constexpr const char* kAddress =
      "Assets/Data/Quillmoor/Match3/Config/BoostReminderConfig.asset";

  // The defaults ascend with widening gaps: steps of 3 up to 9, then steps of 5 up to 24.
  std::vector<int> displayLevelFailCounts{3, 6, 9, 14, 19, 24};
  std::vector<BoostWindowSelectionConfig> boostWindowSelectionConfigs;
  // The strings from here to buyBoostButton hold identifiers, not wording for the player.
  std::string tryABoostHeader = "boost_reminder_try_boost_header";
  std::string playTipHeader = "boost_reminder_play_tip_header";
  std::string rememberBoostsBody = "boost_reminder_remember_boosts_body";
  std::string getMoreBoostsHeader = "boost_reminder_get_more_boosts_header";
  std::string dontForgetBoostsBody = "boost_reminder_dont_forget_boosts_body";
  std::string getSomeBoostsBody = "boost_reminder_get_some_boosts_body";
  std::string okButton = "ok";
  std::string useBoostButton = "use_boost";
  std::string buyBoostButton = "boost_reminder_buy_boost_button";
  bool match3BoostReminderEnabled = false;
  int remainingMovesToActivate = 3;
  int maxCrossClearTargets = 3;
};

}  // namespace quillmoor
