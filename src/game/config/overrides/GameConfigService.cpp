#include "game/config/overrides/GameConfigService.h"

#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestService.h"

namespace quillmoor {

void GameConfigService::ApplyOverrides(Ref<Object> config, bool withTestableObjects) {
  if (!_abTestService) return;
  _abTestService->PerformOverrides(config);
  if (!withTestableObjects) return;
  // One level only: what the children own is theirs to hand over.
  if (const auto testable = config.As<IABTestable>()) {
    for (const auto& child : testable->GetTestableObjects())
      _abTestService->PerformOverrides(child);
  }
}

}  // namespace quillmoor
