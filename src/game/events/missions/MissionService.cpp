/*
 * Owns the list of tracked missions and ties each one to its saved data and to analytics.
 * Configurations arrive asynchronously from the asset label; TrackMission turns one into a handler
 * over its save object, starts it and listens to its progress, and UntrackMission undoes this and
 * deletes the saved data. Each progress event passes through OnMissionCurrentProgressSet, where
 * clients may extend the report before it is sent.
 */
#include "game/events/missions/MissionService.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/text/Format.h"
#include "game/events/missions/Mission.h"
#include "game/save/areas/live/MissionSaveData.h"
#include "game/services/analytics/ZuraService.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace quillmoor {

MissionService::MissionService(Shared<save::MissionSaveData> missionSaveData,
                               Shared<ZuraService> analytics)
    : _zuraService(std::move(analytics)), _missionSaveData(std::move(missionSaveData)) {}

MissionService::~MissionService() {
  // Missions are shared and may outlive the service, so its subscription is taken off each of
  // them.
  for (const Shared<Mission>& mission : _missions) {
    mission->OnMissionCurrentProgressSet.RemoveAll(this);
    mission->UntrackMission();
  }
}

Task<> MissionService::FindAllAvailableMissions() {
  const Shared<MissionService> self = SharedFrom(this).As<MissionService>();
  const std::vector<Shared<MissionConfig>> configs =
      co_await Assets::LoadLabel<MissionConfig>(MISSION_CONFIG_TAG).AsTask();
  for (const Shared<MissionConfig>& config : configs)
    if (config) _missionConfigs.push_back(config);
}

Shared<MissionConfig> MissionService::FindMissionConfig(const std::string& missionUid) const {
  for (const Shared<MissionConfig>& config : _missionConfigs)
    if (config->GetUid() == missionUid) return config;
  return nullptr;
}

Shared<Mission> MissionService::TrackMission(Shared<MissionConfig> config) {
  if (!config) return nullptr;
  // The lookup is by configuration object and not by uid, so tracking the same object twice gives
  // back the first mission.
  if (Shared<Mission> tracked = GetMissionIfActive(config)) return tracked;
  const Json dataStore = GetDataStoreForMission(config);
  const Shared<Mission> mission = config->CreateHandler(dataStore);
  if (!mission) return nullptr;
  mission->LoadAssets();
  _missions.push_back(mission);
  mission->TrackMission();
  mission->OnMissionCurrentProgressSet.Add(this, &MissionService::OnMissionCurrentProgressSet);
  return mission;
}

Shared<Mission> MissionService::GetMissionIfActive(const Shared<MissionConfig>& config) const {
  for (const Shared<Mission>& mission : _missions)
    if (mission->IsConfigEqual(config)) return mission;
  return nullptr;
}

Shared<Mission> MissionService::GetMissionIfActive(const std::string& missionUid) const {
  for (const Shared<Mission>& mission : _missions)
    if (mission->GetUid() == missionUid) return mission;
  return nullptr;
}

bool MissionService::UntrackMission(const Shared<MissionConfig>& config) {
  return config && UntrackMission(GetMissionIfActive(config));
}

// The mission is taken by value, so it survives its removal from the list and can still be
// unsubscribed and asked for its uid below. A mission that is not in the list leaves the saved
// data untouched.
bool MissionService::UntrackMission(Shared<Mission> mission) {
  if (!mission || !GetMissionIfActive(mission->GetUid())) return false;
  const auto found = std::find(_missions.begin(), _missions.end(), mission);
  if (found == _missions.end()) return false;
  _missions.erase(found);
  mission->UntrackMission();
  mission->OnMissionCurrentProgressSet.Remove(this, &MissionService::OnMissionCurrentProgressSet);
  if (_missionSaveData) _missionSaveData->RemoveMissionDataFromStore(mission->GetUid());
  return true;
}

void MissionService::SetActiveMissions(bool active) {
  // Walks a copy, so a change to the list during these calls cannot break the loop. Unlike
  // UntrackMission, this keeps the saved progress.
  for (const Shared<Mission>& mission : std::vector(_missions)) {
    if (active)
      mission->TrackMission();
    else
      mission->UntrackMission();
  }
}

Json MissionService::GetDataStoreForMission(const Shared<MissionConfig>& config) {
  if (!config) return Json::Object();
  // Without a save area the mission gets a loose object, and its progress lasts no longer than
  // that object.
  return _missionSaveData ? _missionSaveData->InitMissionDataStore(config->GetUid())
                          : Json::Object();
}

void MissionService::RemoveSaveDataFromMissionStore(const Shared<MissionConfig>& config) {
  if (config && _missionSaveData) _missionSaveData->RemoveMissionDataFromStore(config->GetUid());
}

void MissionService::OnMissionCurrentProgressSet(Shared<Mission> mission) {
  if (!mission) return;
  std::optional<sdk::analytics::GameProgressEventBuilder> builder =
      _zuraService ? _zuraService->GetEventMissionUpdateProgressEvent() : std::nullopt;
  if (builder) builder->Timeline(qv::analytics::event::GameTaskTimeline::Update);
  OrderedMap<std::string, std::string> custom;
  custom["sub_category"] = mission->GetZuraId();
  const int total = mission->GetTotalProgress();
  const float ratio = float(mission->GetCurrentProgress()) / float(total);
  // A mission with id Bombs at 3 of 4 gives the text Bombs:0.75. A total of zero reports 0, so the
  // meaningless ratio computed above is never used.
  std::vector<std::string> progress{
      Format("{0}:{1:0.##}", mission->GetZuraId(), total == 0 ? 0.f : ratio)};
  // Raised even without analytics, with a null builder, so listeners must check it. They may
  // change both collections, but progress_made is written afterwards and replaces any value they
  // set under that key.
  OnMissionCurrentProgressSetPreBICallSend(progress, custom, builder ? &*builder : nullptr);
  std::string joined = "{";
  for (const std::string& text : progress) joined += text;
  custom["progress_made"] = joined + "}";
  if (!builder) return;
  for (const auto& [key, value] : custom) builder->AddCustomData(key, value);
  builder->Send();
}

}  // namespace quillmoor
