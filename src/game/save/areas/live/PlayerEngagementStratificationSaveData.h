#pragma once

#include "game/Game.h"
#include "game/config/stratification/ActiveDay.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The days from which the player's engagement tier is worked out: an active set, and the next
/// set that is being collected.
class PlayerEngagementStratificationSaveData : SaveArea {
 public:
  PlayerEngagementStratificationSaveData(Shared<ZRSlot> record, const Json& jsonDict);

  std::vector<ActiveDay>& GetActiveDays() { return activeDays; }
  void SetActiveDays(std::vector<ActiveDay> days) { activeDays = std::move(days); }
  std::vector<ActiveDay>& GetNextSetofActiveDays() { return nextSetOfActiveDays; }
  void SetNextSetOfActiveDays(std::vector<ActiveDay> days) {
    nextSetOfActiveDays = std::move(days);
  }

  /// The record of a day added in this run, or null. `date` must be a midnight.
  Json GetActiveDayDataStore(DateTime date) const;
  /// That record, or a new one in the next set.
  Json InitActiveDayDataStore(DateTime date);
  /// Makes the first `dayCount` days of the next set the active set.
  void UpdateActiveSetFromNextActiveSet(int dayCount);

  std::string GetEngagementTier() const { return Stored().engagementTier; }
  void SetEngagementTier(std::string tier) { Stored().engagementTier = std::move(tier); }
  void ResetData();

 private:
  PlayerEngagementStratificationSlot& Stored() const {
    return slot->playerEngagementStratificationSlot;
  }
  void StoreDays();

  std::vector<ActiveDay> activeDays;
  std::vector<ActiveDay> nextSetOfActiveDays;
};

}  // namespace quillmoor::save
