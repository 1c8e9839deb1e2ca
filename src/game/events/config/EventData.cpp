/*
 * Gives the engine the field lists of the event configuration types and answers, from that
 * configuration, the clock, the saved game and the player's country, whether an event may start,
 * is close to its end or is done with. Init has to run before the warning checks, because they
 * read spans it parses from the configured texts. The start date also goes into the id under which
 * completion is looked up in the save.
 */
#include "game/events/config/EventData.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "game/events/EventService.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"

namespace quillmoor {

namespace {
constexpr char kPrimaryMap[] = "Primary";
}  // namespace

ENGINE_DESCRIBE(EventIconConfig) { ENGINE_FIELDS(iconButtonRef, alignment); }
ENGINE_DESCRIBE(EventParametersDictionary) { ENGINE_FIELDS(keys, values); }
ENGINE_DESCRIBE(EventPopupConfig) {
  ENGINE_FIELDS(windowId, titleText, buttonText, progressText, screenContent, showInfoButton,
                showCloseButton, decoBadgeOffset, eventParameters, showDecoBadge);
}
// The parsed warn spans are not listed, since Init derives them from warnTimes.
ENGINE_DESCRIBE(EventData) {
  ENGINE_FIELDS(idRoot, displayName, activeDateTime, minLevel, terminateEventIfMinLevelNotReached,
                usePlayerEngagementStratification, isPublic, warnTimes, iconButtonConfig,
                eventStartMessage, eventAboutToEndMessages, eventEndedMessage, allowedCountries,
                bannedCountries, forceDebugEventEnded);
}

// With a repeated key the first one wins. A key beyond the end of the shorter list counts as
// absent.
std::string EventParametersDictionary::Find(std::string_view key) const {
  for (std::size_t i = 0; i < size(); ++i)
    if (keys[i] == key) return values[i];
  return {};
}

// Searches the same range as Find, so it can tell a stored empty text from a missing key.
bool EventParametersDictionary::Contains(std::string_view key) const {
  return std::ranges::find(keys.begin(), keys.begin() + std::ptrdiff_t(size()), key) !=
         keys.begin() + std::ptrdiff_t(size());
}

void EventData::Init() {
  activeDateTime.ConvertUnspecifiedTimesToLocal();
  // Resuming at the number of spans held lets a repeated call pick up appended texts, and the
  // search below keeps it from adding a span twice.
  for (std::size_t i = _warnTimeSpans.size(); i < warnTimes.size(); ++i) {
    // A text that does not parse is a zero span, which never opens a warning.
    const TimeSpan span = TimeSpan::TryParse(warnTimes[i]).value_or(TimeSpan::Zero());
    if (std::ranges::find(_warnTimeSpans, span) == _warnTimeSpans.end())
      _warnTimeSpans.push_back(span);
  }
}

bool EventData::HasEventCompleted(DateTime utcNow, const Shared<MemoryCard>& memoryCard) const {
  if (!isPublic) return true;
  if (utcNow >= activeDateTime.endTime.ToUniversalTime()) return true;
  return memoryCard && memoryCard->eventsSaveData && memoryCard->eventsSaveData->IsComplete(Id());
}

// Looks at neither isPublic nor saved completion; HasEventCompleted covers those.
bool EventData::CanEventStart(DateTime utcNow, const EventService& eventService) const {
  return activeDateTime.IsInRange(utcNow) && IsAnAllowedCountry(eventService) &&
         !IsABannedCountry(eventService) && MeetsLevelRequirement(eventService.memoryCard);
}

bool EventData::IsEventStarted(DateTime utcNow) const { return activeDateTime.IsStarted(utcNow); }

bool EventData::IsEventEnded(DateTime utcNow) const { return activeDateTime.IsEnded(utcNow); }

std::string EventData::Id() const {
  return idRoot + "_" + activeDateTime.startTime.ToString(save::EventsSaveData::SHORT_DATE_FORMAT);
}

bool EventData::IsEventInWarningPeriod(DateTime utcNow, int warnTimeIndex) const {
  if (warnTimeIndex < 0 || std::size_t(warnTimeIndex) >= _warnTimeSpans.size()) return false;
  const TimeSpan span = _warnTimeSpans[std::size_t(warnTimeIndex)];
  if (span <= TimeSpan::Zero()) return false;
  // Moves the clock forward instead of the end back: with a one-day span and an end at noon on 10
  // March, 18:00 on 9 March is tested as 18:00 on 10 March, so the warning is open.
  return activeDateTime.IsEnded(utcNow + span);
}

bool EventData::MeetsLevelRequirement(const Shared<MemoryCard>& memoryCard) const {
  if (!memoryCard) return true;
  std::string map = memoryCard->user ? memoryCard->user->GetCurrentMap() : "";
  if (map.empty()) map = kPrimaryMap;
  // The minimum level binds only on the primary map, which also stands in for a missing user or
  // map name.
  if (map != kPrimaryMap) return true;
  return MetaMatch3Bridge::GetNextLevelNumberForMap(memoryCard, kPrimaryMap) >= minLevel;
}

bool EventData::IsAnAllowedCountry(const EventService& eventService) const {
  if (allowedCountries.empty()) return true;
  const std::string country = eventService.playerCountryCode();
  // An empty country code fails a list of real codes here, yet never counts as banned below.
  return std::ranges::find(allowedCountries, country) != allowedCountries.end();
}

bool EventData::IsABannedCountry(const EventService& eventService) const {
  if (bannedCountries.empty()) return false;
  const std::string country = eventService.playerCountryCode();
  return !country.empty() && std::ranges::find(bannedCountries, country) != bannedCountries.end();
}

}  // namespace quillmoor
