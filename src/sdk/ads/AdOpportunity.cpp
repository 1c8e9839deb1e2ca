/*
 * Records, per ad type, whether the player is targeted and how the player answered an offer.
 * Predicates are evaluated in batches, and each batch is merged into the open opportunity of that
 * type, which is created on first use. The player's answer is stored once and announced through an
 * event. A refusal closes the opportunity at once, while an accepted offer stays open until it is
 * finalized.
 */
#include "sdk/ads/AdOpportunity.h"

#include "engine/text/Strings.h"
#include "engine/time/DateTime.h"
#include "sdk/common/json/JsonExtensions.h"

namespace sdk::ads {
namespace {

// Stamps both the targeting step and the player's action, so the two times of one opportunity can
// be compared.
int64_t NowMs() { return engine::DateTime::UtcNow().ToUnixMilliseconds(); }
// Builds the key of the opportunity map. Lookup, creation and removal all have to use it, or they
// would miss each other's entries.
std::string NameOf(AdType type) { return std::string(engine::EnumName(type)); }

}  // namespace

// Serves sources that give one verdict and have no predicate id of their own: Config gets the id
// "config" and AdNetwork gets "adnetwork".
TargetingPredicateResult::TargetingPredicateResult(AdOpportunityTargetSource source, bool passed)
    : TargetingPredicateResult(
          source, engine::strings::ToLower(std::string(engine::EnumName(source))), passed) {}

std::vector<DefaultAdOpportunityTargetingEvaluator::Entry>&
DefaultAdOpportunityTargetingEvaluator::Table(TargetingPredicateSource source) {
  return source == TargetingPredicateSource::Game ? _game : _custom;
}

// Registering an id again replaces the old predicate and moves it to the end: with a and b
// registered, a second a leaves the order b, a. The predicate must not be null, since its id is
// read at once.
void DefaultAdOpportunityTargetingEvaluator::RegisterTargetingPredicate(
    TargetingPredicateSource source, PredicatePtr predicate, bool disposable) {
  const std::string id = predicate->GetId();
  UnregisterTargetingPredicate(source, id);
  Table(source).push_back({id, std::move(predicate), disposable});
}

void DefaultAdOpportunityTargetingEvaluator::UnregisterTargetingPredicate(
    TargetingPredicateSource source, const std::string& id) {
  std::erase_if(Table(source), [&](const Entry& entry) { return entry.id == id; });
}

// Clears the disposable entries of both tables; the others keep their order.
void DefaultAdOpportunityTargetingEvaluator::UnregisterDisposablePredicates() {
  std::erase_if(_game, [](const Entry& entry) { return entry.disposable; });
  std::erase_if(_custom, [](const Entry& entry) { return entry.disposable; });
}

// Runs every predicate of one source without stopping at the first failure, so the record shows
// each verdict. With nothing registered it returns an empty batch, which
// SetTargetingPredicatesResult treats as passed.
std::vector<TargetingPredicateResult>
DefaultAdOpportunityTargetingEvaluator::EvaluateTargetingPredicates(TargetingPredicateSource source,
                                                                    AdType adType) {
  const auto target = source == TargetingPredicateSource::Game ? AdOpportunityTargetSource::Game
                                                               : AdOpportunityTargetSource::Custom;
  std::vector<TargetingPredicateResult> results;
  const std::vector<Entry> entries = Table(source);  // A predicate may register others.
  // The loop walks a copy, so changing the table from within a predicate cannot invalidate the
  // iteration. A predicate added meanwhile first runs at the next evaluation, and one removed
  // meanwhile still runs in this one.
  for (const Entry& entry : entries) {
    results.emplace_back(target, entry.id, entry.predicate->Evaluate({.AdType = adType}));
  }
  return results;
}

// Merges one batch. IsTargeted reflects this batch alone, whereas AdTargetResult remembers any
// failure: a batch with a failed game predicate followed by a custom batch that passes leaves
// IsTargeted true and AdTargetResult at NotTargeted.
void AdOpportunity::SetTargetingPredicatesResult(
    const std::vector<TargetingPredicateResult>& results) {
  // The time is that of the first batch; later batches reuse the step and leave it alone.
  if (!TargetStep) {
    TargetStep = std::make_shared<ads::TargetStep>();
    TargetStep->TargetEpochMs = NowMs();
  }
  bool allPassed = true;
  for (const TargetingPredicateResult& result : results) {
    allPassed = allPassed && result.Passed;
    auto& sources = TargetStep->AdTargetSourceResults;
    // Each pair of source and id is listed once, with its first verdict. A repeated verdict still
    // counts towards allPassed, but the listed row does not change.
    const bool listed = std::ranges::any_of(sources, [&](const AdProcessTargetSource& each) {
      return each.PredicateId == result.Id && each.TargetSource == result.TargetSource;
    });
    if (!listed) sources.push_back({result.TargetSource, result.Passed, result.Id});
  }
  if (!allPassed) TargetStep->AdTargetResult = AdOpportunityTargetResult::NotTargeted;
  IsTargeted = allPassed;
}

// A batch of one, so this verdict alone decides IsTargeted. The caller's id is recorded in place
// of the default "adnetwork".
void AdOpportunity::SetAdNetworkPredicateResult(const std::string& id, bool passed) {
  SetTargetingPredicatesResult({{AdOpportunityTargetSource::AdNetwork, id, passed}});
}

// Adds a passing row and thereby sets IsTargeted to true, whatever the batch before it said. An
// earlier NotTargeted in the step remains.
void AdOpportunity::SetAutoReloaded() {
  SetTargetingPredicatesResult({{AdOpportunityTargetSource::Custom, "autoReload", true}});
}

void AdOpportunity::SetOpportunityResult(
    AdOpportunityActionResult result, std::optional<std::vector<AdOpportunityActionResult>> options,
    std::optional<std::string> popupName) {
  // The first answer wins; later calls change neither the action, its time nor the popup name.
  if (OpportunityStep) return;
  OpportunityStep = std::make_shared<AdOpportunityStep>();
  OpportunityStep->UserActionResult = result;
  OpportunityStep->UserActionEpochMs = NowMs();
  // Without a list of choices, the chosen action is recorded as the only one: PlayOn alone gives
  // {PlayOn}.
  OpportunityStep->UserActionsAvailable =
      options.value_or(std::vector<AdOpportunityActionResult>{result});
  OpportunityStep->AppPopupEventUUID = std::move(popupName);
}

// The member names are literal and mix upper and lower case at the start, so renaming a field in
// C++ leaves the output as it is, while editing a string changes it.
void AdOpportunity::DescribeJson(JsonTable& table) {
  table.Member("AdType", AdType)
      .Member("IsTargeted", IsTargeted)
      .Member("targetStep", TargetStep)
      .Member("adOpportunityStep", OpportunityStep)
      .Member("PlacementId", PlacementId);
}

// Extends the tree of the base class with the whole opportunity, so the pointer must not be null.
Json AdOpportunityTrackingEventArgs::ToJsonTree() const {
  Json json = AdAnalyticsEventArgs::ToJsonTree();
  json.Set("AdOpportunity", sdk::ToJsonTree(*AdOpportunity));
  return json;
}

// Only looks up and never creates: the result is null if no opportunity of this type is open.
OpportunityPtr DefaultAdOpportunityManager::GetAdOpportunity(AdType adType) const {
  const auto found = _opportunities.find(NameOf(adType));
  return found == _opportunities.end() ? nullptr : found->second;
}

// Answers false when nothing is open, although a freshly created opportunity starts out as
// targeted.
bool DefaultAdOpportunityManager::IsTargeted(AdType adType) const {
  const auto opportunity = GetAdOpportunity(adType);
  return opportunity && opportunity->IsTargeted;
}

OpportunityPtr DefaultAdOpportunityManager::Open(AdType adType) {
  // The reference points into the map, so filling an empty slot also stores the new opportunity
  // there.
  OpportunityPtr& slot = _opportunities[NameOf(adType)];
  if (!slot) slot = std::make_shared<AdOpportunity>(adType);
  return slot;
}

void DefaultAdOpportunityManager::Add(AdType adType,
                                      const std::vector<TargetingPredicateResult>& results) {
  Open(adType)->SetTargetingPredicatesResult(results);
}

// Predicates belong to the evaluator and not to an opportunity, so finalizing one leaves them
// registered. Disposable ones go when UnregisterDisposablePredicates is called.
void DefaultAdOpportunityManager::RegisterGameTargetingPredicate(PredicatePtr predicate,
                                                                 bool disposable) {
  _evaluator.RegisterTargetingPredicate(TargetingPredicateSource::Game, std::move(predicate),
                                        disposable);
}
void DefaultAdOpportunityManager::UnregisterGameTargetingPredicate(const std::string& id) {
  _evaluator.UnregisterTargetingPredicate(TargetingPredicateSource::Game, id);
}
void DefaultAdOpportunityManager::RegisterCustomTargetingPredicate(PredicatePtr predicate,
                                                                   bool disposable) {
  _evaluator.RegisterTargetingPredicate(TargetingPredicateSource::Custom, std::move(predicate),
                                        disposable);
}
void DefaultAdOpportunityManager::UnregisterCustomTargetingPredicate(const std::string& id) {
  _evaluator.UnregisterTargetingPredicate(TargetingPredicateSource::Custom, id);
}

// The predicates run before Add opens or changes the opportunity, so a predicate that asks this
// manager sees the earlier state. Even with no game predicate an opportunity is opened and marked
// as targeted.
void DefaultAdOpportunityManager::EvaluateGameTargetingPredicates(AdType adType) {
  Add(adType, _evaluator.EvaluateTargetingPredicates(TargetingPredicateSource::Game, adType));
}
void DefaultAdOpportunityManager::EvaluateCustomTargetingPredicates(AdType adType) {
  Add(adType, _evaluator.EvaluateTargetingPredicates(TargetingPredicateSource::Custom, adType));
}
void DefaultAdOpportunityManager::SetConfigTargetingPredicateResult(AdType adType, bool ok) {
  Add(adType, {{AdOpportunityTargetSource::Config, ok}});
}
void DefaultAdOpportunityManager::SetAdNetworkTargetingPredicateResult(AdType adType, bool ok) {
  Add(adType, {{AdOpportunityTargetSource::AdNetwork, ok}});
}

// Opens an opportunity if there is none, so an answer can be tracked without any targeting result.
// WatchAd raises the Took event; PlayOn and Exit both raise Skipped.
void DefaultAdOpportunityManager::TrackOpportunityResult(
    AdType adType, AdOpportunityActionResult result,
    std::optional<std::vector<AdOpportunityActionResult>> options,
    std::optional<std::string> popupName) {
  Open(adType)->SetOpportunityResult(result, std::move(options), std::move(popupName));
  const bool took = result == AdOpportunityActionResult::WatchAd;
  // This must precede the removal below, because Notify finds the opportunity through the map and
  // returns silently when it is gone.
  Notify(adType, took ? AdOpportunityTrackingType::Took : AdOpportunityTrackingType::Skipped);
  // A refused offer is reported and over; left open, it would swallow the answer to the next one.
  if (!took) FinalizeAdOpportunity(adType, false);
}

// Becomes false again after a refusal, since the refused opportunity has been removed by then.
bool DefaultAdOpportunityManager::TrackedOpportunityResult(AdType adType) const {
  const auto opportunity = GetAdOpportunity(adType);
  return opportunity && opportunity->TrackedOpportunity();
}

// Raises one event and leaves the map untouched. The local pointer keeps the opportunity alive
// even if a handler finalizes it.
void DefaultAdOpportunityManager::Notify(AdType adType, AdOpportunityTrackingType type) {
  const auto opportunity = GetAdOpportunity(adType);
  if (!opportunity) return;
  switch (type) {
    case AdOpportunityTrackingType::Took:
      if (AdOpportunityTook) {
        AdOpportunityTook(std::make_shared<AdOpportunityTrackingEventArgs>(
            opportunity, AdEventType::OnOpportunityTook));
      }
      return;
    case AdOpportunityTrackingType::Skipped:
      if (AdOpportunitySkipped) {
        AdOpportunitySkipped(std::make_shared<AdOpportunityTrackingEventArgs>(
            opportunity, AdEventType::OnOpportunitySkipped));
      }
      return;
    case AdOpportunityTrackingType::Untracked:
      if (AdOpportunityUntracked) {
        AdOpportunityUntracked(std::make_shared<AdOpportunityTrackingEventArgs>(
            opportunity, AdEventType::OnOpportunityUntracked));
      }
      return;
  }
}

void DefaultAdOpportunityManager::FinalizeAdOpportunity(AdType adType, bool sendEvent) {
  const auto found = _opportunities.find(NameOf(adType));
  if (found == _opportunities.end()) return;
  // The pointer is copied out first, because erase invalidates the iterator and the event still
  // needs the opportunity.
  const OpportunityPtr opportunity = found->second;
  _opportunities.erase(found);
  // Handlers run after the removal, so one that asks for this ad type finds nothing open and may
  // start a new opportunity. With sendEvent false the opportunity disappears without this event.
  if (sendEvent && AdOpportunityFinalized) {
    AdOpportunityFinalized(std::make_shared<AdOpportunityTrackingEventArgs>(
        opportunity, AdEventType::OnTargetingPredicateFailed));
  }
}

}  // namespace sdk::ads
