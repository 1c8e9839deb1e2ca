#pragma once

#include "game/Game.h"
#include "game/meta/world/story/IEventSetProvider.h"
#include "game/save/areas/SaveArea.h"

namespace quillmoor::save {

/// The player's state in the story world: where they are, their quests, the story events of each
/// chapter and location, and their rooms. Records and lists handed out are the stored ones.
class MetaGameSave : public Object, SaveArea {
 public:
  MetaGameSave(Shared<ZRSlot> record, const Json& jsonDict);

  // Each id is empty until it has been set.
  std::string GetInProgressChapter() const { return State().inProgressChapterId.value_or(""); }
  void SetInProgressChapter(std::string id) { State().inProgressChapterId = std::move(id); }
  std::string GetInProgressLocationId() const { return State().inProgressLocationId.value_or(""); }
  void SetInProgressLocationId(std::string id) { State().inProgressLocationId = std::move(id); }
  std::string GetLastVisitedChapter() const { return State().lastVisitedChapterId.value_or(""); }
  std::string SetLastVisitedChapter(std::string id) { return *(State().lastVisitedChapterId = id); }
  std::string GetLastVisitedChapterLocation() const {
    return State().lastVisitedChapterLocationId.value_or("");
  }
  std::string SetLastVisitedChapterLocation(std::string id) {
    return *(State().lastVisitedChapterLocationId = id);
  }
  std::string GetLastCompletedQuestId() const { return State().lastCompletedQuestId.value_or(""); }
  void SetLastCompletedQuest(std::string uid) { State().lastCompletedQuestId = std::move(uid); }
  std::string GetLastCompletedChapterId() const { return State().lastCompletedChapterId; }
  void SetLastCompletedChapterId(std::string id) { State().lastCompletedChapterId = std::move(id); }

  Shared<MetaQuestProgress> GetQuestProgress(std::string_view questUid) const;
  RecordsById<MetaQuestProgress>& GetAllQuestProgress() { return State().questProgress; }
  void SetQuestProgress(std::string_view questUid, float progress);
  void RemoveQuestProgress(std::string_view questUid);

  /// The events that a blackboard is to load, as a JSON array. Except for the main active
  /// location, those stored without context are rebuilt from the provider's ordered names.
  Task<Json> GetLocationEvents(const IEventSetProvider& provider, bool isMainActiveLocation);
  /// Fills a location's state from that of the chapter that opens there, and saves.
  Task<> RepairLocationEvents(const IEventSetProvider& provider, Shared<MetaLocationState> state);
  /// Unless the chapter is active, keeps only the events that carry context.
  void SetLocationEvents(const IEventSetProvider& provider, const Json& events,
                         bool isActiveChapter);
  /// Lets `to` share the events of `from`, and asks for a save.
  void SetStateToLocation(const IEventSetProvider& from, const IEventSetProvider& to);
  Json GetRawLocationEvents(std::string_view providerId) const;
  std::vector<std::string> TraverseLocations() const;
  void RemoveLocationEvents(std::string_view providerId);

  /// The stored state, added when there is none.
  Shared<CollectibleQuestItemState> GetCollectibleQuestItemState(std::string_view itemUid);
  /// A copy of the map, so that states may be removed while walking it.
  RecordsById<CollectibleQuestItemState> GetCollectibleQuestItemStates() const;
  void RemoveCollectibleQuestItemStatus(std::string_view itemUid);

  Shared<MetaRoomProgressData> GetMetaRoomProgressData(std::string_view chapterUid) const;
  /// Overwrites the stored record's values, or stores `data` itself when there is none.
  void SetMetaRoomProgressData(std::string_view chapterUid, Shared<MetaRoomProgressData> data);
  void RemoveMetaRoomProgressData(std::string_view chapterUid);

  void SetExploredLocation(std::string_view chapterUid, std::string_view locationUid);
  void RemoveExploredLocation(std::string_view chapterUid);
  /// The last chapter in which that location was the one explored, or an empty text.
  std::string GetExplorerChapter(std::string_view locationUid) const;

  void CompleteUpgradePackage(std::string_view packageUid);
  bool IsUpgradePackageComplete(std::string_view packageUid) const;

  /// Starts the story over, keeping what was last completed and the applied upgrades.
  void Reset();

 private:
  MetaGameStateSlot& State() const { return slot->metaGame; }
  MetaLocationState& EnsureLocationState(const IEventSetProvider& provider);
};

}  // namespace quillmoor::save
