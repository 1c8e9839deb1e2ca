/*
 * Keeps the player's variants in the save's slot and merges fetched ones into them. Fetched
 * variants are staged first and leave the saved list alone until they are applied, when a forced
 * variant takes precedence over the one assigned to its test. Entries are matched by test id, and
 * the first match counts.
 */
#include "game/config/abtest/ABTestVariantCache.h"

#include <algorithm>

namespace quillmoor {

namespace {

using Variants = ABTestVariantCache::Variants;

Variants ReadVariants(const Json& stored) {
  Variants variants;
  // A list that is absent or of another kind reads as empty.
  if (!stored.IsArray()) return variants;
  for (const Json& entry : stored.Items()) {
    if (!entry.IsObject()) continue;
    variants.push_back({entry["id"].StringOr(), entry["parentAbTestId"].StringOr(),
                        entry["isForcedOverride"].BoolOr()});
  }
  return variants;
}

Variants::const_iterator FindTest(const Variants& variants, const std::string& testId) {
  return std::ranges::find(variants, testId, &PlayerABTestVariant::parentAbTestId);
}

}  // namespace

ABTestVariantCache::ABTestVariantCache(Shared<ABTestVariantCacheSlot> slot, const Json& jsonDict)
    : _slot(std::move(slot)) {
  playerABTestVariants() = ReadVariants(jsonDict[DataKey][TestDataListKey]);
  finishedABTestVariants() = ReadVariants(jsonDict[DataKey][FinishedDataListKey]);
}

void ABTestVariantCache::StageVariants(const Variants& variants) {
  for (const PlayerABTestVariant& variant : variants) {
    if (FindTest(stagedVariants, variant.parentAbTestId) == stagedVariants.end())
      stagedVariants.push_back(variant);
  }
}

void ABTestVariantCache::ApplyStagedVariantsToCache() {
  // A copy, because handlers of the event run during the loop and the old entries are searched
  // again below.
  const Variants cached = playerABTestVariants();
  Variants applied;
  for (const PlayerABTestVariant& variant : cached) {
    if (FindTest(stagedVariants, variant.parentAbTestId) != stagedVariants.end()) continue;
    if (variant.isForcedOverride) applied.push_back(variant);
    OnABTestVariantFinished(variant);
  }
  for (const PlayerABTestVariant& staged : stagedVariants) {
    const auto old = FindTest(cached, staged.parentAbTestId);
    // With A forced to x and B at y in the cache, and A at p and B at q staged, the result is A at
    // x and B at q.
    applied.push_back(old != cached.end() && old->isForcedOverride ? *old : staged);
  }
  playerABTestVariants() = std::move(applied);
}

void ABTestVariantCache::OverridePlayerABtestVariant(const std::string& testId,
                                                     const std::optional<std::string>& variantId) {
  Variants& variants = playerABTestVariants();
  if (const auto old = FindTest(variants, testId); old != variants.end()) variants.erase(old);
  // The forced flag is what carries the choice through later applications.
  if (variantId) variants.push_back({*variantId, testId, true});
}

}  // namespace quillmoor
