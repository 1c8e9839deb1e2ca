/*
 * Reads and writes the player's profile, consents and lifetime counters in the shared save slot.
 * The object keeps no copy of these values, so a setter's change is there for the next getter at
 * once. The sign-in fields lie directly on the slot, outside its user section.
 */
#pragma once

#include "game/Game.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The player's profile, consents and lifetime counters.
class User : SaveArea {
 public:
  User(Shared<ZRSlot> record, const Json& jsonDict);

  /// -1 until an age has been entered.
  int GetAge() const { return slot->user.age; }
  void SetAge(int age) { slot->user.age = age; }
  // An age never entered is -1 and so falls below any positive minimum.
  bool IsMinimumCOPPAAge() const;
  bool IsMinimumCCPAAge() const;

  // An id that was never set reads as empty text, so callers cannot tell the two apart. The map
  // and the SIWA getters work the same way.
  std::string GetPlayFabId() const { return slot->user.playFabId.value_or(""); }
  void SetPlayFabId(std::string id) { slot->user.playFabId = std::move(id); }
  std::string GetCurrentMap() const { return slot->user.currentMap.value_or(""); }
  void SetCurrentMap(std::string map) { slot->user.currentMap = std::move(map); }
  // A fixed answer, as is the next one: nothing is stored for either.
  bool GetPromptLevelSelect() const { return false; }
  bool GetContinuousPlayMode() const { return false; }

  void AddBoot() { ++slot->user.timesBoot; }
  int GetBootTimes() const { return slot->user.timesBoot; }
  void AddWin() { ++slot->user.totalWins; }
  int GetTotalWins() const { return slot->user.totalWins; }

  void UpdateLastTimePlayed() { slot->user.lastTimePlayed = DateTime::UtcNow(); }
  DateTime GetLastTimePlayed() const { return slot->user.lastTimePlayed; }

  int GetEasyRemainingGamesByTimeSpan() const { return slot->user.easyRemainingGamesByTimeSpan; }
  // Stores the count as given; UpdateEasyRemainingGamesByTimeSpanCounter then takes it down by one
  // per call and stops at 0.
  void SetEasyRemainingGamesByTimeSpan(int count) {
    slot->user.easyRemainingGamesByTimeSpan = count;
  }
  /// Counts one easy game as played, if any is left.
  void UpdateEasyRemainingGamesByTimeSpanCounter();

  DateTime GetTimeOfInitialGameInstall() const { return slot->user.timeOfInitialGameInstall; }
  void SetTimeOfInitialGameInstall(DateTime time) { slot->user.timeOfInitialGameInstall = time; }

  std::string GetLastUpdateNagVersion() const { return slot->user.lastUpdateNagVersion; }
  DateTime GetLastUpdateNagTime() const { return slot->user.lastUpdateNagTime; }
  void SetLastUpdateNagVersionAndTime(std::string version);

  bool ReceivedStartingCurrency() const { return slot->user.receivedStartingCurrency; }
  // One way only: this class has no call that takes the mark back. The same holds for the accepted
  // TOS.
  void SetReceivedStartingCurrency() { slot->user.receivedStartingCurrency = true; }
  bool GetUserAcceptedTOS() const { return slot->user.hasUserAcceptedTOS; }
  void SetUserAcceptedTOS() { slot->user.hasUserAcceptedTOS = true; }

  /// Whether the end-of-service notice is switched on and has not been viewed.
  bool GetUserSunsetModalAvailable() const;
  // True hides the notice whatever the configuration says; false leaves the decision to the
  // configuration.
  void SetUserViewedSunsetModal(bool viewed) { slot->user.userViewedSunsetModal = viewed; }

  std::string GetSIWAUserId() const { return slot->siwaUserId.value_or(""); }
  void SetSIWAUserId(std::string id) { slot->siwaUserId = std::move(id); }
  std::string GetSIWAToken() const { return slot->siwaToken.value_or(""); }
  void SetSIWAToken(std::string token) { slot->siwaToken = std::move(token); }
  bool GetHasLoggedInPreviouslyWithSIWA() const { return slot->hasSignedInWithApplePreviously; }
  void SetHasLoggedInPreviouslyWithSIWA(bool value) {
    slot->hasSignedInWithApplePreviously = value;
  }
};

}  // namespace quillmoor::save
