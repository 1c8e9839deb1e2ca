#pragma once

#include "engine/json/Json.h"
#include "game/Game.h"

namespace sdk::analytics {
struct GameProgressEventBuilder;
}

namespace quillmoor {

namespace save {
class MissionSaveData;
}
class Mission;
class MissionConfig;

/// Offers the player's missions and keeps their progress in the mission save area.
class MissionService : public Object {
 public:
  static constexpr char MISSION_CONFIG_TAG[] = "Missions";

  /// Finds the missions that are available at once.
  MissionService(Shared<save::MissionSaveData> missionSaveData, Shared<ZuraService> analytics);
  ~MissionService() override;

  /// Lets a client add to a progress report before it is sent: its texts, its custom data, and
  /// the report itself when there is analytics.
  Event<std::vector<std::string>&, OrderedMap<std::string, std::string>&,
        sdk::analytics::GameProgressEventBuilder*>
      OnMissionCurrentProgressSetPreBICallSend;

  Task<> FindAllAvailableMissions();
  Shared<MissionConfig> FindMissionConfig(const std::string& missionUid) const;
  /// The mission of that very configuration, tracked when it was not.
  Shared<Mission> TrackMission(Shared<MissionConfig> config);
  Shared<Mission> GetMissionIfActive(const Shared<MissionConfig>& config) const;
  Shared<Mission> GetMissionIfActive(const std::string& missionUid) const;
  bool UntrackMission(const Shared<MissionConfig>& config);
  /// Stops tracking and deletes the mission's saved progress.
  bool UntrackMission(Shared<Mission> mission);
  /// Switches every tracked mission's subscriptions; the list stays.
  void SetActiveMissions(bool active);
  Json GetDataStoreForMission(const Shared<MissionConfig>& config);
  void RemoveSaveDataFromMissionStore(const Shared<MissionConfig>& config);

  const std::vector<Shared<Mission>>& missions() const { return _missions; }

 private:
  void OnMissionCurrentProgressSet(Shared<Mission> mission);

  Shared<ZuraService> _zuraService;
  Shared<save::MissionSaveData> _missionSaveData;
  std::vector<Shared<Mission>> _missions;
  std::vector<Shared<MissionConfig>> _missionConfigs;
};

}  // namespace quillmoor
