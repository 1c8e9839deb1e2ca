/*
 * Reads and changes the story part of a save slot in place, so a change is in memory at once; only
 * `RepairLocationEvents` and `SetStateToLocation` ask for a save themselves. Story events are
 * stored in a short form: `SetLocationEvents` may drop those without context but still counts
 * them, and `GetLocationEvents` rebuilds them from that count and the provider's names. This works
 * only while the provider lists its names in the order in which the events were processed.
 * Chapters and locations are keyed in the same map, which lets a location take over a chapter's
 * state.
 */
#include "game/save/areas/progress/MetaGameSave.h"

#include "engine/core/Log.h"
#include "game/meta/world/story/ChapterEntrances.h"
#include "game/save/areas/progress/MetaGameReader.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor::save {

namespace {

/// The stored event of that name, or a new one without context.
Json EventNamed(const Json& storedEvents, const std::string& name) {
  // The first event of that name wins if the list holds duplicates.
  for (const Json& event : storedEvents.Items()) {
    if (event["eventName"].StringOr() == name) return event;
  }
  return Json::Object({{"eventName", name}, {"contextData", ""}});
}

}  // namespace

MetaGameSave::MetaGameSave(Shared<ZRSlot> record, const Json& jsonDict)
    : SaveArea(std::move(record)) {
  if (jsonDict.IsNull()) return;
  // A faulty record must not stop the slot from loading: the reader throws only after it has read
  // what it can, so the members read so far stay in the state.
  try {
    ReadMetaGameState(jsonDict, State());
  } catch (const JsonError& error) {
    Log::Error("Issues with deserialization of metagame!: {}", error.what());
  }
}

Shared<MetaQuestProgress> MetaGameSave::GetQuestProgress(std::string_view questUid) const {
  return State().questProgress.GetOr(questUid);
}

void MetaGameSave::SetQuestProgress(std::string_view questUid, float progress) {
  auto& record = State().questProgress[questUid];
  if (!record) record = MakeShared<MetaQuestProgress>();
  record->UpdateProgress(progress);
}

void MetaGameSave::RemoveQuestProgress(std::string_view questUid) {
  State().questProgress.erase(questUid);
}

Task<Json> MetaGameSave::GetLocationEvents(const IEventSetProvider& provider,
                                           bool isMainActiveLocation) {
  // The shared pointer keeps this state alive across the wait below, even if its map entry is
  // erased meanwhile.
  const auto state =
      State().locationState.GetOr(provider.GetIdentifier(), MakeShared<MetaLocationState>());
  if (isMainActiveLocation) co_return state->eventList;

  // The provider may be gone after the wait.
  const std::vector<std::string> names = provider.GetSetStrings("eventList");
  const int nameCount = static_cast<int>(names.size());
  // The lower bound of 1 sends a count of 0 to repair even when the provider has no names. With 3
  // names, a count of 2 is repaired and a count of 3 is not.
  if (state->processedEventCount < std::max(nameCount, 1))
    co_await RepairLocationEvents(provider, state);
  Json events = Json::Array();
  // The count is read again here because the repair may have replaced it. The smaller bound keeps
  // the index inside `names`: a count of 5 with 3 names gives 3 events.
  for (int i = 0; i < std::min(state->processedEventCount, nameCount); ++i)
    events.Push(EventNamed(state->eventList, names[i]));
  co_return events;
}

Task<> MetaGameSave::RepairLocationEvents(const IEventSetProvider& provider,
                                          Shared<MetaLocationState> state) {
  const std::vector<std::string> chapters = co_await FindChaptersOpeningAt(provider);
  for (const std::string& chapterUid : chapters) {
    // Chapters are tried in the order found, and the first one with a stored state is taken. If
    // none has one, the state stays as it was and nothing is saved.
    const auto chapterState = State().locationState.GetOr(chapterUid);
    if (!chapterState) continue;
    *state = *chapterState;
    if (const auto memoryCard = Service::Get<MemoryCard>()) memoryCard->SaveGame(true);
    co_return;
  }
}

void MetaGameSave::SetLocationEvents(const IEventSetProvider& provider, const Json& events,
                                     bool isActiveChapter) {
  Json kept = Json::Array();
  for (const Json& event : events.Items()) {
    if (isActiveChapter || !event["contextData"].StringOr().empty()) kept.Push(event);
  }
  // The count covers the dropped events too. Of 4 events with one carrying context, an inactive
  // chapter stores 1 event and the count 4, from which `GetLocationEvents` can list all 4 again.
  EnsureLocationState(provider) = {kept, static_cast<int>(events.Size())};
}

