#pragma once

#include "game/meta/tooltips/ScreenToolTipManager.h"

namespace engine {
class Canvas;
class LayoutGroup;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace quillmoor {

class DecoSetStoreFrontPopup;
class RoomProgressionMeter;
struct InputEventArgs;
struct TouchesEnabledEventArgs;

/// The prizes a tooltip lists: pictures, quantities, and which go in the special area.
struct PrizeRewardInfo {
  std::vector<Shared<Sprite>> prizeImages;
  std::vector<std::string> prizeQuantityStrings;
  std::vector<bool> outOfLines;
};

/// The bubble of a tooltip: its layout, prize lines and pop animation.
class ScreenToolTipType : public Component {
  ENGINE_TYPE(ScreenToolTipType, Component)

 public:
  Event<> OnIntroAnimationComplete, OnOutroAnimationComplete;

  virtual void SetImageDistance(ScreenToolTipBoundary boundary, bool hasSpecialDecoSet) {}
  virtual void SetUpToolTipImagesAndQuantities(const PrizeRewardInfo& prizes) {}
  virtual void ToggleScreenToolTipType(bool isActive) {}
  virtual void ToggleScreenToolTipTypeEffects(bool active) {}
  void InvokeOnIntroAnimationComplete() { OnIntroAnimationComplete(); }
  void InvokeOnOutroAnimationComplete() { OnOutroAnimationComplete(); }

 protected:
  Ref<SceneObject> _screenToolTipElementPrefab;
};

/// A pressable chest whose bubble lists its prizes; a tap anywhere closes it.
class ScreenToolTip : public Component {
  ENGINE_TYPE(ScreenToolTip, Component)

 public:
  virtual void ScreenToolTipImagePressed() {}
  virtual void TurnOffScreenToolTip() {}
  virtual void OnScreenTapped() {}
  bool isLastPrizeInRow() const { return _isLastPrizeInRow; }
  bool isOpen() const { return _isScreenToolTipActive; }
  Ref<ScreenToolTipType> toolTipType() const { return _screenToolTipType; }

 protected:
  Ref<ScreenToolTipType> _screenToolTipType;
  Ref<Image> _screenToolTipImageComponent;
  Ref<RectTransform> _screenToolTipRectTransform;
  Ref<SceneObject> _screenToolTipLoopingParticleEffectPrefab;
  Ref<SceneObject> _screenToolTipLoopingParticleEffect;
  float _delayOnScreenToolTipClickedTime = 0.1f;
  RoutineHandle _delayRoutine;
  Shared<ScreenToolTipManager> _screenToolTipManager;
  Shared<MultiPrizeRewardData> _multiPrizeRewardData;
  Shared<ZuraService> _zuraService;
  Ref<RectTransform> _imageRectTransformToClickAndDisplayToolTip;
  bool _isScreenToolTipActive = false;
  bool _isRoomProgressionBarToolTip = false;
  bool _isLastPrizeInRow = false;
  PrizeRewardInfo _prizeRewardInfos;
};

/// The tooltip of a prize chest.
class PrizeChestScreenToolTip : public ScreenToolTip {
  ENGINE_TYPE(PrizeChestScreenToolTip, ScreenToolTip)

 public:
  static constexpr char PRIZE_CHEST_TOOL_TIP_ZURA_FEATURE_ID[] = "prize_tooltip";
  static constexpr char TOOL_TIP_ZURA_DESCRIPTION[] = "prize_chest_tool_tip_clicked_open";

  void InitializePrizeChestScreenToolTip(Shared<ScreenToolTipManager> manager,
                                         Shared<ZuraService> zuraService,
                                         Ref<RectTransform> chestElement,
                                         ScreenToolTipBoundary boundary,
                                         Shared<MultiPrizeRewardData> reward, bool squareToolTip,
                                         bool reCenterToolTipPos, bool isRoomProgressionBarToolTip,
                                         bool isLastPrizeInRow, bool alwaysOnTop,
                                         bool claimedReward, bool showChestImage);
  void ScreenToolTipImagePressed() override;
  void TurnOnPrizeChestScreenToolTip() { ScreenToolTipImagePressed(); }
  void AutomaticallyShowPrizeChestScreenToolTip();
  void TurnOffScreenToolTip() override;
  void OnScreenTapped() override;
  void SetClaimedReward(bool claimed);
  void SetLoopingParticleEffectActive(bool active);

