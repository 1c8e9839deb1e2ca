#pragma once

#include "engine/core/Log.h"
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

/// A progression event for players who have played every level, on maps of its own.
class EventDataMatch3EndOfContent : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3EndOfContent, EventDataMatch3Progression)

 public:
  Shared<EventInstance> CreateInstance() override;

  std::vector<std::string> endOfContentMapNames;
};

/// Keeps a player who has won every level playing, for keys instead of stars.
class EventInstanceMatch3EndOfContent : public EventInstanceMatch3Progression {
 public:
  /// Whether starting over after the last chest waits a day or costs coins.
  bool hasCostToReplay() const {
    NotBuiltYet("events");
    return false;
  }
  /// Starts the track over on the next map.
  void Reset() { NotBuiltYet("events"); }
  /// A key was earned that the popup has not shown yet.
  bool HasAKeyToVisuallyDisplay() const {
    NotBuiltYet("events");
    return false;
  }
  void SetKeyAsVisuallyDisplayed() { NotBuiltYet("events"); }
  /// The coins that end the wait at once.
  Shared<RewardData> GetCoinDebitTransactionSpeedUpPrizes() const {
    NotBuiltYet("events");
    return nullptr;
  }
};

}  // namespace quillmoor
