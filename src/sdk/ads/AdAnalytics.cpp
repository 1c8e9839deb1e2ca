/*
 * Folds ad events into one record per ad type and, when an ad has run its course, turns that
 * record into a report and sends it as an analytics event. RecordAdEvent is the way in: it gets
 * the record from the resolver, updates it, and then either saves it or drops and reports it. A
 * full-screen ad can have a second, background record for the next ad, loading behind the one on
 * screen. Ads about to show are also stored as crash suspects, which the next session reports if
 * they are still there.
 */
#include "sdk/ads/AdAnalytics.h"

#include "engine/system/Guid.h"
#include "sdk/ads/AdSearchOptionFinder.h"
#include "sdk/analytics/IAnalyticsService.h"
#include "sdk/common/collections/StorageDictionary.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::ads {
namespace {

namespace event = qv::analytics::event;

const Logger& Log = LoggerManager::GetLogger("Orvane.AdsSdk.Analytics.AbstractAnalytics");
const Logger& CrashLog =
    LoggerManager::GetLogger("Orvane.AdsSdk.Analytics.CrashesReporter.DefaultCrashesReporter");

std::string NameOf(auto value) { return std::string(engine::EnumName(value)); }
int64_t NowMs() { return engine::DateTime::UtcNow().ToUnixMilliseconds(); }
std::string Compact(const auto& value) { return sdk::ToJson(value); }

bool IsFullScreen(AdType type) {
  return type == AdType::Interstitial || type == AdType::RewardedVideo;
}

// The events that close a record. A rewarded video closes at the reward and not at OnHide, a
// banner as soon as it starts to show. OnUnavailable closes one only when no opportunity is
// pending, which RecordAdEvent checks. A type without a case gets an empty list.
const std::vector<AdEventType>& TerminationEvents(AdType type) {
  static const std::vector<AdEventType> interstitial = {
      AdEventType::OnHide, AdEventType::OnUnavailable, AdEventType::OnShowFailure,
      AdEventType::OnOpportunitySkipped};
  static const std::vector<AdEventType> rewarded = {
      AdEventType::OnGameReward, AdEventType::OnUnavailable, AdEventType::OnShowFailure,
      AdEventType::OnOpportunitySkipped};
  static const std::vector<AdEventType> banner = {AdEventType::OnShowStart,
                                                  AdEventType::OnOpportunitySkipped};
  static const std::vector<AdEventType> none;
  switch (type) {
    case AdType::Interstitial:
      return interstitial;
    case AdType::RewardedVideo:
      return rewarded;
    case AdType::Banner:
      return banner;
    default:
      return none;
  }
}

/// Long debug texts go out in pieces of 400 characters.
void LogInParts(const std::string& tag, const std::string& text) {
  if (!Log.IsDebugEnabled()) return;
  // A text of 900 characters gives three lines, marked 0/900, 400/900 and 800/900: the first
  // number is the offset of the piece, not its index.
  for (size_t start = 0; start < text.size(); start += 400) {
    Log.Debug(fmt::format("{} ({}/{}) {}", tag, start, text.size(), text.substr(start, 400)));
  }
}

// Gives "name_version", the name alone when the version is empty, and "Undefined" without data or
// a name.
std::string NetworkSdk(const AdImpressionData* data) {
  if (!data || data->RenderingSdk.value_or("").empty()) return "Undefined";
  const std::string version = data->RenderingSdkVersion.value_or("");
  return *data->RenderingSdk + (version.empty() ? "" : "_" + version);
}

/// Payouts are written with a decimal point; an empty or unreadable one is 0.
float Price(const std::string& payout) {
  try {
    size_t used = 0;
    const float price = std::stof(payout, &used);
    // stof stops at the first character it cannot use, so "1.5 USD" would read as 1.5. Comparing
    // the length used with the whole length makes it 0. Text that does not start with a number, or
    // is out of range, throws and ends as 0 too.
    return used == payout.size() ? price : 0.f;
  } catch (const std::exception&) {
    return 0.f;
  }
}

}  // namespace

