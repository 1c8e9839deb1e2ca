/*
 * Holds what the ad code takes from its surroundings: the ads to load at start, compliance
 * answers, the user id and the payout of rewarded videos. Compliance and the user id sit behind
 * interfaces, so a caller need not know whether an answer comes from a service, a set value or a
 * fixed default. Rewarded-video contents are registered under an id and looked up by it later, and
 * the payout itself is described by an analytics event that carries the reward along with the
 * usual ad fields.
 */
#pragma once

#include <functional>
#include "sdk/ads/AdOpportunity.h"

namespace sdk {
class IExecutor;
namespace compliance {
class IComplianceService;
}
}  // namespace sdk

namespace sdk::ads {

// Ads to load as soon as the SDK has started ------------------------------------------------

class AutoLoadableAd {
 public:
  explicit AutoLoadableAd(std::string name) : Name(std::move(name)) {}
  virtual ~AutoLoadableAd() = default;
  // Fixed by the subclass, so the kind of an ad cannot change after construction.
  virtual ads::AdType AdType() const = 0;

  const std::string Name;  ///< The trigger to load.
  // Both callbacks start empty, and calling an empty std::function throws, so check them before
  // the call.
  std::function<void(AdResultPtr)> OnResult;
  std::function<void(const Error&)> OnError;
  std::optional<Predicates> TargetingPredicates;
};

class AutoLoadableInterstitialAd final : public AutoLoadableAd {
 public:
  using AutoLoadableAd::AutoLoadableAd;
  ads::AdType AdType() const override { return ads::AdType::Interstitial; }
};

class AutoLoadableRewardedVideoAd final : public AutoLoadableAd {
 public:
  using AutoLoadableAd::AutoLoadableAd;
  ads::AdType AdType() const override { return ads::AdType::RewardedVideo; }
};

// One slot for each kind; a slot stays null when the builder was not given that ad.
struct AutoLoadableAds {
  std::shared_ptr<AutoLoadableInterstitialAd> InterstitialAd;
  std::shared_ptr<AutoLoadableRewardedVideoAd> RewardedVideoAd;
};

class AutoLoadableAdsBuilder {
 public:
  static AutoLoadableAdsBuilder Create() { return {}; }
  // The method hides the class of the same name inside the builder, so the parameter type needs
  // its ads:: prefix. A second call replaces the first ad.
  AutoLoadableAdsBuilder& AutoLoadableInterstitialAd(
      std::shared_ptr<ads::AutoLoadableInterstitialAd> ad) {
    _ads->InterstitialAd = std::move(ad);
    return *this;
  }
  AutoLoadableAdsBuilder& AutoLoadableRewardedVideoAd(
      std::shared_ptr<ads::AutoLoadableRewardedVideoAd> ad) {
    _ads->RewardedVideoAd = std::move(ad);
    return *this;
  }
  // Hands out the builder's own object, not a copy: a setter called after Build still changes the
  // ads already handed out.
  std::shared_ptr<AutoLoadableAds> Build() const { return _ads; }

 private:
  // Copies of a builder share this object too, so setting an ad on one copy shows in the other.
  std::shared_ptr<AutoLoadableAds> _ads = std::make_shared<AutoLoadableAds>();
};

// Compliance --------------------------------------------------------------------------------

class IComplianceCheck {
 public:
  virtual ~IComplianceCheck() = default;
  virtual bool UnderAge() const = 0;
  virtual bool BehavioralMarketingAdvertisingPermitted() const = 0;
};

/// Asks the compliance service anew at every read.
class ComplianceSdkCheck final : public IComplianceCheck {
 public:
  // The service must not be null, as both checks dereference it directly.
  explicit ComplianceSdkCheck(std::shared_ptr<compliance::IComplianceService> service)
      : _service(std::move(service)) {}
  bool UnderAge() const override;
  bool BehavioralMarketingAdvertisingPermitted() const override;

