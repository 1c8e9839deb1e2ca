#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// A stored text that is written as null until it has been given a value.
using SavedText = std::optional<std::string>;

/// The player's profile and lifetime counters.
struct UserSlot {
  static constexpr int UNDEFINED_AGE = -1;

  int age = UNDEFINED_AGE;
  SavedText playFabId;
  SavedText currentMap;
  int timesBoot = 0;
  int totalWins = 0;
  DateTime lastTimePlayed;
  int easyRemainingGamesByTimeSpan = 0;
  DateTime timeOfInitialGameInstall = DateTime::UtcNow();
  std::string lastUpdateNagVersion = "1.0";
  DateTime lastUpdateNagTime;
  bool hasUserAcceptedTOS = false;
  bool userViewedSunsetModal = false;
  bool receivedStartingCurrency = false;
};

/// Lives and the timers of their regeneration and of unlimited lives.
struct HealthSlot {
  int lives = -1;  ///< Negative until lives have been stored.
  float lifeRegenerationTimer = 0;
  DateTime lastLifeUpdateTime;
  float unlimitedLivesRemainingTimer = 0;
  DateTime unlimitedLivesStartTime;
  float lastUnlimitedLivesHoursReceived = 0;
};

struct PurchaseSlot {
  std::string name;
  int quantity = 0;
};

struct PowerUpsSlot {
  std::string name;
  int quantity = 0;
};

struct ItemsSlot {
  std::vector<PowerUpsSlot> powerUps;
  std::vector<PowerUpsSlot> consumibles;
  OrderedMap<std::string, int> keys;
};

struct InboxSlot {
  std::string location;
};

struct LevelTierSlot {
  std::string levelTierKey;
  int difficulty = 0;
};

struct ActionTimesSlot {
  std::string actionKey;
  int times = 0;
};

/// The level-flow counters that the analytics record shares with its legacy form.
struct LevelFlowSlot {
  int lastLevelPlaying = 0;
  int maxLevelPlaying = 0;
  int overallTierTally = 0;
  int consecutiveFailCount = 0;
  std::vector<LevelTierSlot> levelPlayingTierSlots;
  std::vector<LevelTierSlot> levelWinTierSlots;
  std::vector<std::string> levelsStepTiming;
};

struct AnalyticsSlot : LevelFlowSlot {
  OrderedMap<int, int> levelAttempts;
  OrderedMap<std::string, int> maxTutorialStepsLogged;
};

struct TutorialsSlot {
  std::vector<std::string> executedTutorialTriggers;
};

struct DynamicDifficultySlot {
  int retryAttempts = 0;
  int skillTier = -1;  ///< -1 until a tier has been chosen.
  int skillTierLevelsPlayed = 0;
  int skillTierNetFails = 0;
};

}  // namespace quillmoor