void AdImpressionData::DescribeJson(JsonTable& table) {
  table.Member("advertiser_domain", AdvertiserDomain)
      .Member("campaign_id", CampaignId)
      .Member("country_code", CountryCode)
      .Member("creative_id", CreativeId)
      .Member("currency", Currency)
      .Member("demand_source", DemandSource)
      .Member("impression_depth", ImpressionDepth)
      .Member("impression_id", ImpressionId)
      .Member("net_payout", NetPayout)
      .Member("network_instance_id", NetworkInstanceId)
      .Member("rendering_sdk", RenderingSdk)
      .Member("rendering_sdk_version", RenderingSdkVersion)
      .Member("variant_id", VariantId)
      .Member("ad_type", AdType);
}

std::string AdAnalyticsEventArgs::ToString() const {
  return fmt::format("AdEventType: {}, AdType: {}, Placement ID: {}.", NameOf(EventType),
                     NameOf(AdType), PlacementId.value_or(""));
}

// Enums are written as numbers here, while ToString gives their names.
Json AdAnalyticsEventArgs::ToJsonTree() const {
  return Json::Object({{"Mediation", static_cast<int>(Mediation)},
                       {"PlacementId", sdk::ToJsonTree(PlacementId)},
                       {"AdType", static_cast<int>(AdType)},
                       {"EventType", static_cast<int>(EventType)},
                       {"PlacementMetadata", sdk::ToJsonTree(PlacementMetadata)},
                       {"AdImpressionData", sdk::ToJsonTree(AdImpressionData)}});
}

// Crash suspects are stored under these names and read back in the next session, so a renamed
// member no longer matches what is already on disk.
void AdAnalyticsRecord::DescribeJson(JsonTable& table) {
  table.Member("mediation", Mediation)
      .Member("placement", Placement)
      .Member("trigger", Trigger)
      .Member("client_epoc_ms", ClientEpochMs)
      .Member("ad_type", AdType)
      .Member("ad_event_with_time_stamp_dictionary", AdEventWithTimeStampDictionary)
      .Member("ad_click_event_time_stamp", AdClickEventTimeStamp)
      .Member("ad_impression_data", AdImpressionData)
      .Member("reward_item_id", RewardItemId)
      .Member("rewarded_item_bundle_id", RewardedItemBundleId)
      .Member("rewarded_items", RewardedItems)
      .Member("crashed", Crashed)
      .Member("ad_opportunity", AdOpportunity);
}

// The records between events -----------------------------------------------------------------

RecordCache& DefaultAdAnalyticsRecordsResolver::Cache() const {
  // Init has to hand over the cache before any other method is used.
  if (!_cache) throw Exception("BackgroundEventsAnalyticsRecordsCache was not initialized!");
  return *_cache;
}

// Chooses the record that an event belongs to. A full-screen ad may have two: one under the plain
// key and one under the key with BackgroundSuffix. Other ad types have the plain key only. The
// result's Key tells SaveRecord and InvalidateRecord which of them to act on, and its Content is
// not null.
ResolvedAdAnalyticsRecord DefaultAdAnalyticsRecordsResolver::GetRecord(
    const std::string& key, const AdAnalyticsEventArgs& args) {
  RecordPtr record = Cache().Get(key);
  std::string resolvedKey = key;
  bool background = false;
  // Without a foreground record nothing can be on screen, so the event opens a new record under
  // the plain key.
  if (record && IsFullScreen(args.AdType)) {
    const std::string backgroundKey = key + BackgroundSuffix;
    // A record is dropped when its ad ends, so one that holds OnAdWillShow belongs to an ad that
    // is still up.
    const bool onScreen = record->Has(AdEventType::OnAdWillShow);
    const bool loading = args.EventType == AdEventType::OnRequestStart ||
                         args.EventType == AdEventType::OnUnavailable ||
                         args.EventType == AdEventType::OnAvailable;
    // An ad has become available while a background record waits and the foreground one was not
    // about to show. The background record takes over the plain key, and the old foreground record
    // goes without a report.
    if (Cache().ContainsKey(backgroundKey) && args.EventType == AdEventType::OnAvailable &&
        !onScreen) {
      record = Promote(key);
    } else if (loading && onScreen) {
      // The network loads the next ad while this one is still on screen.
      record = Cache().Get(backgroundKey);
      // Saving and dropping go by this key, so the record of the ad on screen is left alone.
      resolvedKey = backgroundKey;
      background = true;
    }
  }
  if (Log.IsDebugEnabled()) {
    Log.Debug(fmt::format("Ads SDK - GetRecord: {} Content:{} isBackgroundEvent{} args:{}", key,
                          record ? Compact(*record) : "null", background,
                          args.ToJsonTree().Dump()));
  }
  // A record that was not found, in front or behind, is replaced by an empty one. It enters the
  // cache only when the caller saves it.
  return {resolvedKey, record ? record : std::make_shared<AdAnalyticsRecord>(), background};
}

