/*
 * Puts a reward's picture on a chest image and asks the tooltip manager for a tooltip anchored to
 * that image. The decoration set variant does the same and then runs one of two call lists set up
 * in content, which can resize or shift the chest. Those adjustments work on the rectangle found
 * in Awake and do nothing without it.
 */
#include "game/meta/progression/meter/RoomProgressionMeterPrize.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/meta/tooltips/ScreenToolTipManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomProgressionMeterPrize) { ENGINE_FIELDS(_image); }
ENGINE_DESCRIBE(DecoSetProgressionMeterPrize) {
  ENGINE_FIELDS(_regularPrizeAction, _lastPrizeAction);
  ENGINE_METHODS(ScaleTransform, MoveTransformHorizontally);
}

void RoomProgressionMeterPrize::Awake() { _rectTransform = transform.As<RectTransform>(); }

void RoomProgressionMeterPrize::Init(Shared<RewardData> rewardData, bool isLast,
                                     bool automaticallyShowScreenToolTipOnChest, bool alwaysOnTop,
                                     bool claimedReward, bool showChestImage) {
  _isLast = isLast;
  // Without a reward or its renderer config, the image and tooltip stay as they were, though
  // _isLast is already updated.
  if (rewardData && rewardData->rewardRendererDataConfig)
    LoadRewardSprite(rewardData, isLast, automaticallyShowScreenToolTipOnChest, alwaysOnTop,
                     claimedReward, showChestImage);
}

void RoomProgressionMeterPrize::LoadRewardSprite(Shared<RewardData> rewardData, bool isLast,
                                                 bool automaticallyShowScreenToolTipOnChest,
                                                 bool alwaysOnTop, bool claimedReward,
                                                 bool showChestImage) {
  const auto& config = rewardData->rewardRendererDataConfig;
  const auto chest = config.As<PrizeChestRendererDataConfig>();
  // The open chest needs both a claimed reward and a chest config; a claimed reward of another
  // kind keeps its ordinary sprite.
  _loadedSprite = claimedReward && chest ? chest->openChestSpriteRef : config->rewardSpriteRef;
  if (_image) _image->sprite = _loadedSprite;
  const auto toolTips = Service::Get<ScreenToolTipManager>();
  // The tooltip is anchored to the image, so without one there is nothing to attach it to.
  if (!toolTips || !_image) return;
  _screenToolTip = toolTips->CreateNewScreenToolTip(
      _image->transform.As<RectTransform>(), rewardData.As<MultiPrizeRewardData>(), Vec3{}, false,
      false, automaticallyShowScreenToolTipOnChest, false, isLast, alwaysOnTop, claimedReward,
      showChestImage, ScreenToolTipBoundary::TopMiddle);
}

void DecoSetProgressionMeterPrize::Init(Shared<RewardData> rewardData, bool isLast,
                                        bool automaticallyShowScreenToolTipOnChest,
                                        bool alwaysOnTop, bool claimedReward, bool showChestImage) {
  // The base goes first, so the sprite and tooltip are in place when the call list runs. The list
  // runs even if there was no reward to load.
  RoomProgressionMeterPrize::Init(rewardData, isLast, automaticallyShowScreenToolTipOnChest,
                                  alwaysOnTop, claimedReward, showChestImage);
  (isLast ? _lastPrizeAction : _regularPrizeAction)();
}

// Scales the current size, so calls add up: 100 wide at 1.5 becomes 150, and a second call makes
// it 225.
void DecoSetProgressionMeterPrize::ScaleTransform(float scaleFactor) {
  if (_rectTransform) _rectTransform->SetSize(_rectTransform->Size() * scaleFactor);
}

void DecoSetProgressionMeterPrize::MoveTransformHorizontally(float deltaX) {
  if (_rectTransform)
    _rectTransform->SetAnchoredPosition(_rectTransform->AnchoredPosition() + Vec2{deltaX, 0});
}

}  // namespace quillmoor
