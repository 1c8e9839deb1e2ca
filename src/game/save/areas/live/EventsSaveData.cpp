/*
 * Stores, resets and ages out the progress of live events on top of the per-id objects of
 * FreeFormArea. Prize track state and the engagement tier are entries inside an event's object, so
 * resetting the event drops them too. The age of an event comes from its id, not from its stored
 * data.
 */
#include "game/save/areas/live/EventsSaveData.h"

namespace quillmoor::save {

EventsSaveData::EventsSaveData(const Shared<ZRSlot>& record, const Json& jsonDict)
    : FreeFormArea(record, record->events.eventProgressDatas,
                   jsonDict["events"]["eventProgressDatas"]) {}

void EventsSaveData::ResetEventProgress(std::string_view id) {
  // The object is replaced, not erased, so the event still accepts writes; an unknown id is not
  // added.
  if (Json* progress = _store.Find(id)) *progress = Json::Object();
}

std::optional<PrizeTrackProcessorSaveData> EventsSaveData::GetPrizeTrackSaveData(
    std::string_view id) const {
  const Json progress = Find(id);
  if (!progress.Contains(PRIZE_TRACK_PROCESSOR_SAVE_DATA)) return std::nullopt;
  const Json& table = progress[PRIZE_TRACK_PROCESSOR_SAVE_DATA][SAVE_TABLE];
  // A fresh table made here is not part of the save until SetPrizeTrackSaveData stores it.
  return PrizeTrackProcessorSaveData{table.IsObject() ? table : Json::Object()};
}

void EventsSaveData::SetPrizeTrackSaveData(std::string_view id,
                                           const PrizeTrackProcessorSaveData& record) {
  SetValue(id, PRIZE_TRACK_PROCESSOR_SAVE_DATA, Json::Object({{SAVE_TABLE, record.saveTable}}));
}

std::string EventsSaveData::GetPlayerEngagementStratificationTier(std::string_view id) const {
  return Find(id)[ENGAGEMENT_TIER_KEY].StringOr();
}

void EventsSaveData::SetPlayerEngagementStratificationTier(std::string_view id,
                                                           std::string_view tier) {
  if (GetPlayerEngagementStratificationTier(id).empty()) SetValue(id, ENGAGEMENT_TIER_KEY, tier);
}

std::optional<DateTime> EventsSaveData::ParseDateFromEventName(std::string_view id) {
  if (id.size() < EVENT_DATE_PART_LENGTH) return std::nullopt;
  // For example, race20240315 gives 15 March 2024.
  return DateTime::TryParseExact(id.substr(id.size() - EVENT_DATE_PART_LENGTH), SHORT_DATE_FORMAT);
}

void EventsSaveData::ClearOldEventsFromMemoryCard() {
  // The cut-off is worked out once for the whole pass. Ids that end in no readable date are kept.
  _store.EraseIf([cutOff = CleanUpCutOff()](const auto& entry) {
    const auto date = ParseDateFromEventName(entry.first);
    return date && *date < cutOff;
  });
}

}  // namespace quillmoor::save
