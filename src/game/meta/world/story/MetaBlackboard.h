#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Game.h"

namespace quillmoor {

class IEventSetProvider;

/// A handler of one story event: (context, whether the event had fired before).
using BlackBoardEventAction = Delegate<std::string, bool>;

/// One story event's entry: its handlers, and whether and with what context it fired.
class EventListenerData : public Object {
 public:
  static constexpr std::string_view EVENT_ID_KEY = "eventName";
  static constexpr std::string_view EVENT_CONTEXT_KEY = "contextData";

  EventListenerData(std::string eventName, bool persistent);

  std::string eventName;
  Event<std::string, bool> onEventAction;
  std::string contextData;
  bool hasFired = false;
  /// Fixed at creation: such an entry outlives a reset of its blackboard.
  const bool persistent;

  /// Drops every handler, then `ResetMessage`.
  void Reset();
  /// Forgets the context and that the event fired; keeps the handlers.
  void ResetMessage();
  void Execute(const std::string& context, bool isReplay) const;
  /// Never true: every entry carries the empty handler that it is made with.
  bool isEmpty() const { return false; }

  Json ToDictionary() const;
  void PopulateFromDictionary(const Json& dictionary);
};

/// A story event to send, named in content as "name" or "name:context".
struct MetaEvent {
  ENGINE_STRUCT(MetaEvent)

  MetaEvent() = default;
  MetaEvent(std::string name, std::string context)
      : name(std::move(name)), context(std::move(context)) {}
  /// Splits at ':'; parts after the second are dropped.
  static MetaEvent Parse(std::string_view raw);

  std::string name;
  std::string context;

  bool operator==(const MetaEvent&) const = default;
  std::uint32_t Hash() const;
};

/// The ordered record of the story events of one chapter or location: which fired, in which
/// order, with which context. Scene objects listen to event names on it; it is saved in the meta
/// save and played again to the listeners when the scene loads.
class MetaBlackboard : public Object {
 public:
  MetaBlackboard();

  /// (event, context, recorded, repeats allowed), after an event was played or recorded.
  Event<std::string, std::string, bool, bool> onEventPlayed;

  void AddListener(const std::string& message, BlackBoardEventAction action,
                   bool persistent = false);
  bool RemoveListener(const std::string& message, const BlackBoardEventAction& action);
  /// Plays an event to its handlers and, with `record`, records it. Without `allowRepeats` a
  /// fired event sent with the same context reaches no handler again.
  void SendEvent(const std::string& message, const std::string& contextData = "",
                 bool record = true, bool allowRepeats = false);
  /// Records an event without calling its handlers; false when it had fired.
  bool RecordEvent(const std::string& message, const std::string& contextData = "");
  bool EraseEvent(const std::string& message);
  void ResetMessage(const std::string& message);
  bool HasEventFired(const std::string& message) const;
  std::string GetEventContext(const std::string& eventId) const;
  bool HasListenersForEvent(const std::string& eventName) const;
  /// The estate, the chapter in progress, or the main location of the chapter in progress: these
  /// keep every event when saved, the others only those with a context.
  bool IsInProgressChapter() const;

  /// Plays every fired event again, in firing order, flagged as a replay.
  void ReplayEvents();
  /// Lets each fired event run the first of `responses` that answers it.
  void RespondToPriorEvents(const std::vector<struct MetaBlackboardEventResponse>& responses);

  /// Stores the events in the save area and saves the game.
  void Save();
  Task<> Load(Ref<IEventSetProvider> eventsProvider, Shared<ChapterData> chapterData,
              Shared<MemoryCard> memoryCard);
  /// Keeps only the persistent entries, empties the firing order and drops every subscriber.
  void Reset();

  Ref<IEventSetProvider> eventsProvider() const { return _eventsProvider; }
  Shared<ChapterData> chapterData() const { return _chapterData; }

 private:
  Shared<EventListenerData> GetOrCreate(const std::string& message, bool persistent = false);
  void AppendToFiringOrder(const Shared<EventListenerData>& entry);

  std::map<std::string, Shared<EventListenerData>> _eventListeners;
  std::vector<Shared<EventListenerData>> _firedEventListenersSorted;
  Shared<MemoryCard> _memoryCard;
  Ref<IEventSetProvider> _eventsProvider;
  Shared<ChapterData> _chapterData;
};

}  // namespace quillmoor