// Moves the background record to the plain key, over whatever was there, and returns it. Without a
// background record nothing changes and the result is null.
RecordPtr DefaultAdAnalyticsRecordsResolver::Promote(const std::string& key) {
  const std::string backgroundKey = key + BackgroundSuffix;
  RecordPtr background = Cache().Get(backgroundKey);
  if (background) {
    Cache().Invalidate(backgroundKey);
    Cache().Invalidate(key);
    Cache().Put(key, background);
  }
  return background;
}

// Drops a finished record and lets the waiting background record take its place. If the record is
// itself the background one, its key already ends in the suffix; Promote then looks for a doubled
// suffix, finds nothing, and the foreground record stays.
void DefaultAdAnalyticsRecordsResolver::InvalidateRecord(const ResolvedAdAnalyticsRecord& record) {
  Cache().Invalidate(record.Key);
  Promote(record.Key);
}

void DefaultAdAnalyticsRecordsResolver::SaveRecord(const ResolvedAdAnalyticsRecord& record) {
  Cache().Put(record.Key, record.Content);
}

// Crash suspects ------------------------------------------------------------------------------

DefaultCrashesReporter::DefaultCrashesReporter(std::shared_ptr<IStorageDictionary> suspects,
                                               std::shared_ptr<IStorageDictionary> crashes)
    : _suspects(std::move(suspects)), _crashes(std::move(crashes)) {
  // A suspect still stored at this point comes from a session that stopped before its ad was over.
  // It is marked as crashed and moved over to be reported by Report.
  for (const auto& [key, json] : _suspects->All()) {
    try {
      auto record = FromJson<AdAnalyticsRecord>(json);
      record.Crashed = true;
      // A crash still stored from an earlier session is replaced by the newer one.
      _crashes->Set(key, sdk::ToJson(record));
    } catch (const std::exception& error) {
      CrashLog.Warn("Dropped a damaged ad crash suspect " + key + ": " + error.what());
    }
  }
  // Emptied so that this session's ads can be added: AddSuspect ignores an id that is already
  // there.
  _suspects->Clear();
}

// The first record under an id stays; later states of it come in through UpdateSuspect.
void DefaultCrashesReporter::AddSuspect(const std::string& id, const AdAnalyticsRecord& record) {
  if (id.empty() || _suspects->ContainsKey(id)) return;
  _suspects->Set(id, sdk::ToJson(record));
}

// RecordAdEvent calls this for ads that may not be suspects, so an unknown id is ignored and not
// added.
void DefaultCrashesReporter::UpdateSuspect(const std::string& id, const AdAnalyticsRecord& record) {
  if (id.empty() || !_suspects->ContainsKey(id)) return;
  _suspects->Set(id, sdk::ToJson(record));
}

void DefaultCrashesReporter::RemoveSuspect(const std::string& id) {
  if (!id.empty() && _suspects->ContainsKey(id)) _suspects->Remove(id);
}

void DefaultCrashesReporter::Report(const std::function<void(RecordPtr)>& callback) {
  // A copy of the entries, because the store is emptied before the loop goes through them.
  const auto crashes = _crashes->All();
  // Each entry goes whatever happens to it: a damaged one would otherwise fail every start.
  _crashes->Clear();
  for (const auto& [key, json] : crashes) {
    try {
      // The callback runs inside the try as well, so a record that fails while being sent does not
      // hold back the ones after it.
      callback(std::make_shared<AdAnalyticsRecord>(FromJson<AdAnalyticsRecord>(json)));
    } catch (const std::exception& error) {
      CrashLog.Warn("Dropped a damaged ad crash record " + key + ": " + error.what());
    }
  }
}

// Folding the events --------------------------------------------------------------------------

