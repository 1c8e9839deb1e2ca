/*
 * Turns authored challenge tables into missions with unique ids and decides when new ones may be
 * drawn. A table clones its missions on first use, ChallengeQueue walks the first table with an
 * index kept in Json, and two static helpers take the ids apart again. ChallengeReleaseScheduler
 * converts elapsed periods into tickets, also kept in Json, and its Initialize has to run before
 * Update, which does nothing without a release time. Queue and scheduler do not know each other:
 * the caller draws a mission from one and pays with a ticket from the other.
 */
#include "game/events/missions/ChallengeQueueConfig.h"

#include <cmath>
#include <regex>

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Type.h"
#include "engine/text/Format.h"
#include "game/common/json/TypedReads.h"
#include "game/events/missions/Mission.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChallengeTableEntry) { ENGINE_FIELDS(missionConfig, quantity); }
// The cloned missions and their flag are not described, so only the authored entries are listed
// here.
ENGINE_DESCRIBE(ChallengeTableConfig) { ENGINE_FIELDS(_challengeTableEntries); }
ENGINE_DESCRIBE(ChallengeQueueConfig) { ENGINE_FIELDS(_tableConfigs); }

namespace {

constexpr std::string_view kCloneMarker = "(Clone)";

// Removes the marker wherever it occurs, so a mission cloned more than once still gets back its
// plain name. ChallengeService looks missions up by that name when it rebuilds one.
std::string WithoutCloneMarker(std::string name) {
  for (auto at = name.find(kCloneMarker); at != std::string::npos; at = name.find(kCloneMarker))
    name.erase(at, kCloneMarker.size());
  return name;
}

}  // namespace

// The tables.

void ChallengeTableConfig::InitializeMissionConfigs(const std::string& missionUidPrefix) {
  if (std::exchange(_hasInitializedMissionConfigs, true)) return;
  _missionConfigs.clear();
  for (std::size_t i = 0; i < _challengeTableEntries.size(); ++i) {
    const ChallengeTableEntry& entry = _challengeTableEntries[i];
    Shared<MissionConfig> copy = entry.missionConfig ? Clone(entry.missionConfig) : nullptr;
    if (copy) {
      // A mission named Foo with quantity 20 at index 3 of event evt becomes Foo_20 with prefix
      // evt_03_, or 03_ when there is no event prefix. Index 100 would print three digits, which
      // the two-digit pattern in MatchPrefix does not match, so ids can be taken apart for indexes
      // 0 to 99.
      copy->name = WithoutCloneMarker(copy->name) + "_" + std::to_string(entry.quantity);
      copy->SetQuantityRequired(entry.quantity);
      copy->SetUidPrefix(missionUidPrefix.empty()
                             ? Format("{0:00}_", int(i))
                             : Format("{0}_{1:00}_", missionUidPrefix, int(i)));
    }
    // An entry without a mission still takes its place as null, which keeps indexes equal to those
    // of the authored table.
    _missionConfigs.push_back(std::move(copy));
  }
}

Shared<MissionConfig> ChallengeTableConfig::GetMissionConfig(const std::string& missionUidPrefix,
                                                             int index) {
  InitializeMissionConfigs(missionUidPrefix);
  // Null past the end is how the queue learns that the table is used up.
  return index >= 0 && index < std::ssize(_missionConfigs) ? _missionConfigs[std::size_t(index)]
                                                           : nullptr;
}

Shared<MissionConfig> ChallengeTableConfig::GetMissionConfig(const std::string& missionUidPrefix,
                                                             const std::string& missionUid) {
  InitializeMissionConfigs(missionUidPrefix);
  for (const Shared<MissionConfig>& config : _missionConfigs)
    if (config && config->GetUid() == missionUid) return config;
  return nullptr;
}

const std::vector<Shared<MissionConfig>>& ChallengeTableConfig::GetMissionConfigs(
    const std::string& missionUidPrefix) {
  InitializeMissionConfigs(missionUidPrefix);
  // The list may hold nulls, one for each entry without a mission.
  return _missionConfigs;
}

Shared<ChallengeTableConfig> ChallengeQueueConfig::GetTableConfigFromIndex(int index) const {
  return index >= 0 && index < std::ssize(_tableConfigs) ? _tableConfigs[std::size_t(index)]
                                                         : nullptr;
}

