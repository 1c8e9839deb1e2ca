/*
 * Holds the active and the next set of days as lists, and mirrors them into the save record as
 * maps keyed by date. The constructor reads both lists, and StoreDays rebuilds the maps from them,
 * there and whenever the next set becomes active. Lookups by date read the maps, not the lists.
 */
#include "game/save/areas/live/PlayerEngagementStratificationSaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

namespace {

// The stored key is not used: each day is built from its record and DateTime::MinValue().
std::vector<ActiveDay> ReadDays(const StoredFields& stored, std::string_view key) {
  std::vector<ActiveDay> days;
  for (const auto& [dayKey, record] : stored.Members(key))
    days.emplace_back(DateTime::MinValue(), record);
  return days;
}

// Days with the same date share one key, so the last of them in the list wins.
FreeFormStore ByDate(const std::vector<ActiveDay>& days) {
  FreeFormStore records;
  for (const ActiveDay& day : days) records[day.GetDate()] = day.GetRecord();
  return records;
}

}  // namespace

PlayerEngagementStratificationSaveData::PlayerEngagementStratificationSaveData(
    Shared<ZRSlot> record, const Json& jsonDict)
    : SaveArea(std::move(record)) {
  const StoredFields stored(jsonDict["playerEngagementStratificationSlot"]);
  activeDays = ReadDays(stored, "activeDays");
  nextSetOfActiveDays = ReadDays(stored, "nextSetOfActiveDays");
  StoreDays();
  stored.Read("engagementTier", Stored().engagementTier);
}

Json PlayerEngagementStratificationSaveData::GetActiveDayDataStore(DateTime date) const {
  if (date.Hour() != 0 || date.Minute() != 0) {
    Log::Warning("DateTime is used based on Date, nullify out time before use.");
    return {};
  }
  const std::string key = date.ToString();
  // The active set wins when both sets hold the date.
  return Stored().activeDays.GetOr(key, Stored().nextSetOfActiveDays.GetOr(key));
}

Json PlayerEngagementStratificationSaveData::InitActiveDayDataStore(DateTime date) {
  if (Json record = GetActiveDayDataStore(date); !record.IsNull()) return record;
  return Stored().nextSetOfActiveDays[date.ToString()] = Json::Object();
}

// With five days waiting and a dayCount of 3, the first three replace the active set and two stay.
// A count past the end takes them all; a negative one takes none and empties the active set. The
// copy must precede the erase, which invalidates both iterators.
void PlayerEngagementStratificationSaveData::UpdateActiveSetFromNextActiveSet(int dayCount) {
  const auto first = nextSetOfActiveDays.begin();
  const auto last =
      first + std::clamp<std::ptrdiff_t>(dayCount, 0, std::ssize(nextSetOfActiveDays));
  activeDays.assign(first, last);
  nextSetOfActiveDays.erase(first, last);
  StoreDays();
}

void PlayerEngagementStratificationSaveData::ResetData() {
  activeDays.clear();
  nextSetOfActiveDays.clear();
  // This also puts the engagement tier back to its default, besides emptying both maps.
  Stored() = {};
}

void PlayerEngagementStratificationSaveData::StoreDays() {
  Stored().activeDays = ByDate(activeDays);
  Stored().nextSetOfActiveDays = ByDate(nextSetOfActiveDays);
}

}  // namespace quillmoor::save
