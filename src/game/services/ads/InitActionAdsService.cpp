#include "game/services/ads/InitActionAdsService.h"
#include "engine/reflect/Describe.h"
#include "game/backend/sdk/QVAdQualitySdk.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"

namespace quillmoor {

ENGINE_DESCRIBE(InitActionAdsService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionAdsService");
}

Routine InitActionAdsService::Perform() {
  Log::Info("Debug: Initialize InitAdsService: new AdsService()");
  CreateAdsService();
  Log::Info("Debug: This executes previous to AdQuality Initialization");
  // The ad-quality SDK is for players of 16 or more; one who has not entered an age yet waits
  // for the next start.
  const auto card = Service::Get<MemoryCard>();
  if (card && card->user && card->user->IsMinimumCCPAAge()) {
    Log::Info("Debug: Initialize AdQuality");
    QVAdQualitySdk::Initialize(QVAdQualitySdk::AppKey());
  }
  OnComplete();
  co_return;
}

void InitActionAdsService::CreateAdsService() { NotBuiltYet("ads"); }

}  // namespace quillmoor
