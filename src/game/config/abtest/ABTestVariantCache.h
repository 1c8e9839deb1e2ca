#pragma once

#include <memory>
#include <optional>

#include "game/Game.h"
#include "game/save/record/LiveSlots.h"

namespace quillmoor {

/// The player's A/B variants in the save, and those fetched in this run that wait to replace them.
class ABTestVariantCache {
 public:
  using Variants = std::vector<PlayerABTestVariant>;

  static constexpr char DataKey[] = "abTestVariantCache";
  static constexpr char TestDataListKey[] = "playerABTestVariants";
  static constexpr char FinishedDataListKey[] = "finishedABTestVariants";

  /// `jsonDict` is the whole stored record, or null for a new save.
  ABTestVariantCache(Shared<ABTestVariantCacheSlot> slot, const Json& jsonDict);

  Variants& playerABTestVariants() { return _slot->playerABTestVariants; }
  Variants& finishedABTestVariants() { return _slot->finishedABTestVariants; }

  /// The first variant staged for a test wins.
  void StageVariants(const Variants& variants);
  /// Makes the staged variants the player's. Forced variants stay.
  void ApplyStagedVariantsToCache();
  /// Forces a variant; without one, the test has no variant until the next application.
  void OverridePlayerABtestVariant(const std::string& testId,
                                   const std::optional<std::string>& variantId);

  /// Raised for each cached variant whose test is no longer assigned.
  Event<PlayerABTestVariant> OnABTestVariantFinished;

 private:
  Shared<ABTestVariantCacheSlot> _slot;
  Variants stagedVariants;
};

}  // namespace quillmoor
