/*
 * Runs the mission slots of a challenge event, stored as a Json array of mission uids. Update
 * first lets the scheduler release tickets and then fills free slots: a draw takes the next
 * mission from the queue, writes its uid to a slot, spends a ticket and has MissionService track
 * it. CompleteMission frees the slot again for a later draw. GetActiveMissions turns stored uids
 * back into missions, through the queue's tables or by rebuilding them from the uid itself.
 * DeInitializeChallengeService completes what is active and stops further draws.
 */
#include "game/events/missions/ChallengeService.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/Type.h"
#include "engine/text/Format.h"
#include "game/events/EventService.h"
#include "game/events/challenge/EventInstanceMatch3Challenge.h"
#include "game/events/missions/ChallengeQueueConfig.h"
#include "game/events/missions/Mission.h"
#include "game/events/missions/MissionService.h"
#include "game/services/analytics/ZuraService.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace quillmoor {

namespace {

// Anything stored under the key that is not an object is replaced by an empty one, so callers can
// write to the result without checking.
Json ObjectUnder(Json& parent, std::string_view key) {
  Json child = parent.Get(key);
  if (!child.IsObject()) {
    child = Json::Object();
    parent.Set(key, child);
  }
  return child;
}

}  // namespace

ChallengeService::ChallengeService(Shared<MissionService> missionService, Json eventProgressData,
                                   Shared<TimeService> timeService,
                                   Shared<EventDataMatch3Challenge> challengeData,
                                   Shared<ZuraService> analytics, Ref<EventService> eventService)
    : _missionService(std::move(missionService)),
      _zuraService(std::move(analytics)),
      _dataStore(eventProgressData.IsObject() ? eventProgressData : Json::Object()),
      _challengeData(std::move(challengeData)),
      _eventService(eventService) {
  // The handler is bound to this object, so the destructor has to take it off again.
  if (_missionService)
    _missionService->OnMissionCurrentProgressSetPreBICallSend.Add(
        this, &ChallengeService::OnMissionCurrentProgressSetPreBICallSend);
  const Shared<ChallengeQueueConfig> queue =
      _challengeData ? _challengeData->challengeQueueConfig() : nullptr;
  _challengeQueue =
      MakeShared<ChallengeQueue>(queue, EventId(), ObjectUnder(_dataStore, CHALLENGE_QUEUE));
  const int slots = _challengeData ? std::max(0, _challengeData->numberOfConcurrentChallenges) : 0;
  // Slots are made only when no array is stored, so missions from an earlier session survive. A
  // changed number of concurrent challenges therefore does not resize an array that already
  // exists.
  if (!Slots().IsArray()) {
    Json array = Json::Array();
    for (int i = 0; i < slots; ++i) array.Push(INVALID_MISSION_UID);
    _dataStore.Set(ACTIVE_MISSIONS, array);
  }
  const Json schedule = ObjectUnder(_dataStore, RELEASE_SCHEDULER);
  const int hours = _challengeData ? _challengeData->numberOfHoursBetweenEachRelease : 0;
  const TimeConstraint dates = _challengeData ? _challengeData->activeDateTime : TimeConstraint();
  // Only whole periods count: an event of 100 hours with a period of 24 has 4. A table of 14
  // missions then gives 3 per release, as the division drops the remainder. No period or no table
  // gives 0.
  const int periods =
      hours > 0 ? int(std::trunc((dates.endTime - dates.startTime).TotalHours() / hours)) : 0;
  const auto table = queue ? queue->GetTableConfigFromIndex(0) : nullptr;
  _challengesPerRelease = periods > 0 && table ? table->GetMissionConfigCount() / periods : 0;
  _challengeReleaseScheduler = MakeShared<ChallengeReleaseScheduler>(
      hours, _challengesPerRelease, schedule, std::move(timeService), dates);
  _challengeReleaseScheduler->Initialize();
}

ChallengeService::~ChallengeService() {
  // Covers a service destroyed without DeInitializeChallengeService, which removes the same
  // handler.
  if (_missionService) _missionService->OnMissionCurrentProgressSetPreBICallSend.RemoveAll(this);
}

std::string ChallengeService::EventId() const { return _challengeData ? _challengeData->Id() : ""; }

// A slot is free when it is null, holds an empty string or holds the invalid marker; new arrays
// and finished missions use the marker.
bool ChallengeService::IsEmptySlot(const Json& slot) {
  return slot.IsNull() ||
         (slot.IsString() && (slot.AsString().empty() || slot.AsString() == INVALID_MISSION_UID));
}

void ChallengeService::Update() {
  if (_ended) return;
  // Runs before the draw so that tickets falling due now can be spent in this same call.
  _challengeReleaseScheduler->Update();
  if (AttemptToGenerateMissions()) OnNewMissionsGenerated();
}