Shared<MissionConfig> ChallengeQueueConfig::GetMissionConfig(const std::string& missionUidPrefix,
                                                             const std::string& missionUid) const {
  // Searches the tables in order and returns the first match, although missions are drawn from the
  // first table alone. The lookup also makes the copies of tables that have none yet.
  for (const Shared<ChallengeTableConfig>& table : _tableConfigs) {
    if (!table) continue;
    if (auto config = table->GetMissionConfig(missionUidPrefix, missionUid)) return config;
  }
  return nullptr;
}

// The queue.

ChallengeQueue::ChallengeQueue(Shared<ChallengeQueueConfig> config, std::string missionUidPrefix,
                               Json dataStore)
    : _challengeQueueConfig(std::move(config)),
      _dataStore(std::move(dataStore)),
      _missionUidPrefix(std::move(missionUidPrefix)) {
  // The index has to be stored up front, because MoveQueueIteratorForward does nothing while the
  // key is absent.
  if (!_dataStore.Contains(QUEUE_ITR)) _dataStore.Set(QUEUE_ITR, 0);
}

int ChallengeQueue::GetQueueIterator() const {
  return TypedReads::TryGetValue(_dataStore, QUEUE_ITR, 0);
}

void ChallengeQueue::MoveQueueIteratorForward() {
  if (_dataStore.Contains(QUEUE_ITR)) _dataStore.Set(QUEUE_ITR, GetQueueIterator() + 1);
}

Shared<MissionConfig> ChallengeQueue::GetNextMissionConfig() {
  const auto table =
      _challengeQueueConfig ? _challengeQueueConfig->GetTableConfigFromIndex(0) : nullptr;
  // Without a table the place stays where it was, unlike a draw past the end.
  if (!table) return nullptr;
  // Read before the move: at index 2 of three entries this returns the third mission and leaves 3,
  // and the next draw returns null and leaves 4.
  Shared<MissionConfig> config = table->GetMissionConfig(_missionUidPrefix, GetQueueIterator());
  MoveQueueIteratorForward();
  return config;
}

Shared<MissionConfig> ChallengeQueue::GetMissionConfig(const std::string& missionUid) const {
  return _challengeQueueConfig
             ? _challengeQueueConfig->GetMissionConfig(_missionUidPrefix, missionUid)
             : nullptr;
}

bool ChallengeQueue::AreAnyMissionsLeftToComplete() const {
  const auto table =
      _challengeQueueConfig ? _challengeQueueConfig->GetTableConfigFromIndex(0) : nullptr;
  // Looks at the current place without moving it, so it can be asked repeatedly.
  return table && table->GetMissionConfig(_missionUidPrefix, GetQueueIterator()) != nullptr;
}

std::vector<Shared<ChallengeTableConfig>> ChallengeQueue::GetChallengeTableConfigs() const {
  return _challengeQueueConfig ? _challengeQueueConfig->GetChallengeTableConfigs()
                               : std::vector<Shared<ChallengeTableConfig>>{};
}

namespace {

/// The uid's leading event prefix and index; event ids are plain letters, digits and underscores.
std::smatch MatchPrefix(const std::string& missionUidPrefix, const std::string& missionUid) {
  // The match holds iterators into missionUid, so that string must outlive the result; both
  // callers finish with it while their argument is still alive.
  std::smatch match;
  try {
    // The prefix goes into the pattern unescaped. If it does not compile, the match stays empty
    // and the id is treated as having no prefix.
    const std::regex pattern(missionUidPrefix.empty() ? R"(^\d{2}_)"
                                                      : "^" + missionUidPrefix + R"(_\d{2}_)");
    std::regex_search(missionUid, match, pattern);
  } catch (const std::regex_error&) {
    Log::Warning("The challenge id " + missionUidPrefix + " is no plain name");
  }
  return match;
}

}  // namespace

std::string ChallengeQueue::StripPrefixFromMissionUid(const std::string& missionUidPrefix,
                                                      const std::string& missionUid) {
  const std::smatch match = MatchPrefix(missionUidPrefix, missionUid);
  // For event evt, evt_03_Foo_20 becomes Foo_20; an id that does not match comes back whole.
  return match.empty() ? missionUid : missionUid.substr(std::size_t(match.length(0)));
}

std::string ChallengeQueue::FindPrefixFromMissionUid(const std::string& missionUidPrefix,
                                                     const std::string& missionUid) {
  const std::smatch match = MatchPrefix(missionUidPrefix, missionUid);
  // For event evt, evt_03_Foo_20 yields evt_03_, with the closing underscore, so its length can be
  // used to cut the id.
  return match.empty() ? "" : match.str(0);
}

// The schedule.

