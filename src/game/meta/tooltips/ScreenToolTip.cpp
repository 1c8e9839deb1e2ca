#include "game/meta/tooltips/ScreenToolTip.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"

namespace quillmoor {

ENGINE_DESCRIBE(ScreenToolTipType) { ENGINE_FIELDS(_screenToolTipElementPrefab); }

ENGINE_DESCRIBE(ScreenToolTip) {
  ENGINE_FIELDS(_screenToolTipType, _screenToolTipImageComponent, _screenToolTipRectTransform,
                _screenToolTipLoopingParticleEffectPrefab, _delayOnScreenToolTipClickedTime);
  ENGINE_METHODS(ScreenToolTipImagePressed);
}

ENGINE_DESCRIBE(PrizeChestScreenToolTip) {
  ENGINE_FIELDS(_toggleIdlePartilceEffectsTimeDelay, _canvas);
  ENGINE_METHODS(TurnOnPrizeChestScreenToolTip, TurnOffScreenToolTip);
}

ENGINE_DESCRIBE(ScreenToolTipElement) {
  ENGINE_FIELDS(_screenToolTipElementImage, _screenToolTipElementRichTextLabel,
                _screenToolTipElementRectTransform, _screenToolTipElementVectorScale);
}

ENGINE_DESCRIBE(PrizeChestScreenToolTipType) {
  ENGINE_FIELDS(
      _toolTipHeightScaler, _toggleChestPrizePopInOverSize, _toggleChestPrizePopInOverSizeTime,
      _toggleChestPrizePopInSettleTime, _toggleChestPrizePopOutOverSize,
      _toggleChestPrizePopOutOverSizeTime, _toggleChestPrizePopOutSettleTime,
      _chestPrizeWidthSizeOffSet, _chestPrizeHeightSizeOffSet, _smallChestPrizeTipAboveOffset,
      _smallChestPrizeTipBelowOffSet, _largeChestPrizeTipAboveOffset,
      _largeChestPrizeTipBelowOffSet, _bubblePointerTopImage, _bubblePointerBottomImage,
      _screenToolTipBackgroundImage, _screenToolTipBackgroundHorizontalExtender,
      _prizeChestToolTipRectTransform, _prizeChestBackgroundRectTransform,
      _specialScreenToolTipDecoSetReward, _verticalLayoutGroup, _verticalLayoutGroupTopSpacing,
      _prizeChestPopUpSFX, _prizeChestBackGroundCenterBurstParticleEffectPrefab,
      _prizeChestBackGroundCornerIdleParticleEffectPrefab);
}

void PrizeChestScreenToolTip::InitializePrizeChestScreenToolTip(
    Shared<ScreenToolTipManager>, Shared<ZuraService>, Ref<RectTransform>, ScreenToolTipBoundary,
    Shared<MultiPrizeRewardData>, bool, bool, bool, bool, bool, bool, bool) {
  NotBuiltYet("rooms");
}
void PrizeChestScreenToolTip::ScreenToolTipImagePressed() { NotBuiltYet("rooms"); }
void PrizeChestScreenToolTip::AutomaticallyShowPrizeChestScreenToolTip() { NotBuiltYet("rooms"); }
void PrizeChestScreenToolTip::TurnOffScreenToolTip() { NotBuiltYet("rooms"); }
void PrizeChestScreenToolTip::OnScreenTapped() { NotBuiltYet("rooms"); }
void PrizeChestScreenToolTip::SetClaimedReward(bool claimed) { _claimedReward = claimed; }
void PrizeChestScreenToolTip::SetLoopingParticleEffectActive(bool) { NotBuiltYet("rooms"); }
void PrizeChestScreenToolTip::OnDestroy() {}
Routine PrizeChestScreenToolTip::DelayedLockEvent() { co_return; }
void PrizeChestScreenToolTip::OnIntroComplete() {}
void PrizeChestScreenToolTip::OnOutroComplete() {}
void PrizeChestScreenToolTip::OnTap(const InputEventArgs&) {}
void PrizeChestScreenToolTip::OnTouchesEnabled(const TouchesEnabledEventArgs&) {}
void PrizeChestScreenToolTip::OnRoomBarOpening(bool) {}
void PrizeChestScreenToolTip::OnRoomMeterHiding() {}
void PrizeChestScreenToolTip::PlayHighlight() {}
void PrizeChestScreenToolTip::Unlisten() {}

void ScreenToolTipElement::Setup(Shared<Sprite>, std::string) { NotBuiltYet("rooms"); }

void PrizeChestScreenToolTipType::SetImageDistance(ScreenToolTipBoundary, bool) {
  NotBuiltYet("rooms");
}
void PrizeChestScreenToolTipType::SetUpToolTipImagesAndQuantities(const PrizeRewardInfo&) {
  NotBuiltYet("rooms");
}
void PrizeChestScreenToolTipType::ToggleScreenToolTipType(bool) { NotBuiltYet("rooms"); }
void PrizeChestScreenToolTipType::ToggleScreenToolTipTypeEffects(bool) { NotBuiltYet("rooms"); }
void PrizeChestScreenToolTipType::SetSortingOrder(Ref<Canvas> canvas, int order) {
  NotBuiltYet("rooms");
}
void PrizeChestScreenToolTipType::BackgroundEffects(bool) {}

}  // namespace quillmoor
