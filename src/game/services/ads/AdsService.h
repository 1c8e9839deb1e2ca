#pragma once

#include "game/Game.h"

namespace engine {
class Sprite;
}

namespace quillmoor {

class AppTrackingTransparencyService;
class EventService;
class GameConfigService;
class MemoryCard;
class RewardData;
class RewardService;
class TimeService;
class ZuraService;

enum class AdPlacement { PreGameBooster, OutOfLives, OutOfMoves, ExtraSpin, Interstitial, Other };
enum class AdType { RewardedVideo, Interstitial };
enum class AdOpportunityResult { WatchAd, PlayOn, Exit };

/// Decides when advertisements are shown.
class AdsService : public Object {
 public:
  /// Loads the ads configuration and prepares the placements; returns at once.
  void Init(Shared<MemoryCard> /*memoryCard*/, Shared<RewardService> /*rewardService*/,
            Shared<TimeService> /*timeService*/, Shared<ZuraService> /*analytics*/,
            Shared<GameConfigService> /*gameConfig*/, Shared<EventService> /*eventService*/,
            Shared<AppTrackingTransparencyService> /*tracking*/) {
    NotBuiltYet("ads");
  }
  void OnApplicationPause(bool /*paused*/) { NotBuiltYet("services"); }
  /// Starts the ad mediation once the age is known, with or without tracking.
  void FinishAgeDependentInit(bool trackingEnabled) { NotBuiltYet("ads"); }
  bool shouldShowPreLevelAd() const {
    NotBuiltYet("services");
    return false;
  }
  Shared<Sprite> preLevelAdsRewardSprite() const {
    NotBuiltYet("services");
    return nullptr;
  }
  std::string providerName() const {
    NotBuiltYet("services");
    return {};
  }
  /// `onFinished` is told whether it was watched, and what it pays.
  void ShowAd(AdPlacement /*placement*/, Action<bool, Shared<RewardData>> onFinished) {
    NotBuiltYet("services");
    onFinished(false, nullptr);
  }
  Task<> GrantReward(AdPlacement /*placement*/, Shared<RewardData> /*reward*/) {
    NotBuiltYet("services");
    return CompletedTask();
  }
  void TrackAdOpportunityResultForTrigger(AdType /*type*/, AdOpportunityResult /*result*/,
                                          const std::vector<AdOpportunityResult>& /*possible*/) {
    NotBuiltYet("services");
  }
  bool shouldShowOutOfLivesAd() const {
    NotBuiltYet("ads");
    return false;
  }
  bool shouldShowExtraMovesAd() const {
    NotBuiltYet("services");
    return false;
  }
  /// Returns whether an advertisement is shown; `onClosed` is then called after it.
  bool ShowEndOfLevelInterstitial(Action<> /*onClosed*/) {
    NotBuiltYet("services");
    return false;
  }
};

}  // namespace quillmoor
