#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The stored state of the lives manager, which owns the rules.
class Lives : SaveArea {
 public:
  /// More lives than the game ever gives; a stored count past it is damage.
  static constexpr int kMostLives = 999;

  Lives(Shared<ZRSlot> record, const Json& jsonDict);

  /// Negative when no lives were ever stored.
  int GetLives() const { return slot->health.lives; }
  void SetLives(int lives) { slot->health.lives = lives; }

  float GetLifeRegenerationTimer() const { return slot->health.lifeRegenerationTimer; }
  void SetLifeRegenerationTimer(float seconds) { slot->health.lifeRegenerationTimer = seconds; }

  DateTime GetLastLifeUpdateTime() const { return slot->health.lastLifeUpdateTime; }
  void SetLastLifeUpdateTime(DateTime time) { slot->health.lastLifeUpdateTime = time; }

  float GetUnlimitedLivesRemainingTimer() const {
    return slot->health.unlimitedLivesRemainingTimer;
  }
  void SetUnlimitedLivesRemainingTimer(float seconds) {
    slot->health.unlimitedLivesRemainingTimer = seconds;
  }

  DateTime GetUnlimitedLivesStartTime() const { return slot->health.unlimitedLivesStartTime; }
  void SetUnlimitedLivesStartTime(DateTime time) { slot->health.unlimitedLivesStartTime = time; }

  /// Of this run only: it is written, but not read back.
  float GetLastUnlimitedLivesHoursReceived() const {
    return slot->health.lastUnlimitedLivesHoursReceived;
  }
  void SetLastUnlimitedLivesHoursReceived(float hours) {
    slot->health.lastUnlimitedLivesHoursReceived = hours;
  }
};

}  // namespace quillmoor::save
