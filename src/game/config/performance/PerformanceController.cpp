/*
 * Copies the switches from an optional data asset into static fields, so they hold program-wide
 * and do not depend on this component staying alive; without data they keep the values they had.
 */
#include "game/config/performance/PerformanceController.h"

#include "engine/reflect/Describe.h"
#include "game/config/records/ConfigRecords.h"

namespace quillmoor {

ENGINE_DESCRIBE(PerformanceController) { ENGINE_FIELDS(_data); }

void PerformanceController::InitComponent() {
  if (!_data) return;
  singletonFindObjectsOptimized = _data->singletonFindObjectsOptimized;
  portalGetComponentOptimized = _data->portalGetComponentOptimized;
  isBlockedCheckOptimized = _data->isBlockedCheckOptimized;
  storefrontCanvasesOptimized = _data->storefrontCanvasesOptimized;
  localizationOptimized = _data->localizationOptimized;
  diagonalFallOptimized = _data->diagonalFallOptimized;
}

}  // namespace quillmoor
