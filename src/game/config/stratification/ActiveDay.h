#pragma once

#include <string>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// The counters of one active day, over their stored object.
class ActiveDayTrackedMetrics {
 public:
  explicit ActiveDayTrackedMetrics(Json dataStore) : _dataStore(std::move(dataStore)) {}

  int GetLevelStartsPerDay() const { return _dataStore["levelStartsPerDay"].IntOr(); }
  int GetLevelWinsPerDay() const { return _dataStore["levelWinsPerDay"].IntOr(); }
  void IncrementLevelStartsPerDay() {
    _dataStore.Set("levelStartsPerDay", GetLevelStartsPerDay() + 1);
  }
  void IncrementLevelWinsPerDay() { _dataStore.Set("levelWinsPerDay", GetLevelWinsPerDay() + 1); }

 private:
  Json _dataStore;
};

/// One day on which the player played, over its record in the save. Copies share the record.
class ActiveDay {
 public:
  /// Gives the record its date and its counters when it lacks them.
  ActiveDay(DateTime date, Json record);

  std::string GetDate() const { return _record["date"].StringOr(); }
  /// Whether this is the day of `date`.
  bool IsEqual(DateTime date) const;
  const Json& GetRecord() const { return _record; }

  int GetLevelStarts() const { return Metrics().GetLevelStartsPerDay(); }
  int GetLevelWins() const { return Metrics().GetLevelWinsPerDay(); }
  void IncrementLevelStarts() { Metrics().IncrementLevelStartsPerDay(); }
  void IncrementLevelWins() { Metrics().IncrementLevelWinsPerDay(); }

 private:
  ActiveDayTrackedMetrics Metrics() const;

  Json _record;
};

}  // namespace quillmoor
