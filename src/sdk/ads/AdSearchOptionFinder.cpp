/*
 * Decides whether a trigger may show an ad and with which search options. Triggers come from the
 * last config the resolver announced, and finished ads are counted per trigger in a file cache, so
 * that rewarded videos can be capped. Each lookup also reports its verdict to the opportunity
 * manager as the config's targeting result. The count is raised separately, after an ad has
 * finished, so a lookup does not use up any of the cap.
 */
#include "sdk/ads/AdSearchOptionFinder.h"

#include <charconv>
#include <limits>
#include "sdk/ads/AdOpportunity.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::ads {
namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.AdsSdk.Optimization.AdSearchOptionFinder");

}  // namespace

// The serializer has no state to keep apart, so one shared instance is enough; the language
// guarantees that the static is initialized once even across threads.
std::shared_ptr<IntegerSerializer> IntegerSerializer::Instance() {
  static const auto instance = std::make_shared<IntegerSerializer>();
  return instance;
}

// The whole input must be one decimal number within the range of int: "12" gives 12, while "12x",
// " 12" and empty input throw. A minus sign is accepted, which is why GetCountFromTriggerId has to
// handle negative counts.
int IntegerSerializer::Deserialize(const Bytes& bytes) const {
  int value = 0;
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
  if (error != std::errc() || end != bytes.data() + bytes.size() || bytes.empty()) {
    throw FormatException("Input string was not in a correct format.");
  }
  return value;
}

AdSearchOptionFinder::AdSearchOptionFinder(
    const AdSettings& settings, std::shared_ptr<IAdConfigResolver> resolver,
    std::shared_ptr<IExecutor> executor, std::shared_ptr<DefaultAdOpportunityManager> opportunities,
    const std::string& dataPath)
    : _opportunities(std::move(opportunities)) {
  _counts = std::make_shared<FileSystemCache<std::string, int>>(
      AddPath(dataPath, "orvane-adssdk", FilePath), std::make_shared<TextKeySerializer>(),
      IntegerSerializer::Instance(), std::move(executor));
  // The only time limit on the counts set here; the cap check itself looks at no clock.
  _counts->SetMaxAge(settings.RewardAdCountMaxAge);
  // Each success event replaces the config, and until the first one no trigger is found. The
  // handler has no owner to end its subscription, so it tests the weak pointer before it touches
  // this.
  resolver->AdConfigResolutionSucceeded.AddOwnerless(
      [weak = std::weak_ptr(_counts), this](AdConfigPtr config) {
        if (!weak.expired()) LastResolvedAdConfig = std::move(config);
      });
}

std::shared_ptr<Trigger> AdSearchOptionFinder::GetTriggerFromTriggerId(const std::string& triggerId,
                                                                       AdType) const {
  if (!LastResolvedAdConfig || !LastResolvedAdConfig->Triggers) return nullptr;
  for (const Trigger& trigger : *LastResolvedAdConfig->Triggers) {
    // The comparison is exact, case included, and the first match wins. The caller gets a copy
    // that a later config does not alter.
    if (trigger.Name == triggerId) return std::make_shared<Trigger>(trigger);
  }
  return nullptr;
}

std::shared_ptr<AdSearchOptions> AdSearchOptionFinder::GetAdSearchOptionsByTrigger(
    const std::string& triggerId, AdType adType) {
  const auto trigger = GetTriggerFromTriggerId(triggerId, adType);
  std::shared_ptr<AdSearchOptions> options;
  if (!trigger) {
    Log.Info("The trigger is not found. Ad will be skipped.");
  } else if (trigger->IsAvailable && !IsTriggerExceedCap(*trigger, adType)) {
    options = trigger->AdSearchOptions;
  } else if (!trigger->IsAvailable) {
    Log.Info("The trigger (ID: " + trigger->Name + ") is not available. Ad will be skipped.");
  } else {
    Log.Info("The trigger (ID: " + trigger->Name + ") exceeded max cap. Ad will be skipped.");
  }
  // Reported on every path, refusals included. An available trigger that carries no search options
  // also counts as failed.
  _opportunities->SetConfigTargetingPredicateResult(adType, options != nullptr);
  return options;
}

// Caps apply to rewarded videos alone, and 0 means no cap. With a cap of 3, counts of 0 to 2 still
// allow an ad and a count of 3 refuses it.
bool AdSearchOptionFinder::IsTriggerExceedCap(const Trigger& trigger, AdType adType) {
  if (adType != AdType::RewardedVideo || trigger.RewardAdDailyCap == 0) return false;
  return GetCountFromTriggerId(trigger.Name) >= trigger.RewardAdDailyCap;
}

void AdSearchOptionFinder::UpdateCountOnAdFinished(const AdEventResult& result) {
  if (!(result.Succeed || result.Rewarded) || !result.TriggerId || result.TriggerId->empty())
    return;
  const int count = GetCountFromTriggerId(*result.TriggerId);
  // The count stops at the largest int, because adding one there would be undefined signed
  // overflow.
  _counts->Put(*result.TriggerId, count < std::numeric_limits<int>::max() ? count + 1 : count);
}

int AdSearchOptionFinder::GetCountFromTriggerId(const std::string& triggerId) {
  const int count = _counts->Get(triggerId);
  if (count >= 0) return count;
  // A damaged file: the films it counted are unknown, as if it could not be read.
  Log.Warn(fmt::format("The trigger (ID: {}) had a count of {} films; it counts as none.",
                       triggerId, count));
  // Drops the bad entry, so the next finished ad is stored as 1: a stored -3 is read as 0 and then
  // raised by one.
  _counts->Invalidate(triggerId);
  return 0;
}

}  // namespace sdk::ads
