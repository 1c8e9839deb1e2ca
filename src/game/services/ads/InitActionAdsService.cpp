#include "game/services/ads/InitActionAdsService.h"
#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(InitActionAdsService) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionAdsService");
}

Routine InitActionAdsService::Perform() {
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

void InitActionAdsService::CreateAdsService() { NotBuiltYet("ads"); }

}  // namespace quillmoor