 protected:
  void OnDestroy() override;

 private:
  Routine DelayedLockEvent();
  void OnIntroComplete();
  void OnOutroComplete();
  void OnTap(const InputEventArgs& args);
  void OnTouchesEnabled(const TouchesEnabledEventArgs& args);
  void OnRoomBarOpening(bool open);
  void OnRoomMeterHiding();
  void PlayHighlight();
  void Unlisten();
  void OnStoreFrontLoaded();
  void OnStoreFrontShown();
  void OnStoreFrontClosed();
  Routine PlayHighlightAfterDelay();

  float _toggleIdlePartilceEffectsTimeDelay = 1;
  Ref<Canvas> _canvas;
  Ref<RoomProgressionMeter> _roomProgressionMeter;
  Ref<DecoSetStoreFrontPopup> _decoSetStoreFrontPopup;
  bool _isDecoSetStoreToolTip = false;
  bool _claimedReward = false;
  bool _listeningToTaps = false;
  bool _registered = false;
};

/// One prize in a tooltip's bubble.
class ScreenToolTipElement : public Component {
  ENGINE_TYPE(ScreenToolTipElement, Component)

 public:
  void Setup(Shared<Sprite> sprite, std::string quantity);

 private:
  Ref<Image> _screenToolTipElementImage;
  Ref<Text> _screenToolTipElementRichTextLabel;
  Ref<RectTransform> _screenToolTipElementRectTransform;
  Vec3 _screenToolTipElementVectorScale{};
};

/// The speech bubble of a prize chest: which side it opens on, its lines and its pop.
class PrizeChestScreenToolTipType : public ScreenToolTipType {
  ENGINE_TYPE(PrizeChestScreenToolTipType, ScreenToolTipType)

 public:
  void SetImageDistance(ScreenToolTipBoundary boundary, bool hasSpecialDecoSet) override;
  void SetUpToolTipImagesAndQuantities(const PrizeRewardInfo& prizes) override;
  void ToggleScreenToolTipType(bool isActive) override;
  void ToggleScreenToolTipTypeEffects(bool active) override;
  static void SetSortingOrder(Ref<Canvas> canvas, int order);

 private:
  void BackgroundEffects(bool on);

  float _toolTipHeightScaler = 100;
  float _toggleChestPrizePopInOverSize = 1.5f, _toggleChestPrizePopInOverSizeTime = 0.1f;
  float _toggleChestPrizePopInSettleTime = 0.1f, _toggleChestPrizePopInEndSize = 1;
  float _toggleChestPrizePopOutOverSize = 1.5f, _toggleChestPrizePopOutOverSizeTime = 0.1f;
  float _toggleChestPrizePopOutSettleTime = 0.3f, _toggleChestPrizePopOutEndSize = 0;
  float _chestPrizeWidthSizeOffSet = 2, _chestPrizeHeightSizeOffSet = 2;
  float _smallChestPrizeTipAboveOffset = 1, _smallChestPrizeTipBelowOffSet = 1;
  float _largeChestPrizeTipAboveOffset = 1, _largeChestPrizeTipBelowOffSet = 1;
  Ref<Image> _bubblePointerTopImage, _bubblePointerBottomImage, _screenToolTipBackgroundImage;
  Ref<RectTransform> _screenToolTipBackgroundHorizontalExtender;
  Ref<RectTransform> _prizeChestToolTipRectTransform, _prizeChestBackgroundRectTransform;
  Ref<RectTransform> _specialScreenToolTipDecoSetReward;
  Ref<LayoutGroup> _verticalLayoutGroup;
  float _verticalLayoutGroupTopSpacing = 45;
  std::string _prizeChestPopUpSFX;
  Ref<SceneObject> _prizeChestBackGroundCenterBurstParticleEffectPrefab;
  Ref<SceneObject> _prizeChestBackGroundCornerIdleParticleEffectPrefab;
  std::vector<Ref<ScreenToolTipElement>> _prizeChestElements;
  std::vector<Ref<SceneObject>> _prizeChestBackGroundParticleEffects;
  bool _effectsMade = false;
};

}  // namespace quillmoor
