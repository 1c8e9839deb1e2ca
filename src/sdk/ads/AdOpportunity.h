/*
 * Models the decision to offer an ad, from targeting tests to the player's answer. Predicates are
 * held by the evaluator, whose verdicts the manager writes into the open opportunity of an ad type
 * together with those of the config and the ad network. The opportunity is shared by pointer with
 * the events that announce it. It lives in the manager until it is finalized, and the next result
 * for that type then starts a fresh one.
 */
#pragma once

#include <functional>
#include "sdk/ads/AdContract.h"

namespace sdk::ads {

// Targeting ---------------------------------------------------------------------------------

enum class TargetingPredicateSource { Game = 0, Custom = 1 };
// Wider than TargetingPredicateSource and numbered differently: Custom is 3 here but 1 there.
// Converting between the two therefore takes a mapping by name, not a cast.
enum class AdOpportunityTargetSource { Game = 0, Config = 1, AdNetwork = 2, Custom = 3 };
enum class AdOpportunityTargetResult { Targeted = 0, NotTargeted = 1 };
// Only WatchAd counts as taking the offer; the manager treats the other two alike, as a refusal.
enum class AdOpportunityActionResult { WatchAd = 0, PlayOn = 1, Exit = 2 };
enum class AdOpportunityTrackingType { Took = 0, Skipped = 1, Untracked = 2 };

struct TargetingPredicateArgs {
  // The member has the same name as its type, so the type has to be written with ads:: inside such
  // a struct.
  ads::AdType AdType = ads::AdType::None;
  // Stays empty when the evaluator calls a predicate, as it fills in the ad type alone.
  std::optional<std::map<std::string, Json>> Data;
};

/// A named yes-or-no test of whether the player is targeted.
class IAdOpportunityTargetingPredicate {
 public:
  virtual ~IAdOpportunityTargetingPredicate() = default;
  // Read once, at registration, and stored beside the predicate. A value that changed later would
  // not be noticed when unregistering.
  virtual std::string GetId() const = 0;
  // Called once per evaluation of the table that holds the predicate. It may change the
  // predicate's own state and may register or unregister others.
  virtual bool Evaluate(const TargetingPredicateArgs& args) = 0;
};

using PredicatePtr = std::shared_ptr<IAdOpportunityTargetingPredicate>;
using Predicates = std::vector<PredicatePtr>;

// Fixes the id at construction, which leaves only Evaluate for a subclass to write.
class AbstractTargetingPredicate : public IAdOpportunityTargetingPredicate {
 public:
  explicit AbstractTargetingPredicate(std::string id) : _id(std::move(id)) {}
  std::string GetId() const override { return _id; }

 private:
  std::string _id;
};

// Gives the same answer each time, whatever the ad type.
class BoolTargetingPredicate final : public AbstractTargetingPredicate {
 public:
  BoolTargetingPredicate(std::string id, bool result)
      : AbstractTargetingPredicate(std::move(id)), _result(result) {}
  bool Evaluate(const TargetingPredicateArgs&) override { return _result; }

 private:
  bool _result;
};

// Asks the function anew at each evaluation, so the answer can change while the predicate stays
// registered. The function must not be empty, or the call throws std::bad_function_call.
class BoolFuncTargetingPredicate : public AbstractTargetingPredicate {
 public:
  BoolFuncTargetingPredicate(std::string id, std::function<bool()> function)
      : AbstractTargetingPredicate(std::move(id)), _function(std::move(function)) {}
  bool Evaluate(const TargetingPredicateArgs&) override { return _function(); }

 private:
  std::function<bool()> _function;
};

/// The SDK's own test: false for a player who was under age when the ad service was built.
class UserEligibilityTargetingPredicate final : public BoolFuncTargetingPredicate {
 public:
  // The id is fixed, so registering a second instance with the same source replaces the first.
  explicit UserEligibilityTargetingPredicate(std::function<bool()> function)
      : BoolFuncTargetingPredicate("userEligibilityTest", std::move(function)) {}
};

struct TargetingPredicateResult {
  TargetingPredicateResult(AdOpportunityTargetSource source, std::string id, bool passed)
      : TargetSource(source), Id(std::move(id)), Passed(passed) {}
  /// The id is the source's name in lower case.
  TargetingPredicateResult(AdOpportunityTargetSource source, bool passed);

