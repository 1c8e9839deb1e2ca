/*
 * Reads the meta-game section of a save into its slot and salvages as much as it can. Each member
 * is read in a step of its own; a step that fails adds a message, and the next one still runs.
 * When all have been tried, the messages are thrown together as one error. A caller that catches
 * it therefore holds a state with the readable members filled in and the failed ones as they were.
 */
#include "game/save/areas/progress/MetaGameReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/save/record/StoredFields.h"

namespace quillmoor::save {

namespace {

// Only a missing key is an error here; a key that holds null passes, and the caller decides what
// null means.
const Json& Required(const Json& stored, std::string_view key) {
  if (!stored.Contains(key)) throw JsonError(fmt::format("the key \"{}\" is missing", key));
  return stored[key];
}

// Null counts as empty text, and any other value goes to AsString. LenientText instead turns
// whatever is not text into empty text.
SavedText StrictText(const Json& value) { return value.IsNull() ? SavedText() : value.AsString(); }
SavedText LenientText(const Json& value) {
  return value.IsString() ? value.AsString() : SavedText();
}

/// Collects what could not be read, so that one damaged member costs only itself: the next save
/// would otherwise write the members after it back empty.
class Failures {
 public:
  /// `where` names the member, when the fault's own message does not.
  template <class Step>
  void Try(Step step, std::string_view where = {}) {
    // Only JSON errors are collected; any other exception leaves at once and ends the reading.
    try {
      step();
    } catch (const JsonError& error) {
      _messages.push_back(where.empty() ? error.what()
                                        : fmt::format("{}: {}", where, error.what()));
    }
  }
  void ThrowAny() const {
    // Two failures become one message, joined by "; ".
    if (!_messages.empty()) throw JsonError(fmt::format("{}", fmt::join(_messages, "; ")));
  }

 private:
  std::vector<std::string> _messages;
};

/// Reads each member of a required object with `read(key, value)`; one that fails keeps the value
/// it had.
template <class Map, class Reader>
void ReadMap(const Json& stored, std::string_view key, Map& map, Reader read, Failures& failures) {
  // The outer step catches a missing key. A value that is present but not an object leaves the map
  // as it was, without a message.
  failures.Try([&] {
    if (!Required(stored, key).IsObject()) return;
    // The reader runs before the map is touched, so a failed entry adds nothing. Its message
    // starts with its path, such as "roomProgression.attic".
    for (const auto& [id, value] : stored[key].Members())
      failures.Try([&] { map.insert_or_assign(id, read(id, value)); },
                   fmt::format("{}.{}", key, id));
  });
}

Shared<MetaQuestProgress> ReadQuest(const std::string&, const Json& stored) {
  // A null quest, or one whose progress is not a number, is stored as a null entry and not
  // reported; a missing "progress" is reported.
  if (stored.IsNull() || !Required(stored, "progress").IsNumber()) return nullptr;
  const auto quest = MakeShared<MetaQuestProgress>();
  quest->progress = stored["progress"].AsFloat();
  return quest;
}

Shared<MetaLocationState> ReadLocation(const std::string&, const Json& stored) {
  const auto state = MakeShared<MetaLocationState>();
  if (Required(stored, "eventList").IsArray())
    state->eventList = Json::ArrayOf(StoredFields(stored).Objects("eventList"));
  // Must follow the event list: without a stored count, all events just read count as processed,
  // so 3 events give 3.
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
  // The id has to be settled before the next step, which uses it to look up the old count.
  if (item->itemId.empty()) item->itemId = key;
  // Older saves counted in a table of their own.
  const int oldCount = stored["collectedItemsStatus"][item->itemId].IntOr(item->totalCollected);
  // The larger count wins, so no collected items are lost: 3 here and 5 in the old table give 5.
  item->totalCollected = std::max(item->totalCollected, oldCount);
  return item;
}

Shared<MetaRoomProgressData> ReadRoom(const std::string&, const Json& stored) {
  // All four values are required, and one bad value rejects the whole room. They are matched to
  // the fields by position, so their order matters.
  return MakeShared<MetaRoomProgressData>(MetaRoomProgressData{
      Required(stored, "firstVisit").AsBool(), Required(stored, "totalNumberOfStarsInRoom").AsInt(),
      Required(stored, "totalNumberOfStarsPreviouslySpentInRoom").AsInt(),
      Required(stored, "nextPrizeIndexToReceiveInRoom").AsInt()});
}

std::string ReadExploredLocation(const std::string&, const Json& stored) {
  return stored.StringOr();
}

}  // namespace

// A missing section throws at once, while one that is not an object returns quietly and leaves the
// state unchanged.
void ReadMetaGameState(const Json& jsonDict, MetaGameStateSlot& state) {
  const Json& stored = Required(jsonDict, "metaGame");
  if (!stored.IsObject()) return;
  Failures failures;
  const auto text = [&](std::string_view key, SavedText& field, SavedText (*read)(const Json&)) {
    // The lookup is inside the step too, so a missing key costs only this field.
    failures.Try([&] { field = read(Required(stored, key)); });
  };
  text("inProgressChapterId", state.inProgressChapterId, StrictText);
  text("inProgressLocationId", state.inProgressLocationId, StrictText);
  text("lastVisitedChapterId", state.lastVisitedChapterId, StrictText);
  text("lastVisitedChapterLocationId", state.lastVisitedChapterLocationId, LenientText);
  text("lastCompletedQuestId", state.lastCompletedQuestId, LenientText);
  // Optional, unlike the texts above: its absence is not reported.
  state.lastCompletedChapterId = stored["lastCompletedChapterId"].StringOr();
  ReadMap(stored, "questProgress", state.questProgress, ReadQuest, failures);
  ReadMap(stored, "locationState", state.locationState, ReadLocation, failures);
  ReadMap(stored, "questCollectableItems", state.questCollectableItems, ReadItem, failures);
  ReadMap(stored, "roomProgression", state.roomProgression, ReadRoom, failures);
  ReadMap(stored, "roomLocationTracker", state.roomLocationTracker, ReadExploredLocation, failures);
  failures.Try([&] {
    StoredFields(stored).Read("completedUpgradePackages", state.completedUpgradePackages);
  });
  // Must stay last, because throwing earlier would leave the members after it unread.
  failures.ThrowAny();
}

}  // namespace quillmoor::save
