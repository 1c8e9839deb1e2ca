#pragma once

#include "sdk/ads/AdConfigResolver.h"
#include "sdk/common/cache/FileSystemCache.h"

namespace sdk::ads {

class DefaultAdOpportunityManager;

/// Keys as they are.
class TextKeySerializer final : public ICacheSerializer<std::string> {
 public:
  Bytes Serialize(const std::string& key) const override { return key; }
  std::string Deserialize(const Bytes& bytes) const override { return bytes; }
};

/// Counts as decimal text.
class IntegerSerializer final : public ICacheSerializer<int> {
 public:
  static std::shared_ptr<IntegerSerializer> Instance();
  Bytes Serialize(const int& value) const override { return std::to_string(value); }
  /// Text that is no whole number throws a format error.
  int Deserialize(const Bytes& bytes) const override;
};

/// Turns a trigger id into its search options, unless the trigger is unknown, switched off or over
/// its cap of rewarded videos; and counts the ads that finished, per trigger, over a rolling
/// window.
class AdSearchOptionFinder {
 public:
  static constexpr const char* FilePath = "LocalDailyCapCache";

  AdSearchOptionFinder(const AdSettings& settings, std::shared_ptr<IAdConfigResolver> resolver,
                       std::shared_ptr<IExecutor> executor,
                       std::shared_ptr<DefaultAdOpportunityManager> opportunities,
                       const std::string& dataPath);

  /// Also records the configuration's answer in the opportunity of the type.
  std::shared_ptr<AdSearchOptions> GetAdSearchOptionsByTrigger(const std::string& triggerId,
                                                               AdType adType);
  void UpdateCountOnAdFinished(const AdEventResult& result);
  std::shared_ptr<Trigger> GetTriggerFromTriggerId(const std::string& triggerId,
                                                   AdType adType) const;
  int GetCountFromTriggerId(const std::string& triggerId);

  AdConfigPtr LastResolvedAdConfig;

 private:
  bool IsTriggerExceedCap(const Trigger& trigger, AdType adType);

  std::shared_ptr<DefaultAdOpportunityManager> _opportunities;
  std::shared_ptr<FileSystemCache<std::string, int>> _counts;
};

}  // namespace sdk::ads