void MetaGameSave::SetStateToLocation(const IEventSetProvider& from, const IEventSetProvider& to) {
  const auto source = State().locationState.GetOr(from.GetIdentifier());
  if (!source) return;
  // Assigns the values into the record of `to`, so each location keeps a record of its own and a
  // later `SetLocationEvents` on one does not replace the other's list.
  EnsureLocationState(to) = *source;
  if (GameManager::IsInstanceValid()) GameManager::Instance()->SaveGame();
}

MetaLocationState& MetaGameSave::EnsureLocationState(const IEventSetProvider& provider) {
  auto& state = State().locationState[provider.GetIdentifier()];
  if (!state) state = MakeShared<MetaLocationState>();
  return *state;
}

// Returns the list as stored, with no repair and no rebuilding, so events dropped for want of
// context are missing from it.
Json MetaGameSave::GetRawLocationEvents(std::string_view providerId) const {
  const auto state = State().locationState.GetOr(providerId);
  return state ? state->eventList : Json::Array();
}

std::vector<std::string> MetaGameSave::TraverseLocations() const {
  return State().locationState.Keys();
}

void MetaGameSave::RemoveLocationEvents(std::string_view providerId) {
  State().locationState.erase(providerId);
}

Shared<CollectibleQuestItemState> MetaGameSave::GetCollectibleQuestItemState(
    std::string_view itemUid) {
  // A reference into the map, so assigning the new record here also stores it.
  auto& state = State().questCollectableItems[itemUid];
  if (!state) {
    state = MakeShared<CollectibleQuestItemState>();
    state->itemId = itemUid;
  }
  return state;
}

RecordsById<CollectibleQuestItemState> MetaGameSave::GetCollectibleQuestItemStates() const {
  return State().questCollectableItems;
}

void MetaGameSave::RemoveCollectibleQuestItemStatus(std::string_view itemUid) {
  State().questCollectableItems.erase(itemUid);
}

Shared<MetaRoomProgressData> MetaGameSave::GetMetaRoomProgressData(
    std::string_view chapterUid) const {
  return State().roomProgression.GetOr(chapterUid);
}

void MetaGameSave::SetMetaRoomProgressData(std::string_view chapterUid,
                                           Shared<MetaRoomProgressData> data) {
  if (!data) throw std::invalid_argument("A room's progress cannot be set to nothing");
  // `emplace` leaves an existing entry alone. Its values are then overwritten through the stored
  // pointer, so holders of the earlier record see the new progress.
  const auto [stored, isNew] = State().roomProgression.emplace(chapterUid, data);
  if (!isNew) *stored->second = *data;
}

void MetaGameSave::RemoveMetaRoomProgressData(std::string_view chapterUid) {
  State().roomProgression.erase(chapterUid);
}

void MetaGameSave::SetExploredLocation(std::string_view chapterUid, std::string_view locationUid) {
  // A chapter has one explored location at a time, so a new one replaces the last. Empty ids are
  // ignored and never become keys or values.
  if (!chapterUid.empty() && !locationUid.empty())
    State().roomLocationTracker[chapterUid] = locationUid;
}

void MetaGameSave::RemoveExploredLocation(std::string_view chapterUid) {
  if (!chapterUid.empty()) State().roomLocationTracker.erase(chapterUid);
}

std::string MetaGameSave::GetExplorerChapter(std::string_view locationUid) const {
  std::string explorer;
  // Walks the whole map without stopping, so of several chapters with this location the last in
  // the map's order is returned, not the one set most recently.
  for (const auto& [chapter, location] : State().roomLocationTracker) {
    if (!locationUid.empty() && location == locationUid) explorer = chapter;
  }
  return explorer;
}

void MetaGameSave::CompleteUpgradePackage(std::string_view packageUid) {
  AddUnique(State().completedUpgradePackages, packageUid);
}

bool MetaGameSave::IsUpgradePackageComplete(std::string_view packageUid) const {
  return Holds(State().completedUpgradePackages, packageUid);
}

void MetaGameSave::Reset() {
  MetaGameStateSlot& state = State();
  // The ids become empty texts, which the getters report just like ids never set.
  state.inProgressChapterId = state.inProgressLocationId = "";
  state.lastVisitedChapterId = state.lastVisitedChapterLocationId = "";
  // Clearing drops the map entries only: a record that a caller still holds stays valid, but
  // changes to it no longer reach the save.
  state.questProgress.clear();
  state.locationState.clear();
  state.roomProgression.clear();
  state.questCollectableItems.clear();
  state.roomLocationTracker.clear();
}

}  // namespace quillmoor::save
