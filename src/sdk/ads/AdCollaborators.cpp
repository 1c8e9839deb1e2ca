/*
 * Answers compliance and user id questions from the current state at each call, and keeps
 * rewarded-video contents by id until they are replaced or removed. It also extends the JSON of a
 * reward event with what was paid out.
 */
#include "sdk/ads/AdCollaborators.h"

#include "sdk/common/executor/ExecutorExtensions.h"
#include "sdk/common/logging/LoggerManager.h"
#include "sdk/compliance/ComplianceService.h"

namespace sdk::ads {
namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.AdsSdk.Reward.RewardedVideoContentProvider");

}  // namespace

bool ComplianceSdkCheck::UnderAge() const { return _service->ComplianceState()->UnderAge(); }

// A permission value other than Permitted counts as a no.
bool ComplianceSdkCheck::BehavioralMarketingAdvertisingPermitted() const {
  return _service->ComplianceState()->Permission(
             compliance::PermissionName::BehavioralMarketingAdvertising) ==
         compliance::PermissionValue::Permitted;
}

IFuture<std::optional<std::string>> DefaultUserIdResolver::Resolve() {
  // An empty string counts as no id, so "" goes to the fallback just as nullopt does.
  if (_provided && !_provided->empty()) return CompletedFuture(*_executor, _provided);
  return _fallback();
}

std::shared_ptr<RewardedVideoContent> RewardedVideoContentProvider::GetRewardedVideoContent(
    const std::string& id) const {
  const auto found = _contents.find(id);
  // Null for an unknown id, so test the result before using its applier.
  return found == _contents.end() ? nullptr : found->second;
}

void RewardedVideoContentProvider::AddRewardedVideoContent(
    const std::string& id, AdRewardApplier applier, std::optional<std::string> bundleId,
    std::optional<std::vector<RewardedItem>> items) {
  if (_contents.contains(id)) {
    Log.Warn("Attempt to register multiple Rewarded Video Content Providers for " + id);
  }
  // The last registration wins, since the warning above does not stop it. A new object is stored,
  // so a content handed out earlier stays as it was.
  _contents[id] = std::make_shared<RewardedVideoContent>(
      RewardedVideoContent{std::move(applier), std::move(bundleId), std::move(items)});
}

Json AdGameRewardAnalyticsEventArgs::ToJsonTree() const {
  Json json = AdAnalyticsEventArgs::ToJsonTree();
  json.Set("RewardItemId", sdk::ToJsonTree(RewardItemId));
  json.Set("BundleId", sdk::ToJsonTree(BundleId));
  json.Set("RewardedItems", sdk::ToJsonTree(RewardedItems));
  return json;
}

}  // namespace sdk::ads
