#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "game/startup/time/TimeConstraint.h"

namespace quillmoor {

class MissionConfig;

/// One line of a challenge table: a mission and the amount it will ask for.
struct ChallengeTableEntry {
  ENGINE_STRUCT(ChallengeTableEntry)

  Shared<MissionConfig> missionConfig;
  int quantity = 0;
};

/// One table of challenges, in the order they are handed out.
class ChallengeTableConfig : public Asset {
  ENGINE_TYPE(ChallengeTableConfig, Asset)

 public:
  /// Makes the table's own copies of its missions once, with their amounts and uids; later calls
  /// keep them, whatever prefix they pass, so that a lookup always finds the same objects.
  void InitializeMissionConfigs(const std::string& missionUidPrefix);
  Shared<MissionConfig> GetMissionConfig(const std::string& missionUidPrefix, int index);
  Shared<MissionConfig> GetMissionConfig(const std::string& missionUidPrefix,
                                         const std::string& missionUid);
  const std::vector<Shared<MissionConfig>>& GetMissionConfigs(const std::string& missionUidPrefix);
  int GetMissionConfigCount() const { return int(_challengeTableEntries.size()); }

  std::vector<ChallengeTableEntry> _challengeTableEntries;

 private:
  bool _hasInitializedMissionConfigs = false;
  std::vector<Shared<MissionConfig>> _missionConfigs;
};

/// The tables a challenge event draws its missions from; only the first is drawn from.
class ChallengeQueueConfig : public Asset {
  ENGINE_TYPE(ChallengeQueueConfig, Asset)

 public:
  Shared<ChallengeTableConfig> GetTableConfigFromIndex(int index) const;
  Shared<MissionConfig> GetMissionConfig(const std::string& missionUidPrefix,
                                         const std::string& missionUid) const;
  const std::vector<Shared<ChallengeTableConfig>>& GetChallengeTableConfigs() const {
    return _tableConfigs;
  }
  void SetChallengeTableConfigs(std::vector<Shared<ChallengeTableConfig>> configs) {
    _tableConfigs = std::move(configs);
  }

 private:
  std::vector<Shared<ChallengeTableConfig>> _tableConfigs;
};

/// Walks the first table in order and keeps its place in the event's progress.
class ChallengeQueue : public Object {
 public:
  static constexpr char QUEUE_ITR[] = "queueItr";

  ChallengeQueue(Shared<ChallengeQueueConfig> config, std::string missionUidPrefix, Json dataStore);

  int GetQueueIterator() const;
  void MoveQueueIteratorForward();
  /// The mission at the place, or none past the end; the place moves on either way.
  Shared<MissionConfig> GetNextMissionConfig();
  Shared<MissionConfig> GetMissionConfig(const std::string& missionUid) const;
  bool AreAnyMissionsLeftToComplete() const;
  std::vector<Shared<ChallengeTableConfig>> GetChallengeTableConfigs() const;

  /// The uid without its event prefix and two-digit index.
  static std::string StripPrefixFromMissionUid(const std::string& missionUidPrefix,
                                               const std::string& missionUid);
  /// The event prefix and index the uid starts with, or empty.
  static std::string FindPrefixFromMissionUid(const std::string& missionUidPrefix,
                                              const std::string& missionUid);

 private:
  Shared<ChallengeQueueConfig> _challengeQueueConfig;
  Json _dataStore;
  std::string _missionUidPrefix;
};

/// Hands out tickets for new missions in batches, at whole periods after the event's start.
class ChallengeReleaseScheduler : public Object {
 public:
  static constexpr char DATE_TIME_TO_RELEASE_NEXT_SET[] = "dateTimeToReleaseNextSet";
  static constexpr char NUMBER_OF_AVAILABLE_MISSION_SLOTS[] = "numberOfAvailableMissionSlots";

  ChallengeReleaseScheduler(int hoursBetweenReleases, int challengesPerRelease, Json dataStore,
                            Shared<TimeService> timeService, TimeConstraint eventDates);

  Event<> OnIsReadyToReleaseChallenges;

  void Initialize();
  void Update();
  std::optional<DateTime> GetTimeToReleaseNextSetOfLevels() const { return _timeToReleaseNextSet; }
  void SetTimeToReleaseNextSetOfLevels(DateTime time);
  DateTime GetNextReleaseChallengeTime() const;
  int GetNumberOfAvailableMissionSlots() const;
  bool IsReadyToReleaseMissions() const { return GetNumberOfAvailableMissionSlots() > 0; }
  bool TakeMissionInstanceTicket();

 private:
  DateTime Now() const;

  int _numberOfHoursBetweenEachRelease = 0;
  int _numberOfChallengesToReleaseEachPeriod = 0;
  Json _dataStore;
  Shared<TimeService> _timeService;
  std::optional<DateTime> _timeToReleaseNextSet;
  TimeConstraint _timeConstraintOfEvent;
};

}  // namespace quillmoor
