/*
 * Compares, hashes and serializes placement metadata by the same four fields; a new field belongs
 * in all three.
 */
#include "sdk/ads/AdConfig.h"

#include <cmath>

namespace sdk::ads {

bool PlacementMetadata::operator==(const PlacementMetadata& other) const {
  // NaN never equals itself, so without the second test metadata with a NaN price would differ
  // from its own copy.
  const bool samePrice =
      FloorPrice == other.FloorPrice || (std::isnan(FloorPrice) && std::isnan(other.FloorPrice));
  return AdType == other.AdType && Name == other.Name &&
         SkipAfterSeconds == other.SkipAfterSeconds && samePrice;
}

int32_t PlacementMetadata::Hash() const {
  // Unsigned arithmetic wraps on overflow, where signed would be undefined. Interstitial (2)
  // without a name gives 2 * 397 ^ 0 = 794.
  const auto mix = [](uint32_t hash, uint32_t value) { return hash * 397u ^ value; };
  uint32_t hash = static_cast<uint32_t>(AdType);
  hash = mix(hash, Name ? static_cast<uint32_t>(std::hash<std::string>()(*Name)) : 0u);
  hash = mix(hash, static_cast<uint32_t>(SkipAfterSeconds));
  hash = mix(hash, static_cast<uint32_t>(std::hash<float>()(FloorPrice)));
  return static_cast<int32_t>(hash);
}

void PlacementMetadata::DescribeJson(JsonTable& table) {
  table.Member("ad_type", AdType)
      .Member("name", Name)
      .Member("skip_after_seconds", SkipAfterSeconds)
      .Member("floor_price", FloorPrice);
}

}  // namespace sdk::ads
