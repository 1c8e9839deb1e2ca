/*
 * Turns the ad network's records into text, one line each. An ad without a revenue prints "null",
 * which keeps it apart from one that earned 0.
 */
#include "platform/ads/AdNetwork.h"

#include <fmt/format.h>

namespace platform {
namespace {

std::string Revenue(const std::optional<double>& revenue) {
  return revenue ? fmt::format("{}", *revenue) : std::string("null");
}

}  // namespace

std::string AdInfo::ToString() const {
  return fmt::format(
      "auctionId: {}, adUnit: {}, adNetwork: {}, instanceId: {}, country: {}, "
      "revenue: {}",
      auctionId, adUnit, adNetwork, instanceId, country, Revenue(revenue));
}

std::string AdError::ToString() const { return fmt::format("{}: {}", code, description); }

// Five coins from "shop" read as "shop (5 coins)".
std::string AdNetworkPlacement::ToString() const {
  return fmt::format("{} ({} {})", name, rewardAmount, rewardName);
}

}  // namespace platform