AbstractAnalytics::AbstractAnalytics(Parts parts) : _parts(std::move(parts)) {
  // The cache is keyed by the name of the ad type and keeps its records as JSON under the cache
  // folder.
  _cache = std::make_shared<RecordCache>(
      AddPath(_parts.cacheFolder, "orvane-adssdk", "LocalAdAnalyticsCache"),
      std::make_shared<DefaultCachePersister<std::string, RecordPtr>>(
          std::make_shared<TextKeySerializer>(), JsonSerializer<RecordPtr>::Instance()),
      _parts.executor);
  // Has to come before the handlers below are added: an opportunity event leads to GetRecord,
  // which throws as long as there is no cache.
  _parts.records->Init(_cache);
  // Captures a bare this, so the object has to live for as long as the manager can raise these
  // events.
  const auto forward = [this](AdEventPtr args) { RecordAdEvent(args); };
  auto& manager = *_parts.opportunities;
  manager.AdOpportunityTook.AddOwnerless(forward);
  manager.AdOpportunitySkipped.AddOwnerless(forward);
  manager.AdOpportunityUntracked.AddOwnerless(forward);
  manager.AdOpportunityFinalized.AddOwnerless(forward);
}

// Update reads the trigger anew on each event, so one set here also replaces the trigger of a
// record that is already open.
void AbstractAnalytics::RecordLastAnalyticsTriggerPerType(std::shared_ptr<Trigger> trigger,
                                                          AdType adType) {
  _lastTriggers[adType] = std::move(trigger);
}

// Takes one event to one of four ends: reported in a record of its own, ignored for want of a
// placement, saved in the open record, or reported with that record as its last event.
void AbstractAnalytics::RecordAdEvent(const AdEventPtr& args) {
  Log.Debug("Ads SDK - Event Recorded: " + args->ToString());
  // Opportunity events may come without a placement; other events are ignored when they have none.
  const bool opportunityEvent = dynamic_cast<const AdOpportunityTrackingEventArgs*>(args.get());
  if (args->EventType == AdEventType::OnTargetingPredicateFailed ||
      args->EventType == AdEventType::OnOpportunitySkipped) {
    // A record of its own keeps these events out of the cached one, which may describe an ad that
    // is already loaded.
    AdAnalyticsRecord alone;
    Update(alone, *args);
    Report(alone);
    return;
  }
  const std::string key = NameOf(args->AdType);
  if (!opportunityEvent && args->PlacementId.value_or("").empty()) {
    Log.Debug("Ads SDK - invalid event: " + key + " " + args->ToJsonTree().Dump());
    return;
  }
  ResolvedAdAnalyticsRecord resolved = _parts.records->GetRecord(key, *args);
  // The shared pointer in `resolved` keeps the record alive, so it can still be reported after it
  // has been dropped from the cache.
  AdAnalyticsRecord& record = *resolved.Content;
  Update(record, *args);
  const bool foreground = !resolved.IsBackgroundEvent;
  // A full-screen ad becomes a suspect when it is about to show, provided that its impression has
  // an id. If the process dies before the ad's last event, the suspect stays in storage for the
  // next session.
  if (record.AdImpressionData && !record.AdImpressionData->ImpressionId.value_or("").empty() &&
      IsFullScreen(args->AdType) && args->EventType == AdEventType::OnAdWillShow && foreground) {
    _parts.crashes->AddSuspect(key, record);
  }
  bool report = false;
  const auto& ends = TerminationEvents(args->AdType);
  if (std::ranges::find(ends, args->EventType) != ends.end()) {
    Log.Debug("Ads SDK - termination event: " + key + " " + NameOf(args->EventType));
    if (args->EventType != AdEventType::OnUnavailable) {
      // The session outlived the ad, so it is no longer suspected. A background event leaves the
      // suspect alone, as that is the ad still on screen.
      if (foreground) _parts.crashes->RemoveSuspect(key);
      _parts.records->InvalidateRecord(resolved);
      report = true;
    } else if (_parts.opportunities->GetAdOpportunity(args->AdType)) {
      // The load failed while an opportunity is still open, so the record is kept for the events
      // that follow.
      if (foreground) _parts.crashes->UpdateSuspect(key, record);
      _parts.records->SaveRecord(resolved);
    } else {
      // A load the network started by itself failed: reported at once, as not targeted.
      record.AdOpportunity = std::make_shared<AdOpportunity>(args->AdType);
      record.AdOpportunity->SetAdNetworkPredicateResult("unavailableLoadOnBackground", false);
      _parts.records->InvalidateRecord(resolved);
      report = true;
    }
  } else {
    // A suspect is stored anew with each event, so that a crash report shows how far the ad had
    // come.
    if (foreground) _parts.crashes->UpdateSuspect(key, record);
    _parts.records->SaveRecord(resolved);
  }
  Log.Debug(fmt::format("Ads SDK - should report: {}", report));
  // Sent last, when the record has already left the cache: an exception while sending does not
  // leave a finished record behind.
  if (report) Report(record);
}