  // Together with Id this identifies a row in the target step, so equal ids from different sources
  // stay apart.
  AdOpportunityTargetSource TargetSource;
  std::string Id;
  bool Passed;
};

/// The registered predicates, in two tables by id, each in registration order.
class DefaultAdOpportunityTargetingEvaluator {
 public:
  void RegisterTargetingPredicate(TargetingPredicateSource source, PredicatePtr predicate,
                                  bool disposable);
  void UnregisterTargetingPredicate(TargetingPredicateSource source, const std::string& id);
  // Covers both sources, unlike the other methods, which work on one table at a time.
  void UnregisterDisposablePredicates();
  std::vector<TargetingPredicateResult> EvaluateTargetingPredicates(TargetingPredicateSource source,
                                                                    AdType adType);

 private:
  // Holds its own copy of the id, so removal compares strings without calling the predicate.
  struct Entry {
    std::string id;
    PredicatePtr predicate;
    bool disposable = false;
  };
  std::vector<Entry>& Table(TargetingPredicateSource source);

  std::vector<Entry> _game;
  std::vector<Entry> _custom;
};

// Opportunities -----------------------------------------------------------------------------

struct AdProcessTargetSource {
  AdOpportunityTargetSource TargetSource = AdOpportunityTargetSource::Game;
  bool SourceResult = false;
  std::string PredicateId;
  void DescribeJson(JsonTable& table) {
    table.Member("targetSource", TargetSource)
        .Member("sourceResult", SourceResult)
        .Member("predicateId", PredicateId);
  }
};

struct TargetStep {
  // Starts as Targeted and is turned to NotTargeted by the first failed batch. No later batch
  // turns it back, so it sums up all of them.
  AdOpportunityTargetResult AdTargetResult = AdOpportunityTargetResult::Targeted;
  // One row per source and id, in the order in which they were first reported.
  std::vector<AdProcessTargetSource> AdTargetSourceResults;
  int64_t TargetEpochMs = 0;
  void DescribeJson(JsonTable& table) {
    table.Member("adTargetResult", AdTargetResult)
        .Member("adTargetSourceResults", AdTargetSourceResults)
        .Member("TargetEpochMs", TargetEpochMs);
  }
};

// Exists only once the player has answered; its mere presence is what TrackedOpportunity tests.
struct AdOpportunityStep {
  AdOpportunityActionResult UserActionResult = AdOpportunityActionResult::WatchAd;
  int64_t UserActionEpochMs = 0;
  // What the player could choose from, or just the chosen action if the caller gave no list.
  std::vector<AdOpportunityActionResult> UserActionsAvailable;
  // Receives the popupName argument of SetOpportunityResult and stays empty without one.
  std::optional<std::string> AppPopupEventUUID;
  void DescribeJson(JsonTable& table) {
    table.Member("userActionResult", UserActionResult)
        .Member("userActionEpochMs", UserActionEpochMs)
        .Member("userActionsAvailable", UserActionsAvailable)
        .Member("appPopupEventUUID", AppPopupEventUUID);
  }
};

/// One chance to show an ad of one type: who decided whether the player is targeted, and what the
/// player chose.
class AdOpportunity {
 public:
  AdOpportunity() = default;
  explicit AdOpportunity(ads::AdType adType) : AdType(adType) {}

  // Can be called several times for one opportunity. Rows accumulate in the target step, while
  // IsTargeted is overwritten each time, so the order of the calls matters.
  void SetTargetingPredicatesResult(const std::vector<TargetingPredicateResult>& results);
  void SetAdNetworkPredicateResult(const std::string& id, bool passed);
  void SetAutoReloaded();
  void SetOpportunityResult(AdOpportunityActionResult result,
                            std::optional<std::vector<AdOpportunityActionResult>> options,
                            std::optional<std::string> popupName);
  bool TrackedOpportunity() const { return OpportunityStep != nullptr; }
  void DescribeJson(JsonTable& table);

