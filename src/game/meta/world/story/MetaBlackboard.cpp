/*
 * Runs story events by name and remembers which have fired, with their context and order.
 * SendEvent calls the listeners, tells `onEventPlayed` and, if asked, records the event; Save
 * writes the record to the memory card. Load brings a record back without calling any listener, so
 * ReplayEvents or RespondToPriorEvents has to follow for the scene to catch up. The map of entries
 * and the firing order share the same entry objects, so a change to one shows in both.
 */
#include "game/meta/world/story/MetaBlackboard.h"

#include "engine/reflect/Describe.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/story/GlobalEventSetProvider.h"
#include "game/meta/world/story/IEventSetProvider.h"
#include "game/meta/world/story/MetaBlackboardListener.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(MetaEvent) { ENGINE_FIELDS(name, context); }

EventListenerData::EventListenerData(std::string eventName, bool persistent)
    : eventName(std::move(eventName)), persistent(persistent) {
  Reset();
}

// Drops the listeners as well as the record; ResetMessage clears only the record and leaves the
// listeners attached.
void EventListenerData::Reset() {
  onEventAction.Clear();
  ResetMessage();
}

void EventListenerData::ResetMessage() {
  contextData.clear();
  hasFired = false;
}

void EventListenerData::Execute(const std::string& context, bool isReplay) const {
  onEventAction.Raise(context, isReplay);
}

Json EventListenerData::ToDictionary() const {
  return Json::Object({{EVENT_ID_KEY, eventName}, {EVENT_CONTEXT_KEY, contextData}});
}

// A field that is missing or not a string becomes empty, so a damaged record doesn't stop the
// load.
void EventListenerData::PopulateFromDictionary(const Json& dictionary) {
  const Json& name = dictionary.Get(EVENT_ID_KEY);
  const Json& context = dictionary.Get(EVENT_CONTEXT_KEY);
  eventName = name.IsString() ? name.AsString() : "";
  contextData = context.IsString() ? context.AsString() : "";
}

// Splits "name:context" and drops whatever follows a second colon: "Open:door:2" gives the name
// "Open" and the context "door". Without a colon the whole text is the name.
MetaEvent MetaEvent::Parse(std::string_view raw) {
  MetaEvent event;
  const size_t colon = raw.find(':');
  event.name = std::string(raw.substr(0, colon));
  if (colon != std::string_view::npos) {
    const std::string_view rest = raw.substr(colon + 1);
    event.context = std::string(rest.substr(0, rest.find(':')));
  }
  return event;
}

// std::hash may differ between standard libraries, so this value is no good for saved data.
std::uint32_t MetaEvent::Hash() const {
  const auto hash = [](const std::string& text) {
    return static_cast<std::uint32_t>(std::hash<std::string>()(text));
  };
  return hash(name) * 92821u + hash(context) + 799906919u;
}

MetaBlackboard::MetaBlackboard() = default;

// The `persistent` flag counts only when the entry is created. A later call with another value
// gets the existing entry unchanged.
Shared<EventListenerData> MetaBlackboard::GetOrCreate(const std::string& message, bool persistent) {
  Shared<EventListenerData>& entry = _eventListeners[message];
  if (!entry) entry = MakeShared<EventListenerData>(message, persistent);
  return entry;
}

// An event that fires again keeps its first place, so a replay follows the order of first firings.
void MetaBlackboard::AppendToFiringOrder(const Shared<EventListenerData>& entry) {
  if (std::ranges::find(_firedEventListenersSorted, entry) == _firedEventListenersSorted.end())
    _firedEventListenersSorted.push_back(entry);
}

void MetaBlackboard::AddListener(const std::string& message, BlackBoardEventAction action,
                                 bool persistent) {
  GetOrCreate(message, persistent)->onEventAction.Add(std::move(action));
}

bool MetaBlackboard::RemoveListener(const std::string& message,
                                    const BlackBoardEventAction& action) {
  const auto found = _eventListeners.find(message);
  if (found == _eventListeners.end()) return false;
  found->second->onEventAction.Remove(action);
  return true;
}

