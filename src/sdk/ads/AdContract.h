#pragma once

#include "engine/core/Event.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/common/executor/futures/IFuture.h"

namespace sdk::ads {

/// The answer to every ad operation. Shared: the service stamps what the bridge answered. A
/// default one means that nothing happened.
class AdEventResult {
 public:
  AdEventResult(bool succeed = false, bool rewarded = false,
                std::optional<std::string> errorMessage = std::nullopt,
                std::optional<std::string> triggerId = std::nullopt,
                std::optional<std::string> placementId = std::nullopt, bool skipped = false)
      : Succeed(succeed),
        Rewarded(rewarded),
        ErrorMessage(std::move(errorMessage)),
        TriggerId(std::move(triggerId)),
        PlacementId(std::move(placementId)),
        Skipped(skipped) {}

  bool Succeed = false;
  bool Rewarded = false;
  std::optional<std::string> ErrorMessage;
  std::optional<std::string> TriggerId;
  std::optional<std::string> PlacementId;
  bool Skipped = false;  ///< No network operation was tried.
};

using AdResultPtr = std::shared_ptr<AdEventResult>;
using AdResultFuture = IFuture<AdResultPtr>;

enum class AdEventType {
  OnRequestStart = 0,
  OnUnavailable = 1,
  OnAvailable = 2,
  OnShowStart = 3,
  OnShowFailure = 4,
  OnClick = 5,
  OnCompletion = 6,
  OnHide = 7,
  OnError = 8,
  OnGameReward = 9,
  OnAdWillShow = 10,
  OnTargetingPredicateFailed = 11,
  OnOpportunitySkipped = 12,
  OnOpportunityTook = 13,
  OnOpportunityUntracked = 14,
};

enum class AdMediationType { IronSource = 0 };

/// What a bridge raises while its network starts.
class AdMediationEventArgs {
 public:
  virtual ~AdMediationEventArgs() = default;
  AdMediationType Mediation = AdMediationType::IronSource;

 protected:
  AdMediationEventArgs() = default;
};

class InitializedEventArgs final : public AdMediationEventArgs {};

class InitializationFailedEventArgs final : public AdMediationEventArgs {
 public:
  explicit InitializationFailedEventArgs(Error exception) : Exception(std::move(exception)) {}
  const sdk::Error Exception;
};

/// The revenue and origin of one shown ad, as the network reports it.
class AdImpressionData {
 public:
  virtual ~AdImpressionData() = default;
  void DescribeJson(JsonTable& table);

  std::optional<std::string> AdvertiserDomain, CampaignId, CountryCode, CreativeId, Currency,
      DemandSource;
  int ImpressionDepth = 0;
  std::optional<std::string> ImpressionId, NetPayout, NetworkInstanceId, RenderingSdk,
      RenderingSdkVersion, VariantId;
  ads::AdType AdType = ads::AdType::None;
};

/// One ad life-cycle event.
class AdAnalyticsEventArgs {
 public:
  virtual ~AdAnalyticsEventArgs() = default;
  std::string ToString() const;
  /// For the debug log.
  virtual Json ToJsonTree() const;

  AdMediationType Mediation = AdMediationType::IronSource;
  std::optional<std::string> PlacementId;
  ads::AdType AdType = ads::AdType::None;
  AdEventType EventType = AdEventType::OnRequestStart;
  std::shared_ptr<ads::PlacementMetadata> PlacementMetadata;
  std::shared_ptr<ads::AdImpressionData> AdImpressionData;
};

using AdEventPtr = std::shared_ptr<AdAnalyticsEventArgs>;

/// The one interface through which the SDK drives an ad-mediation network. Every future
/// completes; "no ad" is a completed default result, never a failure.
class IAdMediationService {
 public:
  virtual ~IAdMediationService() = default;

  virtual void SetupMediation(std::shared_ptr<AdSettings> settings, AdConfigPtr config,
                              std::optional<std::string> userId) = 0;
  /// Complete when it returns.
  virtual AdResultFuture IsAdAvailable(AdType type, std::shared_ptr<AdSearchOptions> options) = 0;
  virtual AdResultFuture LoadAd(AdType type, std::shared_ptr<AdSearchOptions> options) = 0;
  /// Completes once the ad has closed, or could not be shown.
  virtual AdResultFuture ShowAd(AdType type, std::shared_ptr<AdSearchOptions> options) = 0;
  virtual AdResultFuture HideAd(AdType type, std::shared_ptr<AdSearchOptions> options) = 0;
  virtual void ShowDebugTool() = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetIsChildDirected(bool childDirected) = 0;
  virtual void SetDoNotSellPersonalInformation(bool doNotSell) = 0;

  engine::Event<AdEventPtr> AdAnalyticsInfoUpdated;
};

/// A bridge whose network starts on its own time.
class IAdMediationEventDispatcher {
 public:
  virtual ~IAdMediationEventDispatcher() = default;
  engine::Event<std::shared_ptr<AdMediationEventArgs>> OnAdMediationEvent;
};

}  // namespace sdk::ads