 private:
  std::shared_ptr<compliance::IComplianceService> _service;
};

// Stands in where no compliance service is consulted, and answers as if nothing were restricted.
class NullComplianceCheck final : public IComplianceCheck {
 public:
  bool UnderAge() const override { return false; }
  bool BehavioralMarketingAdvertisingPermitted() const override { return true; }
};

// The user id -------------------------------------------------------------------------------

class IUserIdResolver {
 public:
  virtual ~IUserIdResolver() = default;
  // Passing nullopt or an empty string to DefaultUserIdResolver drops the set id, so its next
  // Resolve asks the fallback again.
  virtual void SetUserId(std::optional<std::string> userId) = 0;
  virtual IFuture<std::optional<std::string>> Resolve() = 0;
};

/// The id the game set, else the fallback's, asked anew each time.
class DefaultUserIdResolver final : public IUserIdResolver {
 public:
  using Fallback = std::function<IFuture<std::optional<std::string>>()>;
  // The fallback must be callable, because Resolve invokes it whenever no id is set. The executor
  // serves only to wrap a set id in a completed future.
  DefaultUserIdResolver(std::shared_ptr<IExecutor> executor, Fallback fallback,
                        std::optional<std::string> providedUserId = std::nullopt)
      : _executor(std::move(executor)),
        _fallback(std::move(fallback)),
        _provided(std::move(providedUserId)) {}
  void SetUserId(std::optional<std::string> userId) override { _provided = std::move(userId); }
  IFuture<std::optional<std::string>> Resolve() override;

 private:
  std::shared_ptr<IExecutor> _executor;
  Fallback _fallback;
  std::optional<std::string> _provided;
};

// Rewarded-video content --------------------------------------------------------------------

/// Grants the reward of a content id; answers the id of the item it granted.
using AdRewardApplier = std::function<std::string(const std::string& contentId)>;

struct RewardedItem {
  RewardedItem() = default;
  // Not explicit, so a std::string converts to an item by itself, with quantity 1. The quantity is
  // taken as given, without a range check.
  RewardedItem(std::string name, int quantity = 1) : Name(std::move(name)), Quantity(quantity) {}
  // AdAnalyticsRecord holds these items and is kept on disk, so changing a key also affects
  // records already saved.
  void DescribeJson(JsonTable& table) { table.Member("name", Name).Member("qty", Quantity); }
  std::string Name;
  int Quantity = 1;
};

// AddRewardedVideoContent fills this by position, so the order of the fields must match the order
// there.
struct RewardedVideoContent {
  AdRewardApplier RewardApplier;
  std::optional<std::string> BundleId;
  std::optional<std::vector<RewardedItem>> RewardedItems;
};

class RewardedVideoContentProvider {
 public:
  std::shared_ptr<RewardedVideoContent> GetRewardedVideoContent(const std::string& id) const;
  void AddRewardedVideoContent(const std::string& id, AdRewardApplier applier,
                               std::optional<std::string> bundleId = std::nullopt,
                               std::optional<std::vector<RewardedItem>> items = std::nullopt);
  // Removing an unknown id does nothing. A content already handed out lives on through its shared
  // pointer.
  void RemoveRewardedVideoContent(const std::string& id) { _contents.erase(id); }

 private:
  std::map<std::string, std::shared_ptr<RewardedVideoContent>> _contents;
};

/// The game paid a rewarded video out.
class AdGameRewardAnalyticsEventArgs final : public AdAnalyticsEventArgs {
 public:
  AdGameRewardAnalyticsEventArgs(std::optional<std::string> placementId, ads::AdType adType,
                                 AdEventType eventType, std::optional<std::string> rewardItemId,
                                 std::optional<std::string> bundleId = std::nullopt,
                                 std::optional<std::vector<RewardedItem>> items = std::nullopt)
      : RewardItemId(std::move(rewardItemId)),
        BundleId(std::move(bundleId)),
        RewardedItems(std::move(items)) {
    // These three belong to the base class, and a constructor's initializer list cannot name
    // inherited members, so they are assigned here.
    PlacementId = std::move(placementId);
    AdType = adType;
    EventType = eventType;
  }
  Json ToJsonTree() const override;

  std::optional<std::string> RewardItemId;
  std::optional<std::string> BundleId;
  std::optional<std::vector<RewardedItem>> RewardedItems;
};

}  // namespace sdk::ads