// Adds one event to the record. The latest trigger, mediation and placement replace earlier ones,
// an event type that comes twice keeps its later time, and clicks are collected in a list.
void AbstractAnalytics::Update(AdAnalyticsRecord& record, const AdAnalyticsEventArgs& args) {
  LogInParts(
      "Ads SDK - UpdateWithNewAnalyticsEventArgs before update: ",
      fmt::format("adAnalyticsRecord: {} args: {}", Compact(record), args.ToJsonTree().Dump()));
  // Read once, so that the record, the event and a click carry the same time.
  const int64_t now = NowMs();
  const auto trigger = _lastTriggers.find(args.AdType);
  record.Trigger = trigger == _lastTriggers.end() ? nullptr : trigger->second;
  record.ClientEpochMs = now;
  record.Mediation = args.Mediation;
  record.AdEventWithTimeStampDictionary[args.EventType] = now;
  record.AdType = args.AdType;
  OpportunityPtr opportunity = record.AdOpportunity;
  if (args.AdType == AdType::Banner) {
    // A banner's record closes at OnShowStart, so the next one begins without an opportunity and
    // takes the manager's current one. When the manager has one and the record does not, the
    // opportunity is marked as reloaded by itself.
    opportunity = _parts.opportunities->GetAdOpportunity(AdType::Banner);
    if (opportunity && !record.AdOpportunity) opportunity->SetAutoReloaded();
  }
  if (const auto* tracking = dynamic_cast<const AdOpportunityTrackingEventArgs*>(&args)) {
    // A tracking event brings its own opportunity and leaves the placement, clicks and impression
    // data as they were.
    opportunity = tracking->AdOpportunity;
  } else {
    record.Placement = std::make_shared<Placement>(args.PlacementId, args.PlacementMetadata);
    // Created without waiting for a click, so that an ad event leaves at least an empty list and
    // not a missing one.
    if (!record.AdClickEventTimeStamp) record.AdClickEventTimeStamp.emplace();
    if (args.EventType == AdEventType::OnClick) record.AdClickEventTimeStamp->push_back(now);
    // An event without impression data does not erase what an earlier one brought.
    if (args.AdImpressionData) record.AdImpressionData = args.AdImpressionData;
    if (const auto* reward = dynamic_cast<const AdGameRewardAnalyticsEventArgs*>(&args)) {
      record.RewardItemId = reward->RewardItemId;
      record.RewardedItemBundleId = reward->BundleId;
      record.RewardedItems = reward->RewardedItems;
    }
  }
  // An event without an opportunity keeps the one already in the record.
  if (opportunity) record.AdOpportunity = opportunity;
  LogInParts(
      "Ads SDK - UpdateWithNewAnalyticsEventArgs after update: ",
      fmt::format("adAnalyticsRecord: {} args: {}", Compact(record), args.ToJsonTree().Dump()));
}

