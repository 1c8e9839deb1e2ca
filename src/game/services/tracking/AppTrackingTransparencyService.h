#pragma once

#include "game/Game.h"
#include "sdk/identity/AppleAdNetworkService.h"

namespace quillmoor {

class GlobalAdsConfig;

/// The game's hold on the platform's ad-tracking permission. It starts the attribution service,
/// which on this platform has no permission dialog and answers "unsupported"; the steps that
/// depend on it (attribution, ads) run after it.
class AppTrackingTransparencyService : public Object {
 public:
  using TrackingStatus = sdk::identity::TrackingStatus;

  Event<bool> OnAppTrackingEnabled;

  /// Starts the attribution service and loads the global ads limits.
  Task<> Init(Shared<MemoryCard> memoryCard);

  /// `NotDetermined` until the attribution service has started.
  TrackingStatus currentAppTrackingStatus() const;
  /// Tracking is enabled for a player older than 12.
  void DetermineAppTrackingStatus();
  void SetAppTrackingEnabled(bool trackingEnabled);

 private:
  Shared<MemoryCard> _memoryCard;
  std::shared_ptr<sdk::identity::IAppleAdNetworkService> _attribution;
  Shared<GlobalAdsConfig> _globalAdsConfig;
};

}  // namespace quillmoor
