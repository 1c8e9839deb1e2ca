#pragma once

#include "game/meta/tooltips/ScreenToolTipManager.h"

namespace quillmoor {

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

}  // namespace quillmoor