// Lays the record out as the steps of a report, or gives nullopt when it holds no events. Request
// and load need OnRequestStart, show needs OnShowStart and reward needs OnCompletion. A step whose
// event is missing stays a default Json, which Report leaves out.
std::optional<Json> AbstractAnalytics::ReportDictionary(const AdAnalyticsRecord& record) {
  if (record.AdEventWithTimeStampDictionary.empty()) return std::nullopt;
  LogInParts("Ads SDK - evt to convert", Compact(record));
  const AdImpressionData* impression = record.AdImpressionData.get();
  // A banner counts as loaded once it starts to show, other types once they are available.
  const AdEventType loaded =
      record.AdType == AdType::Banner ? AdEventType::OnShowStart : AdEventType::OnAvailable;
  Json request, load, show, reward;
  if (record.Has(AdEventType::OnRequestStart)) {
    request = Json::Object({{"result", record.Has(loaded) ? "Fill" : "Failed"}});
    if (impression) {
      request.Set("adNetwork", sdk::ToJsonTree(impression->NetworkInstanceId));
      request.Set("advertiserDomain", sdk::ToJsonTree(impression->AdvertiserDomain));
      request.Set("advertiserCampaignId", sdk::ToJsonTree(impression->CampaignId));
      request.Set("advertiserCreativeId", sdk::ToJsonTree(impression->CreativeId));
      request.Set("price", impression->NetPayout.value_or(""));
      request.Set("adNetworkSdk", NetworkSdk(impression));
    }
    const bool didLoad = record.Has(loaded);
    load = Json::Object({{"result", didLoad ? "Loaded" : "Failed"},
                         {"startEpochMs", record.TimeOf(AdEventType::OnRequestStart)},
                         {"endEpochMs", record.TimeOf(didLoad ? AdEventType::OnAvailable
                                                              : AdEventType::OnUnavailable)}});
  }
  if (record.Has(AdEventType::OnShowStart)) {
    // A banner is complete unless showing it failed. Other types need a time for OnAvailable and
    // an OnHide as well: an interstitial that started and then got OnShowFailure is "Failed", and
    // its end is the time of that failure.
    bool complete = false;
    if (record.AdType == AdType::Banner) {
      complete = !record.Has(AdEventType::OnShowFailure);
    } else {
      complete = record.TimeOf(AdEventType::OnAvailable) >= 1 && record.Has(AdEventType::OnHide);
    }
    show = Json::Object(
        {{"result", complete ? "Complete" : "Failed"},
         {"endEpochMs", record.TimeOf(complete ? AdEventType::OnHide : AdEventType::OnShowFailure)},
         {"clickEpochMs", sdk::ToJsonTree(record.AdClickEventTimeStamp)},
         {"startEpochMs", record.TimeOf(AdEventType::OnShowStart)}});
  }
  // The time is that of OnCompletion, while the item ids come from the game-reward event. As that
  // event closes a rewarded video's record, OnCompletion has to arrive before it to be reported.
  if (record.Has(AdEventType::OnCompletion)) {
    reward = Json::Object({{"rewardEpochMs", record.TimeOf(AdEventType::OnCompletion)},
                           {"rewardItemUUID", sdk::ToJsonTree(record.RewardItemId)},
                           {"bundleId", sdk::ToJsonTree(record.RewardedItemBundleId)},
                           {"rewardedItems", sdk::ToJsonTree(record.RewardedItems)}});
  }
  const Trigger* trigger = record.Trigger.get();
  const OpportunityPtr& opportunity = record.AdOpportunity;
  // A rewarded video takes its cap from the trigger and has a null cap without one; other types
  // have 0. The count is looked up by the trigger's name.
  Json cap = Json::Object(
      {{"timeIntervalType", "Session"},
       {"impressionCap", record.AdType == AdType::RewardedVideo
                             ? (trigger ? Json(trigger->RewardAdDailyCap) : Json())
                             : Json(0)},
       {"impressionCount", trigger ? _parts.finder->GetCountFromTriggerId(trigger->Name) : 0}});
  Json triggerMap = Json::Object(
      {{"triggerId", trigger ? Json(trigger->Name) : Json()},
       {"triggerEpochMs", opportunity && opportunity->TargetStep
                              ? Json(opportunity->TargetStep->TargetEpochMs)
                              : Json()},
       {"adType", NameOf(record.AdType)},
       {"allowedSkipAfterSeconds", trigger && trigger->AdSearchOptions
                                       ? trigger->AdSearchOptions->TargetInterstitialSkipTime
                                       : 0},
       {"intervalAdCap", cap}});
  // An opportunity step is reported for rewarded videos only, even if another type's opportunity
  // has one.
  const bool opportunityStep =
      record.AdType == AdType::RewardedVideo && opportunity && opportunity->OpportunityStep;
  Json report = Json::Object(
      {{"adMediation", NameOf(record.Mediation)},
       {"trigger", triggerMap},
       {"targetStep", opportunity && opportunity->TargetStep
                          ? sdk::ToJsonTree(*opportunity->TargetStep, {.allConverters = true})
                          : Json()},
       {"requestStep", request},
       {"loadStep", load},
       {"opportunityStep",
        opportunityStep ? sdk::ToJsonTree(*opportunity->OpportunityStep, {.allConverters = true})
                        : Json()},
       {"showStep", show},
       {"rewardStep", reward},
       {"adNetworkSdk", NetworkSdk(impression)},
       {"suspectedCrash", record.Crashed},
       {"customData", _customData ? sdk::ToJsonTree(*_customData) : Json()}});
  LogInParts("Ads SDK - ConvertAnalyticsRecordToReportDictionary:", report.Dump());
  return report;
}

// Reporting -----------------------------------------------------------------------------------

