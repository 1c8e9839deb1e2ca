#pragma once

#include "sdk/ads/AdCollaborators.h"
#include "sdk/common/cache/FileSystemCache.h"

namespace sdk {
class AbstractStorageDictionary;
namespace analytics {
class IAnalyticsService;
}
}  // namespace sdk

namespace sdk::ads {

class AdSearchOptionFinder;

/// The state of one ad process of one ad type, kept on disk between its events.
class AdAnalyticsRecord {
 public:
  void DescribeJson(JsonTable& table);

  AdMediationType Mediation = AdMediationType::IronSource;
  std::shared_ptr<ads::Placement> Placement;
  std::shared_ptr<ads::Trigger> Trigger;
  int64_t ClientEpochMs = 0;
  ads::AdType AdType = ads::AdType::None;
  std::map<AdEventType, int64_t> AdEventWithTimeStampDictionary;  ///< Latest time of each.
  std::optional<std::vector<int64_t>> AdClickEventTimeStamp;
  std::shared_ptr<ads::AdImpressionData> AdImpressionData;
  std::optional<std::string> RewardItemId;
  std::optional<std::string> RewardedItemBundleId;
  std::optional<std::vector<RewardedItem>> RewardedItems;
  bool Crashed = false;
  std::shared_ptr<ads::AdOpportunity> AdOpportunity;

  bool Has(AdEventType type) const { return AdEventWithTimeStampDictionary.contains(type); }
  int64_t TimeOf(AdEventType type) const {
    const auto found = AdEventWithTimeStampDictionary.find(type);
    return found == AdEventWithTimeStampDictionary.end() ? 0 : found->second;
  }
};

using RecordPtr = std::shared_ptr<AdAnalyticsRecord>;
using RecordCache = FileSystemCache<std::string, RecordPtr>;

struct ResolvedAdAnalyticsRecord {
  std::string Key;
  RecordPtr Content;  ///< Never null.
  bool IsBackgroundEvent = false;
};

/// Keeps the records between events and sessions, and keeps the loading of the next ad apart from
/// the one still on screen.
class DefaultAdAnalyticsRecordsResolver {
 public:
  static constexpr const char* BackgroundSuffix = "_backgroundAdEvent";

  void Init(std::shared_ptr<RecordCache> cache) { _cache = std::move(cache); }
  ResolvedAdAnalyticsRecord GetRecord(const std::string& key, const AdAnalyticsEventArgs& args);
  void InvalidateRecord(const ResolvedAdAnalyticsRecord& record);
  void SaveRecord(const ResolvedAdAnalyticsRecord& record);

 private:
  RecordCache& Cache() const;
  RecordPtr Promote(const std::string& key);

  std::shared_ptr<RecordCache> _cache;
};

/// Keeps a copy of each full-screen process from the moment its ad is about to show until it
/// ends; what is left at the next start was on screen when the app died.
class DefaultCrashesReporter {
 public:
  /// Moves the previous session's suspects to the crashes.
  DefaultCrashesReporter(std::shared_ptr<AbstractStorageDictionary> suspects,
                         std::shared_ptr<AbstractStorageDictionary> crashes);

  void AddSuspect(const std::string& id, const AdAnalyticsRecord& record);
  void UpdateSuspect(const std::string& id, const AdAnalyticsRecord& record);
  void RemoveSuspect(const std::string& id);
  /// Hands each crash over once, then forgets them all.
  void Report(const std::function<void(RecordPtr)>& callback);

 private:
  std::shared_ptr<AbstractStorageDictionary> _suspects;
  std::shared_ptr<AbstractStorageDictionary> _crashes;
};

/// Folds every ad life-cycle event of one ad type into one record until the process ends, and
/// reports the ended record.
class AbstractAnalytics {
 public:
  struct Parts {
    std::shared_ptr<IExecutor> executor;
    std::shared_ptr<DefaultAdAnalyticsRecordsResolver> records;
    std::shared_ptr<DefaultCrashesReporter> crashes;
    std::shared_ptr<AdSearchOptionFinder> finder;
    std::shared_ptr<DefaultAdOpportunityManager> opportunities;
    std::string cacheFolder;
  };

  explicit AbstractAnalytics(Parts parts);
  virtual ~AbstractAnalytics() = default;

  void RecordLastAnalyticsTriggerPerType(std::shared_ptr<Trigger> trigger, AdType adType);
  void RecordAdEvent(const AdEventPtr& args);
  void SetCustomData(std::map<std::string, std::string> data) { _customData = std::move(data); }
  /// The ended process as a report; none for a record without events.
  std::optional<Json> ReportDictionary(const AdAnalyticsRecord& record);

 protected:
  virtual void Report(const AdAnalyticsRecord& record) {}
  std::optional<std::map<std::string, std::string>> _customData;
  Parts _parts;

 private:
  void Update(AdAnalyticsRecord& record, const AdAnalyticsEventArgs& args);

  std::map<AdType, std::shared_ptr<Trigger>> _lastTriggers;
  std::shared_ptr<RecordCache> _cache;
};

/// Reports each ended process as an `AdProcess` event, and the crashes of the previous session.
class ZuraAdAnalytics final : public AbstractAnalytics,
                              public std::enable_shared_from_this<ZuraAdAnalytics> {
 public:
  ZuraAdAnalytics(std::shared_ptr<analytics::IAnalyticsService> analytics, Parts parts);
  /// Watches the analytics events for the popup and item uuids, and reports the crashes.
  void Start();

 protected:
  void Report(const AdAnalyticsRecord& record) override;

 private:
  std::shared_ptr<analytics::IAnalyticsService> _analytics;
  std::optional<std::string> _lastItemActionEventUuid;
  std::optional<std::string> _lastAppPopupEventUuid;
};

/// Records, but never reports.
class NullAdAnalytics final : public AbstractAnalytics {
 public:
  using AbstractAnalytics::AbstractAnalytics;
};

}  // namespace sdk::ads
