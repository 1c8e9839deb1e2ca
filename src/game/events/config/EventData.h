#pragma once

#include "engine/time/DateTime.h"
#include "game/services/notifications/PushNotificationMessage.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/startup/time/TimeConstraint.h"
#include "game/ui/screens/popups/IPopupProvider.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

class EventInstance;
class EventService;

/// Where an event's side button sits, and what it is made from.
struct EventIconConfig {
  ENGINE_STRUCT(EventIconConfig)

  AssetReferenceGameObjectQuillmoor iconButtonRef;  ///< Empty: the event has no icon button.
  IconButtonService::DisplaySide alignment = IconButtonService::DisplaySide::Left;
};

/// Free texts that an event's popup passes on to its content, in their order.
struct EventParametersDictionary {
  ENGINE_STRUCT(EventParametersDictionary)

  std::vector<std::string> keys;
  std::vector<std::string> values;

  std::size_t size() const { return std::min(keys.size(), values.size()); }
  /// Empty when absent.
  std::string Find(std::string_view key) const;
  bool Contains(std::string_view key) const;
};

/// One popup of an event: its window, texts, content and the places of the queue it may show at.
class EventPopupConfig : public PopupInfoConfig {
  ENGINE_TYPE(EventPopupConfig, PopupInfoConfig)

 public:
  /// The parameter whose text replaces the progress line once the event is out of time.
  static constexpr char PROGRESS_OUT_OF_TIME_TEXT[] = "ProgressOutOfTimeText";

  std::string windowId;
  std::string titleText;     ///< A text key.
  std::string buttonText;    ///< A text key; empty hides the confirmation button.
  std::string progressText;  ///< A text key, formatted by the event.
  AssetReferenceQuillmoor screenContent;
  bool showInfoButton = false;
  bool showCloseButton = false;
  Vec3 decoBadgeOffset{};
  EventParametersDictionary eventParameters;
  bool showDecoBadge = false;
};

/// The configuration of one live event. Shipped with the game or downloaded by label, rewritten in
/// place by the player's experiment variants, and never saved back.
class EventData : public Asset {
  ENGINE_TYPE(EventData, Asset)

 public:
  std::string idRoot;
  std::string displayName;
  TimeConstraint activeDateTime;
  int minLevel = 0;
  bool terminateEventIfMinLevelNotReached = true;
  bool usePlayerEngagementStratification = false;
  bool isPublic = false;               ///< False until released: such an event counts as completed.
  std::vector<std::string> warnTimes;  ///< Spans before the end, as "1.00:00:00".
  EventIconConfig iconButtonConfig;
  std::optional<PushNotificationMessage> eventStartMessage;
  std::vector<std::optional<PushNotificationMessage>> eventAboutToEndMessages;  ///< By warn time.
  std::optional<PushNotificationMessage> eventEndedMessage;
  std::vector<std::string> allowedCountries;  ///< Upper-case two-letter codes; empty allows all.
  std::vector<std::string> bannedCountries;
  bool forceDebugEventEnded = false;  ///< Only while a debug popup is asked for.

  /// Marks zone-less dates as local and parses new warn times. Safe to call again.
  virtual void Init();
  virtual bool HasEventCompleted(DateTime utcNow, const Shared<MemoryCard>& memoryCard) const;
  virtual bool CanEventStart(DateTime utcNow, const EventService& eventService) const;
  /// A new instance, not yet initialised; none skips the event.
  virtual Shared<EventInstance> CreateInstance() = 0;
  virtual bool IsEventStarted(DateTime utcNow) const;
  virtual bool IsEventEnded(DateTime utcNow) const;
  /// The id root and the start date as "yyyyMMdd": race_20240305.
  virtual std::string Id() const;
  virtual void OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> /*panel*/) {}
  virtual std::vector<std::string> ArgsStartMessageTitle() const { return {}; }
  virtual std::vector<std::string> ArgsStartMessageBody() const { return {}; }
  virtual std::vector<std::string> ArgsAboutToEndMessageTitle(int /*warnTimeIndex*/) const {
    return {};
  }
  virtual std::vector<std::string> ArgsAboutToEndMessageBody(int /*warnTimeIndex*/) const {
    return {};
  }
  virtual std::vector<std::string> ArgsEndMessageTitle() const { return {}; }
  virtual std::vector<std::string> ArgsEndMessageBody() const { return {}; }

  /// Less than the warn span is left before the end.
  bool IsEventInWarningPeriod(DateTime utcNow, int warnTimeIndex) const;
  bool MeetsLevelRequirement(const Shared<MemoryCard>& memoryCard) const;
  bool IsAnAllowedCountry(const EventService& eventService) const;
  bool IsABannedCountry(const EventService& eventService) const;
  const std::vector<TimeSpan>& warnTimeSpans() const { return _warnTimeSpans; }

 private:
  std::vector<TimeSpan> _warnTimeSpans;
};

}  // namespace quillmoor