ZuraAdAnalytics::ZuraAdAnalytics(std::shared_ptr<analytics::IAnalyticsService> analytics,
                                 Parts parts)
    : AbstractAnalytics(std::move(parts)), _analytics(std::move(analytics)) {}

// Call this once a shared_ptr owns the object, and so not from the constructor: weak_from_this
// gives an empty pointer before that. It begins to note the UUIDs of sent events, then reports the
// crashes of earlier sessions.
void ZuraAdAnalytics::Start() {
  const std::weak_ptr<ZuraAdAnalytics> weak = weak_from_this();
  _analytics->AddEventObserver(analytics::IAnalyticsService::EventObserver(
      engine::ObjectRef(), [weak](const event::ISpecificRecord& record, const std::string&) {
        const auto self = weak.lock();
        const auto* sent = dynamic_cast<const event::EventRecord*>(&record);
        // The observer holds a weak pointer, so it does not keep this object alive and does
        // nothing once it is gone. Events without a UUID are of no use here.
        if (!self || !sent || !sent->eventUUID) return;
        if (dynamic_cast<const event::ItemAction*>(sent)) {
          // Only the latest UUID of each kind is kept, for Report to compare or attach.
          self->_lastItemActionEventUuid = sent->eventUUID->ToString();
        } else if (dynamic_cast<const event::AppPopup*>(sent)) {
          self->_lastAppPopupEventUuid = sent->eventUUID->ToString();
        }
      }));
  _parts.crashes->Report([weak](RecordPtr record) {
    if (const auto self = weak.lock()) self->Report(*record);
  });
}

