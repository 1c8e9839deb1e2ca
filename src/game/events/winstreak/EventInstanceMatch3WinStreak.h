#pragma once

#include "game/events/progression/EventInstanceMatch3Progression.h"
#include "game/events/winstreak/WinStreakEventPrizeTrack.h"

namespace quillmoor {

/// The configuration of a win streak.
class EventDataMatch3WinStreak : public EventDataMatch3Progression {
  ENGINE_TYPE(EventDataMatch3WinStreak, EventDataMatch3Progression)

 public:
  Shared<EventInstance> CreateInstance() override;
};

/// Rewards wins in a row with boosts at the start of the next level. The saved streak goes to 0 at
/// the first move of a level and is put back by a win, so a level left any other way ends it.
class EventInstanceMatch3WinStreak : public EventInstanceMatch3Progression {
 public:
  static constexpr char PRIZE_TRACK_ASSET_FOLDER[] =
      "Assets/Data/Quillmoor/Events/EventWinStreak/PrizeTrack/{0}.asset";

  ~EventInstanceMatch3WinStreak() override;

  void EndEvent(const Value& userData = {}) override;
  void RegisterHandlers() override;
  void UnregisterHandlers() override;
  bool DoesPreventTheLostALifeMessageOnLevelExtender() const override;
  bool ShouldShowEventExtender() const override;
  void CreateEventExtenderObjectives(Ref<ObjectivesViewer> objectivesViewer) override;
  std::string GetPrizeTrackAssetFolder() const override { return PRIZE_TRACK_ASSET_FOLDER; }
  void OnPrizeTrackDataLoaded(Shared<PrizeTrackData> prizeTrackData) override;
  void HandleOnNewMove(Ref<AbstractTile> tile1, Ref<AbstractTile> tile2) override;

  void HandleMatch3LogicOnWinGame();
  void HandleOnMatch3LogicDestroyed();
  void CacheRewardGiven(Shared<WinStreakEventPrizeTrackNode> node) {
    winStreakPrizeTrackNodeCache = std::move(node);
  }
  void ClearRewardGivenCache() { winStreakPrizeTrackNodeCache = nullptr; }
  void ResetAwardedPrizeTrackPrizeValue() { _awardedPrizeTrackPrize = false; }

  Shared<WinStreakEventPrizeTrackProcessor> winStreakPrizeTrackProcessor;
  Shared<WinStreakEventPrizeTrackNode> winStreakPrizeTrackNodeCache;

 private:
  void RemoveLevelHandlers();

  bool _followsTheLevel = false;  ///< Between the first move and the level's end.
};

}  // namespace quillmoor
