#pragma once

#include <optional>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace sdk::analytics {
struct GameProgressEventBuilder;
}

namespace quillmoor {

class ChallengeQueue;
class ChallengeReleaseScheduler;
class EventDataMatch3Challenge;
class EventService;
class Mission;
class MissionConfig;
class MissionService;

/// The mission slots of one challenge event: fills empty slots from the event's queue as release
/// tickets allow, has the mission service track what is in them, and frees a slot when its mission
/// is completed. Its state is the event's progress in the save.
class ChallengeService : public Object {
 public:
  static constexpr char CHALLENGE_QUEUE[] = "challengeQueue";
  static constexpr char ACTIVE_MISSIONS[] = "activeMissions";
  static constexpr char INVALID_MISSION_UID[] = "InvalidMissionUid";
  static constexpr char RELEASE_SCHEDULER[] = "releaseScheduler";

  ChallengeService(Shared<MissionService> missionService, Json eventProgressData,
                   Shared<TimeService> timeService, Shared<EventDataMatch3Challenge> challengeData,
                   Shared<ZuraService> analytics, Ref<EventService> eventService = nullptr);
  ~ChallengeService() override;

  Event<> OnNewMissionsGenerated;

  void Update();
  bool AttemptToGenerateMissions();
  Shared<Mission> GetNewMissionIfAvailable();
  std::vector<Shared<Mission>> GetActiveMissions();
  void CompleteMission(Shared<Mission> mission);
  bool HasValidMissions() const;
  /// The stored array itself.
  Json GetActiveMissionUids() const;
  bool IsAnActiveMission(const std::string& missionUid) const;
  bool RemoveMissionFromActiveMissions(const Shared<Mission>& mission);
  bool AreAnyMissionsLeftToComplete() const;
  bool HasANextMissionUnlocked() const;
  std::optional<DateTime> GetTimeToReleaseNextSetOfLevels() const;
  bool AreAnyActiveMissionsCompleted();
  std::vector<Shared<Mission>> GetCompletedMissions();
  void SetActiveMissions(bool active);
  void DeInitializeChallengeService();
  /// Tickets per release, from the event's length and the first table.
  int challengesPerRelease() const { return _challengesPerRelease; }

 private:
  void OnMissionCurrentProgressSetPreBICallSend(std::vector<std::string>& texts,
                                                OrderedMap<std::string, std::string>& custom,
                                                sdk::analytics::GameProgressEventBuilder* builder);
  std::string EventId() const;
  static bool IsEmptySlot(const Json& slot);
  Json Slots() const { return _dataStore.Get(ACTIVE_MISSIONS); }
  /// A configuration for a uid that the tables no longer carry, made again from the missions.
  Shared<MissionConfig> RebuildMissionConfig(const std::string& missionUid) const;

  Shared<MissionService> _missionService;
  Shared<ZuraService> _zuraService;
  Shared<ChallengeQueue> _challengeQueue;
  Shared<ChallengeReleaseScheduler> _challengeReleaseScheduler;
  Json _dataStore;
  Shared<EventDataMatch3Challenge> _challengeData;
  Ref<EventService> _eventService;
  int _challengesPerRelease = 0;
  bool _ended = false;
};

}  // namespace quillmoor