bool ChallengeService::AttemptToGenerateMissions() {
  bool generated = false;
  // HasValidMissions is true when no slot is free, so this reads as a free slot and at least one
  // ticket.
  if (!HasValidMissions() && HasANextMissionUnlocked()) {
    Json slots = Slots();
    for (std::size_t i = 0; i < slots.Size(); ++i) {
      if (!IsEmptySlot(slots[i])) continue;
      // The draw looks for the first free slot itself, which is this one as long as the earlier
      // slots were filled. With two free slots and one ticket, the first gets a mission and the
      // second draw returns null. Without a mission service the slot gets its uid although no
      // mission comes back, which is why it is tested again before null is written.
      const Shared<Mission> mission = GetNewMissionIfAvailable();
      // The draw wrote the slot; what is left is the new mission's uid or none.
      if (mission)
        slots.MutableItems()[i] = mission->GetUid();
      else if (IsEmptySlot(slots[i]))
        slots.MutableItems()[i] = nullptr;
      generated = true;
    }
  }
  if (_missionService) {
    for (const Json& slot : Slots().Items()) {
      if (!slot.IsString()) continue;
      const Shared<MissionConfig> config = _challengeQueue->GetMissionConfig(slot.AsString());
      // Uids that the tables do not know are passed over here; GetActiveMissions is the one that
      // rebuilds them.
      if (!config) continue;
      _missionService->TrackMission(config);
      if (_zuraService)
        _zuraService->SendEventMissionStartedProgressEvent(EventId(), config->GetZuraId());
    }
  }
  return generated;
}

Shared<Mission> ChallengeService::GetNewMissionIfAvailable() {
  // The conditions are checked again because each draw in the caller's loop may have used the last
  // ticket or the last free slot.
  if (_ended || HasValidMissions() || !HasANextMissionUnlocked()) return nullptr;
  Json slots = Slots();
  std::optional<std::size_t> empty;
  for (std::size_t i = 0; i < slots.Size() && !empty; ++i)
    if (IsEmptySlot(slots[i])) empty = i;
  if (!empty) return nullptr;
  const Shared<MissionConfig> next = _challengeQueue->GetNextMissionConfig();
  // An exhausted queue takes no ticket and leaves the slot empty.
  if (!next) return nullptr;
  // The uid is stored and the ticket spent before the mission service is involved, so the slot
  // counts as taken even if tracking yields no mission.
  slots.MutableItems()[*empty] = next->GetUid();
  _challengeReleaseScheduler->TakeMissionInstanceTicket();
  if (!_missionService) return nullptr;
  const Shared<MissionConfig> config = _challengeQueue->GetMissionConfig(next->GetUid());
  if (!config) return nullptr;
  if (_zuraService)
    _zuraService->SendEventMissionStartedProgressEvent(EventId(), config->GetZuraId());
  return _missionService->TrackMission(config);
}

// Recovers a mission from its uid alone when the tables no longer hold it. For event evt,
// evt_03_Foo_20 splits into the prefix evt_03_, the mission Foo and the quantity 20.
Shared<MissionConfig> ChallengeService::RebuildMissionConfig(const std::string& missionUid) const {
  if (!_missionService) return nullptr;
  const std::string prefix = ChallengeQueue::FindPrefixFromMissionUid(EventId(), missionUid);
  const std::string rest = missionUid.substr(prefix.size());
  // Searching from the end keeps underscores within the mission's name: Foo_Bar_20 gives Foo_Bar
  // and 20.
  const auto underscore = rest.rfind('_');
  if (underscore == std::string::npos) return nullptr;
  int quantity = 0;
  const std::string number = rest.substr(underscore + 1);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), quantity);
  // The whole tail has to be a number, so 20x and an empty tail are both refused.
  if (error != std::errc() || end != number.data() + number.size()) return nullptr;
  const std::string baseName = rest.substr(0, underscore);
  const Shared<MissionConfig> original = _missionService->FindMissionConfig(baseName);
  if (!original) return nullptr;
  // The quantity and prefix go onto a clone, which leaves the shared original as it was.
  const Shared<MissionConfig> copy = Clone(original);
  copy->SetQuantityRequired(quantity);
  copy->SetUidPrefix(prefix);
  // Name and prefix take the same form that InitializeMissionConfigs gives them.
  copy->name = baseName + "_" + std::to_string(quantity);
  return copy;
}

// More than a getter: stored missions that are not yet tracked become tracked here. Slots that are
// free or cannot be resolved are skipped, so the result can be shorter than the slot array and its
// indexes do not match the slots.
std::vector<Shared<Mission>> ChallengeService::GetActiveMissions() {
  std::vector<Shared<Mission>> missions;
  for (const Json& slot : Slots().Items()) {
    const std::string uid = slot.IsString() ? slot.AsString() : "";
    if (_missionService) {
      if (Shared<Mission> tracked = _missionService->GetMissionIfActive(uid)) {
        missions.push_back(tracked);
        continue;
      }
    }
    if (IsEmptySlot(slot) || !slot.IsString()) continue;
    // The tables come first, since their copies are shared objects; a rebuild makes a new one.
    Shared<MissionConfig> config = _challengeQueue->GetMissionConfig(uid);
    if (!config) config = RebuildMissionConfig(uid);
    if (!config) {
      // Neither the tables nor the missions know it: the slot shows nothing.
      Log::Warning("The challenge mission " + uid + " is unknown");
      continue;
    }
    if (!_missionService) continue;
    if (Shared<Mission> mission = _missionService->TrackMission(config))
      missions.push_back(mission);
  }
  return missions;
}

