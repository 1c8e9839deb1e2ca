#include "game/save/areas/progress/MetaGameReader.h"

#include <fmt/format.h>

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

namespace {

const Json& Required(const Json& stored, std::string_view key) {
  if (!stored.Contains(key)) throw JsonError(fmt::format("the key \"{}\" is missing", key));
  return stored[key];
}

SavedText StrictText(const Json& value) { return value.IsNull() ? SavedText() : value.AsString(); }
SavedText LenientText(const Json& value) {
  return value.IsString() ? value.AsString() : SavedText();
}

/// Reads each member of a required object with `read(key, value)`.
template <class Map, class Reader>
void ReadMap(const Json& stored, std::string_view key, Map& map, Reader read) {
  if (!Required(stored, key).IsObject()) return;
  for (const auto& [id, value] : stored[key].Members()) map.insert_or_assign(id, read(id, value));
}

Shared<MetaQuestProgress> ReadQuest(const std::string&, const Json& stored) {
  if (stored.IsNull() || !Required(stored, "progress").IsNumber()) return nullptr;
  const auto quest = MakeShared<MetaQuestProgress>();
  quest->progress = stored["progress"].AsFloat();
  return quest;
}

Shared<MetaLocationState> ReadLocation(const std::string&, const Json& stored) {
  const auto state = MakeShared<MetaLocationState>();
  if (Required(stored, "eventList").IsArray())
    state->eventList = Json::ArrayOf(StoredFields(stored).Objects("eventList"));
  state->processedEventCount =
      stored["processedEventCount"].IntOr(static_cast<int>(state->eventList.Size()));
  return state;
}

Shared<CollectibleQuestItemState> ReadItem(const std::string& key, const Json& stored) {
  const auto item = MakeShared<CollectibleQuestItemState>();
  StoredFields(stored)
      .Read("itemId", item->itemId)
      .Read("totalCollected", item->totalCollected)
      .Read("isActive", item->isActive);
  if (item->itemId.empty()) item->itemId = key;
  // Older saves counted in a table of their own.
  const int oldCount = stored["collectedItemsStatus"][item->itemId].IntOr(item->totalCollected);
  item->totalCollected = std::max(item->totalCollected, oldCount);
  return item;
}

Shared<MetaRoomProgressData> ReadRoom(const std::string&, const Json& stored) {
  return MakeShared<MetaRoomProgressData>(MetaRoomProgressData{
      Required(stored, "firstVisit").AsBool(), Required(stored, "totalNumberOfStarsInRoom").AsInt(),
      Required(stored, "totalNumberOfStarsPreviouslySpentInRoom").AsInt(),
      Required(stored, "nextPrizeIndexToReceiveInRoom").AsInt()});
}

std::string ReadExploredLocation(const std::string&, const Json& stored) {
  return stored.StringOr();
}

}  // namespace

void ReadMetaGameState(const Json& jsonDict, MetaGameStateSlot& state) {
  const Json& stored = Required(jsonDict, "metaGame");
  if (!stored.IsObject()) return;
  state.inProgressChapterId = StrictText(Required(stored, "inProgressChapterId"));
  state.inProgressLocationId = StrictText(Required(stored, "inProgressLocationId"));
  state.lastVisitedChapterId = StrictText(Required(stored, "lastVisitedChapterId"));
  state.lastVisitedChapterLocationId =
      LenientText(Required(stored, "lastVisitedChapterLocationId"));
  state.lastCompletedQuestId = LenientText(Required(stored, "lastCompletedQuestId"));
  state.lastCompletedChapterId = stored["lastCompletedChapterId"].StringOr();
  ReadMap(stored, "questProgress", state.questProgress, ReadQuest);
  ReadMap(stored, "locationState", state.locationState, ReadLocation);
  ReadMap(stored, "questCollectableItems", state.questCollectableItems, ReadItem);
  ReadMap(stored, "roomProgression", state.roomProgression, ReadRoom);
  ReadMap(stored, "roomLocationTracker", state.roomLocationTracker, ReadExploredLocation);
  StoredFields(stored).Read("completedUpgradePackages", state.completedUpgradePackages);
}

}  // namespace quillmoor::save
