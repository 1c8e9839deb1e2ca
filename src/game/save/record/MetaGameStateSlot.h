#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/Game.h"
#include "game/save/record/PlayerSlots.h"

namespace quillmoor {

/// How far a quest has come, from 0 to 1.
struct MetaQuestProgress {
  static constexpr float NO_PROGRESS = 0;
  static constexpr float COMPLETED = 1;

  MetaQuestProgress() = default;
  explicit MetaQuestProgress(float value) { UpdateProgress(value); }

  void UpdateProgress(float value) { progress = std::clamp(value, NO_PROGRESS, COMPLETED); }

  float progress = NO_PROGRESS;
};

/// The story events of a chapter or location.
struct MetaLocationState {
  /// Objects of "eventName" and "contextData". Two states may share one list.
  Json eventList = Json::Array();
  /// How many events had fired, which can be more than the list keeps.
  int processedEventCount = -1;
};

struct CollectibleQuestItemState {
  std::string itemId;
  bool isActive = true;
  int totalCollected = 0;
};

/// A room's star and prize progress.
struct MetaRoomProgressData {
  bool firstVisit = true;
  int totalNumberOfStarsInRoom = 0;
  int totalNumberOfStarsPreviouslySpentInRoom = 0;
  int nextPrizeIndexToReceiveInRoom = 0;
};

/// Stored records by id. They are handed out themselves: changing one changes the save.
template <class Record>
using RecordsById = OrderedMap<std::string, Shared<Record>>;

/// The player's state in the story world.
struct MetaGameStateSlot {
  SavedText inProgressChapterId;
  SavedText inProgressLocationId;
  SavedText lastVisitedChapterId;
  SavedText lastVisitedChapterLocationId;
  SavedText lastCompletedQuestId;
  std::string lastCompletedChapterId;
  RecordsById<MetaQuestProgress> questProgress;  ///< A damaged entry has no record.
  RecordsById<MetaLocationState> locationState;
  RecordsById<CollectibleQuestItemState> questCollectableItems;
  RecordsById<MetaRoomProgressData> roomProgression;
  std::vector<std::string> completedUpgradePackages;
  OrderedMap<std::string, std::string> roomLocationTracker;  ///< Location by chapter.
};

}  // namespace quillmoor