ChallengeReleaseScheduler::ChallengeReleaseScheduler(int hoursBetweenReleases,
                                                     int challengesPerRelease, Json dataStore,
                                                     Shared<TimeService> timeService,
                                                     TimeConstraint eventDates)
    : _numberOfHoursBetweenEachRelease(hoursBetweenReleases),
      _numberOfChallengesToReleaseEachPeriod(challengesPerRelease),
      _dataStore(std::move(dataStore)),
      _timeService(std::move(timeService)),
      _timeConstraintOfEvent(std::move(eventDates)) {}

DateTime ChallengeReleaseScheduler::Now() const {
  return _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
}

void ChallengeReleaseScheduler::Initialize() {
  const std::string stored =
      TypedReads::TryGetValue(_dataStore, DATE_TIME_TO_RELEASE_NEXT_SET, std::string());
  const std::optional<DateTime> parsed =
      stored.empty() ? std::nullopt : TimeConstants::TryFromUniversalString(stored);
  if (parsed) {
    // Keeping the saved time, even one long past, lets the next Update grant the periods that went
    // by while the game was closed.
    _timeToReleaseNextSet = parsed;
  } else {
    // An unreadable time is set up again from the event's start.
    if (!stored.empty())
      Log::Warning("The challenge's next release \"" + stored + "\" is unreadable");
    SetTimeToReleaseNextSetOfLevels(
        _timeConstraintOfEvent.startTime.AddHours(_numberOfHoursBetweenEachRelease));
  }
  // The first batch is available at once, but is granted only when the key is missing; otherwise
  // every start would refill tickets already spent.
  if (!_dataStore.Contains(NUMBER_OF_AVAILABLE_MISSION_SLOTS))
    _dataStore.Set(NUMBER_OF_AVAILABLE_MISSION_SLOTS, _numberOfChallengesToReleaseEachPeriod);
}

void ChallengeReleaseScheduler::Update() {
  // A period below one hour turns releases off and would otherwise reach the division below.
  if (!_timeToReleaseNextSet || _numberOfHoursBetweenEachRelease < 1) return;
  const DateTime now = Now();
  if (now < *_timeToReleaseNextSet) return;
  const double hours = (now - *_timeToReleaseNextSet).TotalHours();
  // Counts the further whole periods since the due time. With a 24-hour period due at hour 24 and
  // now at hour 75, 51 hours have passed, so missed is 2 and three batches are added, for hours
  // 24, 48 and 72.
  const int missed = int(std::trunc(hours / _numberOfHoursBetweenEachRelease));
  _dataStore.Set(
      NUMBER_OF_AVAILABLE_MISSION_SLOTS,
      GetNumberOfAvailableMissionSlots() + _numberOfChallengesToReleaseEachPeriod * (missed + 1));
  // Tickets and the new time are stored before the event fires, so listeners see both up to date.
  SetTimeToReleaseNextSetOfLevels(GetNextReleaseChallengeTime());
  OnIsReadyToReleaseChallenges();
}

void ChallengeReleaseScheduler::SetTimeToReleaseNextSetOfLevels(DateTime time) {
  _timeToReleaseNextSet = time;
  // The field and the stored text change together, so a restart picks up the same time.
  _dataStore.Set(DATE_TIME_TO_RELEASE_NEXT_SET, TimeConstants::ToUniversalString(time));
}

DateTime ChallengeReleaseScheduler::GetNextReleaseChallengeTime() const {
  const int period = std::max(1, _numberOfHoursBetweenEachRelease);
  const DateTime start = _timeConstraintOfEvent.startTime;
  const int hours = int(std::trunc((Now() - start).TotalHours()));
  // Counts from the event's start rather than from now, so late updates do not shift the schedule.
  // At hour 75 with a period of 24 this gives hour 96, and at exactly hour 48 it gives 72.
  return start.AddHours(double(period) * (hours / period + 1));
}

int ChallengeReleaseScheduler::GetNumberOfAvailableMissionSlots() const {
  return TypedReads::TryGetValue(_dataStore, NUMBER_OF_AVAILABLE_MISSION_SLOTS, 0);
}

bool ChallengeReleaseScheduler::TakeMissionInstanceTicket() {
  const int tickets = GetNumberOfAvailableMissionSlots();
  // Refusing below one keeps the stored count from going negative.
  if (tickets < 1) return false;
  _dataStore.Set(NUMBER_OF_AVAILABLE_MISSION_SLOTS, tickets - 1);
  return true;
}

}  // namespace quillmoor
