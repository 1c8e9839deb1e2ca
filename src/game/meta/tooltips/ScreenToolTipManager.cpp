/*
 * Creates prize chest tooltips and keeps the set of open ones. The canvas is cut into six screen
 * regions, and the region a chest overlaps decides the boundary handed to its new tooltip. While
 * at least one tooltip is registered, the input manager reports taps on empty screen; its earlier
 * setting is remembered at the first registration and put back after the last one leaves.
 */
#include "game/meta/tooltips/ScreenToolTipManager.h"

#include "engine/core/LastingMemory.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/meta/tooltips/PrizeChestScreenToolTip.h"
#include "game/services/analytics/ZuraService.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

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

namespace {

// Strict comparisons: rectangles that merely share an edge do not overlap, so a chest ending
// exactly at a region's border is not counted in that region.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && a.x + a.width > b.x && a.y < b.y + b.height && a.y + a.height > b.y;
}

// Must stay in the order in which ComputeRegions fills _regions, since both are read with the same
// index. The enum's values cannot serve as that index, because they skip 3.
constexpr ScreenToolTipBoundary kRegionBoundaries[] = {
    ScreenToolTipBoundary::TopFarLeft,   ScreenToolTipBoundary::TopMiddle,
    ScreenToolTipBoundary::TopFarRight,  ScreenToolTipBoundary::BottomFarLeft,
    ScreenToolTipBoundary::BottomMiddle, ScreenToolTipBoundary::BottomFarRight};

}  // namespace

void ScreenToolTipManager::ComputeRegions() {
  // Returning early leaves the regions at zero width, which SetUpScreenToolTipBoundary takes as
  // the sign to compute them again later.
  if (!WindowManager::IsInstanceValid()) return;
  const auto windows = WindowManager::Instance();
  if (!windows->canvas || !_screenToolTipManagerData) return;
  ComputeRegions(windows->canvas->transform.As<RectTransform>()->ScreenRect());
}

void ScreenToolTipManager::ComputeRegions(const Rect& canvas) {
  if (!_screenToolTipManagerData) return;
  const float w = canvas.width, h = canvas.height;
  const float tw = w / _screenToolTipManagerData->_leftAndRightToolTipBoundaries;
  const float th = h / _screenToolTipManagerData->_topAndBottomToolTipBoundaries;
  const float x = canvas.x, y = canvas.y;
  // The y axis points up, so the top row starts at y + h - th. For an 1800 by 1200 canvas at the
  // origin with the default divisors 9 and 4, tw is 200 and th is 300: the top middle is 1400 wide
  // and 300 high from (200, 900), and the bottom row is 900 high.
  _regions = {Rect{x, y + h - th, tw, th},          Rect{x + tw, y + h - th, w - 2 * tw, th},
              Rect{x + w - tw, y + h - th, tw, th}, Rect{x, y, tw, h - th},
              Rect{x + tw, y, w - 2 * tw, h - th},  Rect{x + w - tw, y, tw, h - th}};
}

ScreenToolTipBoundary ScreenToolTipManager::SetUpScreenToolTipBoundary(
    Ref<RectTransform> element) const {
  if (!element) return ScreenToolTipBoundary::TopMiddle;
  // The windows' canvas may not have existed when the manager was made.
  if (_regions[4].width == 0) const_cast<ScreenToolTipManager*>(this)->ComputeRegions();
  // Canvases each lie in a world of their own, so the chest is compared on the screen.
  const Rect chest = element->ScreenRect();
  // The first overlap wins, so a chest across a border goes to the earlier region. On that 1800 by
  // 1200 canvas, a chest from x 150 to 250 in the top row touches the first two regions and gets
  // TopFarLeft. One outside all six falls through to TopMiddle.
  for (int i = 0; i < 6; ++i)
    if (Overlaps(chest, _regions[i])) return kRegionBoundaries[i];
  return ScreenToolTipBoundary::TopMiddle;
}

Ref<PrizeChestScreenToolTip> ScreenToolTipManager::CreateNewScreenToolTip(
    Ref<RectTransform> imageRectTransformToUseScreenToolTip,
    Shared<MultiPrizeRewardData> multiPrizeRewardData, Vec3 positionOffset, bool squareToolTip,
    bool reCenterToolTipPos, bool automaticallyShowScreenToolTip, bool isRoomProgressionBarToolTip,
    bool isLastPrizeInRow, bool alwaysOnTop, bool claimedReward, bool showChestImage,
    ScreenToolTipBoundary overrideBoundary) {
  const auto& data = _screenToolTipManagerData;
  if (!data || !data->_canScreensShowScreenToolTips || !multiPrizeRewardData) return nullptr;
  if (!data->_prizeChestScreenToolTipPrefab || !imageRectTransformToUseScreenToolTip)
    return nullptr;
  const ScreenToolTipBoundary boundary =
      overrideBoundary == ScreenToolTipBoundary::None
          ? SetUpScreenToolTipBoundary(imageRectTransformToUseScreenToolTip)
          : overrideBoundary;
  // Parented to the chest's element, so the tooltip moves with it and its local position is
  // relative to it.
  const auto toolTip = Instantiate(data->_prizeChestScreenToolTipPrefab,
                                   Ref<Transform>(imageRectTransformToUseScreenToolTip));
  if (!toolTip) return nullptr;
  // The offset is added to the prefab's own local position rather than replacing it.
  toolTip->transform->SetLocalPosition(toolTip->transform->LocalPosition() + positionOffset);
  toolTip->InitializePrizeChestScreenToolTip(
      SharedFrom(this), _zuraService, imageRectTransformToUseScreenToolTip, boundary,
      multiPrizeRewardData, squareToolTip, reCenterToolTipPos, isRoomProgressionBarToolTip,
      isLastPrizeInRow, alwaysOnTop, claimedReward, showChestImage);
  if (data->_automaticallyShowScreenToolTips && automaticallyShowScreenToolTip)
    toolTip->AutomaticallyShowPrizeChestScreenToolTip();
  return toolTip;
}

void ScreenToolTipManager::RegisterScreenToolTip(Ref<ScreenToolTip> toolTip) {
  // Read before the insert, because afterwards the set is not empty and the first tooltip could
  // not be told from later ones.
  const bool first = _activeScreenToolTips.empty();
  {
    const engine::LastingMemory lasting;  // The set is the service's, kept for the run.
    if (!_activeScreenToolTips.insert(toolTip).second || !first) return;
  }
  // Taps on empty screen must reach the open tooltips.
  if (const auto input = BraskInputManager::Instance()) {
    // Cached for the first tooltip alone. If a second one cached it too, it would store the true
    // set here, and the original false would be lost.
    _notifyNullTapCache = input->NotifyNullTap;
    input->NotifyNullTap = true;
  }
}

void ScreenToolTipManager::UnregisterScreenToolTip(Ref<ScreenToolTip> toolTip) {
  // Removing a tooltip that was not registered changes nothing. With A and B open, removing A
  // leaves the flag on, and removing B restores the cached value.
  if (!_activeScreenToolTips.erase(toolTip) || !_activeScreenToolTips.empty()) return;
  if (BraskInputManager::IsInstanceValid())
    BraskInputManager::Instance()->NotifyNullTap = _notifyNullTapCache;
}

}  // namespace quillmoor
