/*
 * Limits player-data writes per key with two records: how many requests are in flight and when the
 * last write was tracked. A caller asks CanUpdateUserData first, increments when it sends, tracks
 * the time of a successful write, and decrements once for each increment when the request ends.
 * The clock is passed in, so the interval can be measured against another time source.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// A source of the current time.
class ICurrentTime {
 public:
  virtual ~ICurrentTime() = default;
  virtual DateTime Utc() const = 0;
  virtual DateTime Local() const = 0;
};

/// The system's clocks.
class DefaultCurrentTime : public ICurrentTime {
 public:
  DateTime Utc() const override { return DateTime::UtcNow(); }
  DateTime Local() const override { return DateTime::Now(); }
};

/// Keeps the writes of each player-data key apart, as the backend demands.
class PlayFabRequestLimitChecker {
 public:
  static constexpr float UPDATE_INTERVAL = 1.6f;  ///< Seconds.

  explicit PlayFabRequestLimitChecker(Shared<ICurrentTime> currentTime)
      : _currentTime(std::move(currentTime)) {}

  bool CanUpdateUserData(const std::string& key, int maxConcurrentRequests) const {
    if (GetActiveRequests(key) >= maxConcurrentRequests) return false;
    const auto last = _lastUpdateRequestsMade.find(key);
    // A key never tracked passes at once. The absolute value covers a clock set back: a stamp an
    // hour ahead gives -3600 s, which counts as 3600 and passes instead of blocking the key for
    // that hour.
    return last == _lastUpdateRequestsMade.end() ||
           std::abs((_currentTime->Utc() - last->second).TotalSeconds()) > UPDATE_INTERVAL;
  }
  int GetActiveRequests(const std::string& key) const {
    const auto count = _currentlyActiveRequests.find(key);
    return count == _currentlyActiveRequests.end() ? 0 : count->second;
  }
  void TrackUpdateUserData(const std::string& key) {
    _lastUpdateRequestsMade[key] = _currentTime->Utc();
  }
  void IncrementActiveRequests(const std::string& key) { ++_currentlyActiveRequests[key]; }
  // The floor of 0 keeps an unmatched decrement from going negative and letting an extra request
  // through later.
  void DecrementActiveRequests(const std::string& key) {
    _currentlyActiveRequests[key] = std::max(GetActiveRequests(key) - 1, 0);
  }

 private:
  Shared<ICurrentTime> _currentTime;
  std::map<std::string, DateTime> _lastUpdateRequestsMade;
  std::map<std::string, int> _currentlyActiveRequests;
};

}  // namespace quillmoor