// Builds the typed event from the dictionary, step by step, and sends it. It reads the record only
// through ReportDictionary, so a key renamed there has to be renamed here too.
void ZuraAdAnalytics::Report(const AdAnalyticsRecord& record) {
  const std::optional<Json> report = ReportDictionary(record);
  if (!report) return;
  const Json& dictionary = *report;
  const Json& triggerMap = dictionary["trigger"];
  const auto trigger = std::make_shared<event::AdProcessTrigger>();
  trigger->triggerId = triggerMap["triggerId"].StringOr();
  // Null when the opportunity has no target step; it is then sent as 0.
  trigger->triggerEpochMs =
      triggerMap["triggerEpochMs"].IsNull() ? 0 : triggerMap["triggerEpochMs"].AsInt64();
  const std::string adType = triggerMap["adType"].StringOr();
  // A type other than these two is sent as Interstitial.
  trigger->adType = adType == "RewardedVideo" ? event::AdProcessAdType::Rewarded
                    : adType == "Banner"      ? event::AdProcessAdType::Banner
                                              : event::AdProcessAdType::Interstitial;
  trigger->allowedSkipAfterSeconds = triggerMap["allowedSkipAfterSeconds"].IntOr();
  const Json& cap = triggerMap["intervalAdCap"];
  trigger->intervalAdCap = std::make_shared<event::AdProcessIntervalCap>(
      event::AdProcessTimeIntervalType::Session, cap["impressionCap"].IntOr(),
      cap["impressionCount"].IntOr());

  auto builder = _analytics->AdProcessEventBuilder(event::AdProcessMediationLayer::IronSource,
                                                   trigger, dictionary["suspectedCrash"].BoolOr());
  if (const Json& target = dictionary["targetStep"]; target.IsObject()) {
    event::List<std::shared_ptr<event::AdProcessTargetSource>> sources = decltype(sources)::Empty();
    for (const Json& source : target["adTargetSourceResults"].Items()) {
      // A source name that matches no enum value is sent as Game.
      const auto kind = engine::ParseEnum<event::AdOpportunityTargetSource>(
          source["targetSource"].StringOr(), true);
      sources->push_back(std::make_shared<event::AdProcessTargetSource>(
          kind.value_or(event::AdOpportunityTargetSource::Game), source["sourceResult"].BoolOr(),
          source["predicateId"].StringOr()));
    }
    builder.TargetStep(std::make_shared<event::AdProcessTargetStep>(
        target["adTargetResult"].StringOr() == "NotTargeted"
            ? event::AdOpportunityTargetResult::NotTargeted
            : event::AdOpportunityTargetResult::Targeted,
        sources));
  }
  if (const Json& request = dictionary["requestStep"]; request.IsObject()) {
    const std::string result = request["result"].StringOr();
    const auto step = std::make_shared<event::AdProcessRequestStep>();
    step->result = result == "Fill"     ? event::AdProcessRequestResult::Fill
                   : result == "NoFill" ? event::AdProcessRequestResult::NoFill
                                        : event::AdProcessRequestResult::Failed;
    // The network is sent as the rendering SDK with its version, not as the instance id that the
    // dictionary holds under "adNetwork".
    step->adNetwork = request["adNetworkSdk"].StringOr();
    step->advertiserDomain = request["advertiserDomain"].StringOr();
    step->advertiserCampaignId = request["advertiserCampaignId"].StringOr();
    step->advertiserCreativeId = request["advertiserCreativeId"].StringOr();
    step->price = Price(request["price"].StringOr());
    builder.RequestStep(step);
  }
  if (const Json& load = dictionary["loadStep"]; load.IsObject()) {
    builder.LoadStep(std::make_shared<event::AdProcessLoadStep>(
        load["result"].StringOr() == "Loaded" ? event::AdProcessLoadResult::Loaded
                                              : event::AdProcessLoadResult::Failed,
        std::nullopt, load["startEpochMs"].AsInt64(), load["endEpochMs"].AsInt64()));
  }
  if (const Json& opportunity = dictionary["opportunityStep"]; opportunity.IsObject()) {
    event::List<event::AdOpportunityActionResult> available = decltype(available)::Empty();
    for (const Json& each : opportunity["userActionsAvailable"].Items()) {
      // An available action that cannot be parsed becomes WatchAd, so the list keeps its length.
      available->push_back(
          engine::ParseEnum<event::AdOpportunityActionResult>(each.StringOr(), true)
              .value_or(event::AdOpportunityActionResult::WatchAd));
    }
    std::optional<event::UUID> popup;
    // The popup last seen by the observer is attached to the opportunity. Text that is not a GUID
    // leaves the step without one.
    if (_lastAppPopupEventUuid) {
      if (const auto guid = engine::Guid::TryParse(*_lastAppPopupEventUuid)) {
        popup = event::UUID::Create(*guid);
      }
    }
    // The action that the user took has no default: a name that cannot be parsed is passed on as
    // an empty optional.
    builder.OpportunityStep(std::make_shared<event::AdProcessOpportunityStep>(
        opportunity["userActionEpochMs"].AsInt64(),
        engine::ParseEnum<event::AdOpportunityActionResult>(
            opportunity["userActionResult"].StringOr(), true),
        available, popup));
  }
  // Forgotten after each report, even one without an opportunity step, so that a later ad is not
  // tied to an old popup.
  _lastAppPopupEventUuid.reset();
  if (const Json& show = dictionary["showStep"]; show.IsObject()) {
    event::List<int64_t> clicks = decltype(clicks)::Empty();
    for (const Json& each : show["clickEpochMs"].Items()) clicks->push_back(each.AsInt64());
    const std::string result = show["result"].StringOr();
    builder.ShowStep(std::make_shared<event::AdProcessShowStep>(
        result == "Complete"  ? event::AdProcessShowResult::Complete
        : result == "Skipped" ? event::AdProcessShowResult::Skipped
                              : event::AdProcessShowResult::Failed,
        std::nullopt, show["startEpochMs"].AsInt64(), show["endEpochMs"].AsInt64(), clicks));
  }
  if (const Json& reward = dictionary["rewardStep"]; reward.IsObject()) {
    const auto step = std::make_shared<event::AdProcessRewardStep>();
    step->rewardEpochMs = reward["rewardEpochMs"].AsInt64();
    // A reward id that is not a GUID is left out, and the step is sent without it.
    if (const auto guid = engine::Guid::TryParse(reward["rewardItemUUID"].StringOr())) {
      step->itemActionEventUUID = event::UUID::Create(*guid);
      // A mismatch is logged and changes nothing else: the id from the ad event is the one that is
      // sent.
      if (guid->ToString() != _lastItemActionEventUuid.value_or("")) {
        Log.Warn(
            "The UUID get from Ad analytics event is not equal to LastItemActionEventUuid from "
            "Zura Event Observer, please double check to make sure you're passing back the "
            "correct UUID.");
      }
    }
    builder.RewardStep(step);
  }
  // Taken from the field itself; the copy in the dictionary is not read here.
  if (_customData) {
    for (const auto& [key, value] : *_customData) builder.AddCustomData(key, value);
  }
  builder.Send();
}

}  // namespace sdk::ads