// Without repeats, an event already recorded runs again only if its context differs. After "Open"
// is recorded with "a", sending "a" again calls nobody, while "b" calls the listeners with the
// replay flag set. An unrecorded send leaves the fired mark alone, so it doesn't hold back the
// next one.
void MetaBlackboard::SendEvent(const std::string& message, const std::string& contextData,
                               bool record, bool allowRepeats) {
  const Shared<EventListenerData> entry = GetOrCreate(message);
  const bool wasFired = entry->hasFired;
  if (allowRepeats || !wasFired || contextData != entry->contextData) {
    entry->Execute(contextData, wasFired);
    onEventPlayed.Raise(message, contextData, record, allowRepeats);
  }
  if (!record) return;
  // Recorded after the listeners have run, so during the first firing HasEventFired still answers
  // false to them.
  entry->contextData = contextData;
  entry->hasFired = true;
  AppendToFiringOrder(entry);
}

// Marks an event as fired without calling its own listeners; only `onEventPlayed` hears of it. If
// it has already fired, nothing changes, not even a differing context.
bool MetaBlackboard::RecordEvent(const std::string& message, const std::string& contextData) {
  const Shared<EventListenerData> entry = GetOrCreate(message);
  if (entry->hasFired) return false;
  entry->contextData = contextData;
  entry->hasFired = true;
  AppendToFiringOrder(entry);
  onEventPlayed.Raise(message, contextData, true, false);
  return true;
}

bool MetaBlackboard::EraseEvent(const std::string& message) {
  const auto found = _eventListeners.find(message);
  if (found == _eventListeners.end()) return false;
  found->second->Reset();
  _eventListeners.erase(found);
  return true;
}

// The listeners stay, and the event leaves the firing order, so it can fire again as if for the
// first time.
void MetaBlackboard::ResetMessage(const std::string& message) {
  const auto found = _eventListeners.find(message);
  if (found == _eventListeners.end()) return;
  found->second->ResetMessage();
  std::erase(_firedEventListenersSorted, found->second);
}

bool MetaBlackboard::HasEventFired(const std::string& message) const {
  const auto found = _eventListeners.find(message);
  return found != _eventListeners.end() && found->second->hasFired;
}

std::string MetaBlackboard::GetEventContext(const std::string& eventId) const {
  const auto found = _eventListeners.find(eventId);
  return found == _eventListeners.end() ? "" : found->second->contextData;
}

// An entry alone proves nothing, since SendEvent creates one even when nobody listens.
bool MetaBlackboard::HasListenersForEvent(const std::string& eventName) const {
  const auto found = _eventListeners.find(eventName);
  return found != _eventListeners.end() && !found->second->isEmpty();
}

// One chapter type always counts as in progress, even before a memory card is there. For the
// others, the saved chapter in progress must be this one and the provider must stand at its main
// location.
bool MetaBlackboard::IsInProgressChapter() const {
  if (!_chapterData) return false;
  if (_chapterData->chapterType == ChapterType::VastmarkEstate) return true;
  if (!_memoryCard || !_memoryCard->metaGame || !_eventsProvider) return false;
  return _memoryCard->metaGame->GetInProgressChapter() == _chapterData->uid() &&
         _chapterData->mainLocationIdentifier == _eventsProvider->GetBlackboardLocation();
}

void MetaBlackboard::ReplayEvents() {
  // A handler may change the order; play the events that had fired when the replay began.
  const auto fired = _firedEventListenersSorted;
  for (const Shared<EventListenerData>& entry : fired) {
    // A handler earlier in this replay may have reset the event, and the copied list still holds
    // it.
    if (!entry->hasFired) continue;
    entry->Execute(entry->contextData, true);
    // Raised as recorded and without repeats, so a LocationManager passes it to SendEvent, which
    // stays silent if that location already has the event with the same context.
    onEventPlayed.Raise(entry->eventName, entry->contextData, true, false);
  }
}

