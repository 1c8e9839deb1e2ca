#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "sdk/ads/AdConfig.h"

namespace quillmoor {

enum class AdPlacement { PreGameBooster, OutOfLives, OutOfMoves, ExtraSpin, Interstitial, Other };

/// The player's answer to an ad offer.
enum class AdOpportunityResult { WatchAd, PlayOn, Exit };

/// The advertisements as the rest of the game asks for them: whether a placement offers one now,
/// showing it and granting what it pays. The ads register their service under this type once they
/// start; until then `Service::Get<Ads>()` is empty and nothing is offered.
class Ads {
 public:
  /// Once the player gives an age: starts the ads if they have not started yet, then their
  /// mediation. The ads answer it; while it is empty there are no ads.
  static inline std::function<void(bool trackingEnabled)> startOnceAgeIsKnown;

  virtual ~Ads() = default;

  virtual void OnApplicationPause(bool paused) = 0;
  /// Starts the ad mediation once the age is known.
  virtual void FinishAgeDependentInit(bool trackingEnabled) = 0;

  virtual bool shouldShowPreLevelAd() const = 0;
  virtual bool shouldShowOutOfLivesAd() const = 0;
  virtual bool shouldShowExtraMovesAd() const = 0;
  virtual int numExtraMovesRewarded() const = 0;
  virtual Shared<engine::Sprite> preLevelAdsRewardSprite() const = 0;
  virtual std::string providerName() const = 0;

  /// `onFinished` is told whether the ad paid out, and what it pays. It is called exactly once.
  virtual void ShowAd(AdPlacement placement, Action<bool, Shared<RewardData>> onFinished) = 0;
  /// Grants a paid-out reward and counts the ad.
  virtual Task<> GrantReward(AdPlacement placement, Shared<RewardData> reward) = 0;
  /// Returns whether an advertisement is shown; `onClosed` is then called once after it.
  virtual bool ShowEndOfLevelInterstitial(Action<> onClosed) = 0;
  virtual void TrackAdOpportunityResultForTrigger(
      sdk::ads::AdType type, AdOpportunityResult result,
      const std::vector<AdOpportunityResult>& possible) = 0;
};

}  // namespace quillmoor
