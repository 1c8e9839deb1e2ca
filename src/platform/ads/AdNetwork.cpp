#include "platform/ads/AdNetwork.h"

#include <fmt/format.h>

#include "platform/PluginSlot.h"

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

std::string AdNetworkPlacement::ToString() const {
  return fmt::format("{} ({} {})", name, rewardAmount, rewardName);
}

using detail::PluginSlot;

std::shared_ptr<AdNetwork> AdNetwork::Instance() { return PluginSlot<AdNetwork>::Instance(); }
bool AdNetwork::Register(Factory factory) {
  return PluginSlot<AdNetwork>::Register(std::move(factory));
}
void AdNetwork::Reset() { PluginSlot<AdNetwork>::Reset(); }

std::shared_ptr<AdQualityPlugin> AdQualityPlugin::Instance() {
  return PluginSlot<AdQualityPlugin>::Instance();
}
bool AdQualityPlugin::Register(Factory factory) {
  return PluginSlot<AdQualityPlugin>::Register(std::move(factory));
}
void AdQualityPlugin::Reset() { PluginSlot<AdQualityPlugin>::Reset(); }

}  // namespace platform
