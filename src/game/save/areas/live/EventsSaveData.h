#pragma once

#include "game/Game.h"
#include "game/save/areas/live/FreeFormArea.h"
#include "game/save/areas/live/PrizeTrackProcessorSaveData.h"

namespace quillmoor::save {

/// The progress of live events: one free-form object for each event id. Writes for an event are
/// dropped until `InitEventProgress` has been called for it.
class EventsSaveData : FreeFormArea {
 public:
  static constexpr char COMPLETE_KEY[] = "IsComplete";
  static constexpr char REWARD_KEY[] = "IsRewardGiven";
  static constexpr char INTRO_KEY[] = "ViewedIntro";
  static constexpr char PRIZE_TRACK_PROCESSOR_SAVE_DATA[] = "prizeTrackProcessorSaveData";
  static constexpr char SAVE_TABLE[] = "saveTable";
  static constexpr char ENGAGEMENT_TIER_KEY[] = "engagementTier";
  static constexpr char SHORT_DATE_FORMAT[] = "yyyyMMdd";
  static constexpr std::size_t EVENT_DATE_PART_LENGTH = 8;

  EventsSaveData(const Shared<ZRSlot>& record, const Json& jsonDict);

  void InitEventProgress(std::string_view id) { Init(id); }
  /// The event's stored object, or null.
  Json GetEventProgressData(std::string_view id) const { return Find(id); }
  void ResetEventProgress(std::string_view id);
  void ResetAllEventProgress() { _store.clear(); }

  template <class T>
  auto GetEventProgressValue(std::string_view id, std::string_view key, T defaultValue) const {
    return TypedReads::TryGetValue(Find(id), key, std::move(defaultValue));
  }
  void SetEventProgressValue(std::string_view id, std::string_view key, Json value) {
    SetValue(id, key, std::move(value));
  }

  bool IsComplete(std::string_view id) const { return Find(id)[COMPLETE_KEY].BoolOr(); }
  void SetComplete(std::string_view id, bool complete) { SetValue(id, COMPLETE_KEY, complete); }
  bool IsRewardGiven(std::string_view id) const { return Find(id)[REWARD_KEY].BoolOr(); }
  void SetRewardGiven(std::string_view id, bool given) { SetValue(id, REWARD_KEY, given); }
  bool GetViewedIntro(std::string_view id) const { return Find(id)[INTRO_KEY].BoolOr(); }
  void SetViewedIntro(std::string_view id) { SetValue(id, INTRO_KEY, true); }

  /// A record over the stored table, or none.
  std::optional<PrizeTrackProcessorSaveData> GetPrizeTrackSaveData(std::string_view id) const;
  /// Stores the record's table itself, so that later changes to it are saved too.
  void SetPrizeTrackSaveData(std::string_view id, const PrizeTrackProcessorSaveData& record);

  std::string GetPlayerEngagementStratificationTier(std::string_view id) const;
  /// The first tier recorded for an event stays.
  void SetPlayerEngagementStratificationTier(std::string_view id, std::string_view tier);

  /// The date that an event's id ends in, if any.
  static std::optional<DateTime> ParseDateFromEventName(std::string_view id);
  /// Drops the events dated more than six months back.
  void ClearOldEventsFromMemoryCard();
};

}  // namespace quillmoor::save
