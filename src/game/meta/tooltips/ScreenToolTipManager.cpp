#include "game/meta/tooltips/ScreenToolTipManager.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/meta/tooltips/ScreenToolTip.h"
#include "game/services/analytics/ZuraService.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScreenToolTipManagerData) {
  ENGINE_FIELDS(_canScreensShowScreenToolTips, _automaticallyShowScreenToolTips,
                _prizeChestScreenToolTipPrefab, _leftAndRightToolTipBoundaries,
                _topAndBottomToolTipBoundaries);
}

ScreenToolTipManager::ScreenToolTipManager(Shared<ScreenToolTipManagerData> data,
                                           Shared<ZuraService> zuraService)
    : _zuraService(std::move(zuraService)), _screenToolTipManagerData(std::move(data)) {
  ComputeRegions();
}

void ScreenToolTipManager::ComputeRegions() { NotBuiltYet("rooms"); }

Ref<PrizeChestScreenToolTip> ScreenToolTipManager::CreateNewScreenToolTip(
    Ref<RectTransform>, Shared<MultiPrizeRewardData>, Vec3, bool, bool, bool, bool, bool, bool,
    bool, bool, ScreenToolTipBoundary) {
  NotBuiltYet("rooms");
  return nullptr;
}

ScreenToolTipBoundary ScreenToolTipManager::SetUpScreenToolTipBoundary(Ref<RectTransform>) const {
  NotBuiltYet("rooms");
  return ScreenToolTipBoundary::TopMiddle;
}

void ScreenToolTipManager::RegisterScreenToolTip(Ref<ScreenToolTip> toolTip) {
  _activeScreenToolTips.insert(toolTip);
}

void ScreenToolTipManager::UnregisterScreenToolTip(Ref<ScreenToolTip> toolTip) {
  _activeScreenToolTips.erase(toolTip);
}

}  // namespace quillmoor
