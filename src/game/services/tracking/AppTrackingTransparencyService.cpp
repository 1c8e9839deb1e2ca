#include "game/services/tracking/AppTrackingTransparencyService.h"

#include "engine/assets/Assets.h"
#include "game/config/records/ConfigRecords.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "sdk/common/executor/ToAsync.h"

namespace quillmoor {

Task<> AppTrackingTransparencyService::Init(Shared<MemoryCard> memoryCard) {
  _memoryCard = memoryCard;
  sdk::identity::EngineAppleAdNetworkService::Init(true);
  _attribution = sdk::identity::EngineAppleAdNetworkService::Service();
  _globalAdsConfig = co_await Assets::Load<GlobalAdsConfig>(GlobalAdsConfig::kAddress);
  if (!_globalAdsConfig) throw std::runtime_error("The global ads configuration did not load");
  // The phone that has the question asks it once, of a player old enough for it.
  if (currentAppTrackingStatus() != TrackingStatus::NotDetermined ||
      !_globalAdsConfig->enableAppTrackingTransparencyPopup || !_memoryCard ||
      !_memoryCard->user->IsMinimumCOPPAAge()) {
    co_return;
  }
  const TrackingStatus answer = co_await sdk::ToAsync(_attribution->ShowTrackingConsentDialog());
  SetAppTrackingEnabled(answer == TrackingStatus::Authorized);
}

AppTrackingTransparencyService::TrackingStatus
AppTrackingTransparencyService::currentAppTrackingStatus() const {
  return _attribution ? _attribution->TrackingStatus() : TrackingStatus::NotDetermined;
}

void AppTrackingTransparencyService::DetermineAppTrackingStatus() {
  OnAppTrackingEnabled(_memoryCard && _memoryCard->user->IsMinimumCOPPAAge());
}

void AppTrackingTransparencyService::SetAppTrackingEnabled(bool trackingEnabled) {
  OnAppTrackingEnabled(trackingEnabled);
}

}  // namespace quillmoor