void ChallengeService::CompleteMission(Shared<Mission> mission) {
  // The slot test makes a second call for the same mission do nothing, so its completion is
  // reported once.
  if (!mission || !IsAnActiveMission(mission->GetUid())) return;
  RemoveMissionFromActiveMissions(mission);
  if (_missionService) _missionService->UntrackMission(mission);
  if (_zuraService)
    _zuraService->SendEventMissionCompletedProgressEvent(EventId(), mission->GetZuraId());
}

// Tells whether every slot is taken, not whether the missions exist. An array without slots gives
// true, which also keeps Update from drawing.
bool ChallengeService::HasValidMissions() const {
  for (const Json& slot : Slots().Items()) {
    if (slot.IsNull()) return false;
    if (slot.IsString() && slot.AsString().find(INVALID_MISSION_UID) != std::string::npos)
      return false;
  }
  return true;
}

Json ChallengeService::GetActiveMissionUids() const { return Slots(); }

bool ChallengeService::IsAnActiveMission(const std::string& missionUid) const {
  for (const Json& slot : Slots().Items())
    if (slot.IsString() && slot.AsString() == missionUid) return true;
  return false;
}

bool ChallengeService::RemoveMissionFromActiveMissions(const Shared<Mission>& mission) {
  if (!mission) return false;
  Json slots = Slots();
  for (Json& slot : slots.MutableItems()) {
    if (slot.IsString() && slot.AsString() == mission->GetUid()) {
      // Writing the marker, rather than erasing the element, keeps the number of slots constant
      // and opens this one for the next draw.
      slot = INVALID_MISSION_UID;
      return true;
    }
  }
  return false;
}

bool ChallengeService::AreAnyMissionsLeftToComplete() const {
  // Asks the queue alone; missions still sitting in slots are not counted.
  return _challengeQueue->AreAnyMissionsLeftToComplete();
}

bool ChallengeService::HasANextMissionUnlocked() const {
  return _challengeReleaseScheduler->IsReadyToReleaseMissions();
}

std::optional<DateTime> ChallengeService::GetTimeToReleaseNextSetOfLevels() const {
  return _challengeReleaseScheduler->GetTimeToReleaseNextSetOfLevels();
}

bool ChallengeService::AreAnyActiveMissionsCompleted() {
  for (const Shared<Mission>& mission : GetActiveMissions())
    if (mission->IsComplete()) return true;
  return false;
}

std::vector<Shared<Mission>> ChallengeService::GetCompletedMissions() {
  std::vector<Shared<Mission>> completed;
  // While a slot is free the result is empty, even if a mission in another slot is complete.
  if (!HasValidMissions() || !AreAnyActiveMissionsCompleted()) return completed;
  for (const Shared<Mission>& mission : GetActiveMissions())
    if (mission->IsComplete()) completed.push_back(mission);
  return completed;
}

void ChallengeService::SetActiveMissions(bool active) {
  if (_missionService) _missionService->SetActiveMissions(active);
}

void ChallengeService::DeInitializeChallengeService() {
  if (_missionService) _missionService->OnMissionCurrentProgressSetPreBICallSend.RemoveAll(this);
  // Completes each active mission whatever its progress. The loop runs over a returned list, so
  // freeing slots does not disturb it.
  for (const Shared<Mission>& mission : GetActiveMissions()) CompleteMission(mission);
  // From here on Update and GetNewMissionIfAvailable return early, so the slots just freed are not
  // filled again.
  _ended = true;
}

void ChallengeService::OnMissionCurrentProgressSetPreBICallSend(
    std::vector<std::string>& texts, OrderedMap<std::string, std::string>& custom,
    sdk::analytics::GameProgressEventBuilder* builder) {
  // Stays empty when the event service is gone or the event is not an active challenge.
  std::optional<float> percentage;
  if (const Shared<EventService> events = _eventService.Lock()) {
    if (const auto challenge =
            events->GetActiveEventInstance(EventId()).As<EventInstanceMatch3Challenge>())
      percentage = challenge->GetPercentageComplete();
  }
  // The entry is added even without a percentage, then with nothing after the colon. At most two
  // decimals are written: 37.5 gives event:37.5 and 40 gives event:40.
  texts.push_back(percentage ? Format(", event:{0:0.##}", *percentage) : ", event:");
  // The report is changed through the references passed in, before it is sent, and any category
  // already set is replaced.
  custom["category"] = "event";
  if (builder) builder->TaskId(EventId());
}

}  // namespace quillmoor