  ads::AdType AdType = ads::AdType::None;
  // True before any result has arrived, and also after an empty batch.
  bool IsTargeted = true;  ///< Whether the latest batch of results all passed.
  // Null until the first batch of results; an opportunity opened by the player's answer has none.
  std::shared_ptr<ads::TargetStep> TargetStep;
  std::shared_ptr<AdOpportunityStep> OpportunityStep;
  std::optional<std::string> PlacementId;
};

using OpportunityPtr = std::shared_ptr<AdOpportunity>;

/// An opportunity event; its placement id is always empty.
class AdOpportunityTrackingEventArgs : public AdAnalyticsEventArgs {
 public:
  // The base fields are read through the member, because the parameter has already been moved
  // from. The opportunity must not be null. Type and placement are copied now and do not follow
  // later changes.
  AdOpportunityTrackingEventArgs(OpportunityPtr opportunity, AdEventType type)
      : AdOpportunity(std::move(opportunity)) {
    AdType = AdOpportunity->AdType;
    PlacementId = AdOpportunity->PlacementId;
    EventType = type;
  }
  Json ToJsonTree() const override;
  // The pointer is const but the opportunity is shared, so a handler that keeps the event sees
  // what is recorded afterwards.
  const OpportunityPtr AdOpportunity;
};

/// Keeps at most one open opportunity per ad type.
class DefaultAdOpportunityManager {
 public:
  DefaultAdOpportunityManager() = default;

  OpportunityPtr GetAdOpportunity(AdType adType) const;
  // Reflects the latest batch for this type, and is false when no opportunity is open.
  bool IsTargeted(AdType adType) const;
  void RegisterGameTargetingPredicate(PredicatePtr predicate, bool disposable);
  void UnregisterGameTargetingPredicate(const std::string& id);
  void RegisterCustomTargetingPredicate(PredicatePtr predicate, bool disposable);
  void UnregisterCustomTargetingPredicate(const std::string& id);
  void UnregisterDisposablePredicates() { _evaluator.UnregisterDisposablePredicates(); }
  void EvaluateGameTargetingPredicates(AdType adType);
  void EvaluateCustomTargetingPredicates(AdType adType);
  void SetConfigTargetingPredicateResult(AdType adType, bool succeeded);
  void SetAdNetworkTargetingPredicateResult(AdType adType, bool succeeded);
  void TrackOpportunityResult(AdType adType, AdOpportunityActionResult result,
                              std::optional<std::vector<AdOpportunityActionResult>> options,
                              std::optional<std::string> popupName);
  bool TrackedOpportunityResult(AdType adType) const;
  // Leaves the opportunity open, and raises nothing if there is none of this type.
  void NotifyAdOpportunityUntracked(AdType adType) {
    Notify(adType, AdOpportunityTrackingType::Untracked);
  }
  // Does nothing if no opportunity of this type is open, so a repeated call has no effect. With
  // sendEvent true it raises AdOpportunityFinalized.
  void FinalizeAdOpportunity(AdType adType, bool sendEvent);

  engine::Event<AdEventPtr> AdOpportunityFinalized;
  engine::Event<AdEventPtr> AdOpportunityTook;
  engine::Event<AdEventPtr> AdOpportunitySkipped;
  engine::Event<AdEventPtr> AdOpportunityUntracked;

 private:
  // Finds or creates. The methods that record a result go through it, whereas the queries use
  // GetAdOpportunity and create nothing.
  OpportunityPtr Open(AdType adType);
  void Add(AdType adType, const std::vector<TargetingPredicateResult>& results);
  void Notify(AdType adType, AdOpportunityTrackingType type);

  DefaultAdOpportunityTargetingEvaluator _evaluator;
  std::map<std::string, OpportunityPtr> _opportunities;  ///< By the ad type's name.
};

}  // namespace sdk::ads
