#pragma once

#include "engine/containers/OrderedSet.h"
#include "game/Game.h"

namespace quillmoor {

class MultiPrizeRewardData;
class PrizeChestScreenToolTip;
class ScreenToolTip;

/// The region of the screen a chest is in, which decides where its bubble opens.
enum class ScreenToolTipBoundary {
  TopFarLeft = 0,
  TopMiddle = 1,
  TopFarRight = 2,
  BottomFarLeft = 4,
  BottomMiddle = 5,
  BottomFarRight = 6,
  None = 7,
};

/// The settings of the prize tooltips.
class ScreenToolTipManagerData : public Asset {
  ENGINE_TYPE(ScreenToolTipManagerData, Asset)

 public:
  bool _canScreensShowScreenToolTips = true;
  bool _automaticallyShowScreenToolTips = false;
  Ref<PrizeChestScreenToolTip> _prizeChestScreenToolTipPrefab;
  float _leftAndRightToolTipBoundaries = 9;  ///< The canvas width over this is a side's width.
  float _topAndBottomToolTipBoundaries = 4;  ///< The canvas height over this is the top's height.
};

/// Makes the tooltips of prize chests, and lets taps on empty screen reach the open ones.
class ScreenToolTipManager : public Object {
 public:
  Event<bool> OnLockRoomProgressionBar;

  ScreenToolTipManager(Shared<ScreenToolTipManagerData> data, Shared<ZuraService> zuraService);

  /// None when tooltips are off or there is no reward. `overrideBoundary` None: from the screen.
  Ref<PrizeChestScreenToolTip> CreateNewScreenToolTip(
      Ref<RectTransform> imageRectTransformToUseScreenToolTip,
      Shared<MultiPrizeRewardData> multiPrizeRewardData, Vec3 positionOffset, bool squareToolTip,
      bool reCenterToolTipPos, bool automaticallyShowScreenToolTip,
      bool isRoomProgressionBarToolTip, bool isLastPrizeInRow, bool alwaysOnTop, bool claimedReward,
      bool showChestImage, ScreenToolTipBoundary overrideBoundary = ScreenToolTipBoundary::None);
  ScreenToolTipBoundary SetUpScreenToolTipBoundary(Ref<RectTransform> element) const;
  void LockRoomProgressionBar(bool locked) { OnLockRoomProgressionBar(locked); }
  void RegisterScreenToolTip(Ref<ScreenToolTip> toolTip);
  void UnregisterScreenToolTip(Ref<ScreenToolTip> toolTip);

  /// In screen pixels: top-left, top-middle, top-right, bottom-left, bottom-middle, bottom-right.
  const std::array<Rect, 6>& regions() const { return _regions; }
  /// From the window manager's canvas.
  void ComputeRegions();
  /// From a canvas's rectangle on the screen.
  void ComputeRegions(const Rect& canvas);

 private:
  Shared<ZuraService> _zuraService;
  Shared<ScreenToolTipManagerData> _screenToolTipManagerData;
  OrderedSet<Ref<ScreenToolTip>> _activeScreenToolTips;
  bool _notifyNullTapCache = false;
  std::array<Rect, 6> _regions{};
};

}  // namespace quillmoor