// Runs the given responses in place of the registered listeners, in the order the events fired and
// not in the order of `responses`. If two responses share a name, only the first runs.
void MetaBlackboard::RespondToPriorEvents(
    const std::vector<MetaBlackboardEventResponse>& responses) {
  const auto fired = _firedEventListenersSorted;
  for (const Shared<EventListenerData>& entry : fired) {
    const auto response =
        std::ranges::find(responses, entry->eventName, &MetaBlackboardEventResponse::eventName);
    if (response == responses.end()) continue;
    response->Execute(entry->contextData, true);
    onEventPlayed.Raise(entry->eventName, entry->contextData, true, false);
  }
}

void MetaBlackboard::Save() {
  if (!_eventsProvider || _eventsProvider->GetIdentifier().empty()) return;
  const bool inProgress = IsInProgressChapter();
  Json events = Json::Array();
  const bool isChapter = _chapterData && _eventsProvider->GetIdentifier() == _chapterData->uid();
  // A chapter's own record, or that of the place in progress, keeps the complete firing order,
  // including events outside the ordered list.
  if (inProgress || isChapter) {
    for (const auto& entry : _firedEventListenersSorted) events.Push(entry->ToDictionary());
  } else {
    // A room is read back by count from the start of its ordered event list, so count only that
    // list's events, as far as they have fired in its order: a speaker's or a decoration's event
    // that fired in between would otherwise bring back a later step of the room's story.
    for (const std::string& name :
         _eventsProvider->GetSetStrings(std::string(GlobalEventSetProvider::BLACKBOARD_EVENTS))) {
      const auto fired = std::ranges::find(_firedEventListenersSorted, name,
                                           [](const auto& entry) { return entry->eventName; });
      // Stops at the first gap instead of skipping it: with the list A, B, C and only A and C
      // fired, just A is saved. Reading back two events by count would wrongly bring back B.
      if (fired == _firedEventListenersSorted.end() || !(*fired)->hasFired) break;
      events.Push((*fired)->ToDictionary());
    }
  }
  if (_memoryCard && _memoryCard->metaGame)
    _memoryCard->metaGame->SetLocationEvents(*_eventsProvider, events, inProgress);
  if (const auto game = GameManager::Instance()) game->SaveGame();
}

Task<> MetaBlackboard::Load(Ref<IEventSetProvider> eventsProvider, Shared<ChapterData> chapterData,
                            Shared<MemoryCard> memoryCard) {
  // These fields must be set before the record is requested, because IsInProgressChapter reads all
  // three to choose which record to ask for.
  _memoryCard = std::move(memoryCard);
  _chapterData = std::move(chapterData);
  _eventsProvider = eventsProvider;
  _firedEventListenersSorted.clear();
  if (!_eventsProvider || !_memoryCard || !_memoryCard->metaGame) co_return;
  const Json events =
      co_await _memoryCard->metaGame->GetLocationEvents(*_eventsProvider, IsInProgressChapter());
  if (!events.IsArray()) co_return;
  for (const Json& dictionary : events.Items()) {
    const Json& name = dictionary.Get(EventListenerData::EVENT_ID_KEY);
    if (!name.IsString() || name.AsString().empty()) continue;
    // Listeners added before the load stay attached, since an existing entry is reused. A name
    // saved twice also shares one entry, so the later context replaces the earlier one.
    const Shared<EventListenerData> entry = GetOrCreate(name.AsString());
    entry->PopulateFromDictionary(dictionary);
    entry->hasFired = true;
    // No duplicate check: a name saved twice is played twice.
    _firedEventListenersSorted.push_back(entry);
  }
}

// Persistent entries keep their listeners, context and fired mark but leave the firing order, so
// ReplayEvents no longer plays them. Subscribers of `onEventPlayed` are dropped without exception
// and must add themselves again.
void MetaBlackboard::Reset() {
  std::map<std::string, Shared<EventListenerData>> kept;
  for (auto& [name, entry] : _eventListeners) {
    if (entry->persistent) {
      kept.emplace(name, entry);
    } else {
      // Cleared as well as dropped, because other holders may still share the entry and could
      // otherwise call its old listeners.
      entry->Reset();
    }
  }
  _eventListeners = std::move(kept);
  _firedEventListenersSorted.clear();
  onEventPlayed.Clear();
}

}  // namespace quillmoor
