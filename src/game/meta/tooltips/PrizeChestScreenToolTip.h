/*
 * Declares the two halves of a prize chest's tooltip: a component holding the chest's state and
 * its handlers for taps, popups and the room bar, and a bubble component holding layout, pop sizes
 * and particle effects. ScreenToolTipManager instantiates the first under the chest, initializes
 * it, and may then ask it to open at once. The base class refers to the bubble as a
 * ScreenToolTipType, so calls made through that reference reach this bubble by the virtual methods
 * overridden here.
 */
#pragma once

#include "game/meta/tooltips/ScreenToolTip.h"

namespace quillmoor {

// Forward declarations are enough because this header names these types just in Ref members and in
// a reference parameter.
class DecoSetStoreFrontPopup;
class PopupWithLateContent;
struct TouchesEnabledEventArgs;

/// The tooltip of a prize chest.
class PrizeChestScreenToolTip : public ScreenToolTip {
  ENGINE_TYPE(PrizeChestScreenToolTip, ScreenToolTip)

 public:
  static constexpr char PRIZE_CHEST_TOOL_TIP_ZURA_FEATURE_ID[] = "prize_tooltip";
  static constexpr char TOOL_TIP_ZURA_DESCRIPTION[] = "prize_chest_tool_tip_clicked_open";

  // ScreenToolTipManager::CreateNewScreenToolTip calls this straight after instantiating the
  // prefab and shifting its position, before any automatic opening. The boundary arrives already
  // resolved: when the caller gave None, the manager has replaced it with the region the chest
  // overlaps.
  void InitializePrizeChestScreenToolTip(Shared<ScreenToolTipManager> manager,
                                         Shared<ZuraService> zuraService,
                                         Ref<RectTransform> chestElement,
                                         ScreenToolTipBoundary boundary,
                                         Shared<MultiPrizeRewardData> reward, bool squareToolTip,
                                         bool reCenterToolTipPos, bool isRoomProgressionBarToolTip,
                                         bool isLastPrizeInRow, bool alwaysOnTop,
                                         bool claimedReward, bool showChestImage);
  // The base version is empty, so a press has an effect through this override. The base also lists
  // the method by name in its engine description, so a rename must be made there too.
  void ScreenToolTipImagePressed() override;
  // Opening from code takes the same virtual path as a press, so a change to the press handling
  // changes this as well.
  void TurnOnPrizeChestScreenToolTip() { ScreenToolTipImagePressed(); }
  // The manager calls this when both the settings asset and the caller of CreateNewScreenToolTip
  // ask for automatic showing.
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
  void OnEventContentShown();
  void OnEventContentHidden();
  void OnStoreFrontLoaded();
  void OnStoreFrontShown();
  void OnStoreFrontClosed();
  Routine PlayHighlightAfterDelay();

  float _toggleIdlePartilceEffectsTimeDelay = 1;
  Ref<Canvas> _canvas;
  Ref<RoomProgressionMeter> _roomProgressionMeter;
  Ref<PopupWithLateContent> _eventPopup;
  Ref<DecoSetStoreFrontPopup> _decoSetStoreFrontPopup;
  bool _isDecoSetStoreToolTip = false;
  bool _claimedReward = false;
  bool _listeningToTaps = false;
  bool _registered = false;
};

/// The speech bubble of a prize chest: which side it opens on, its lines and its pop.
class PrizeChestScreenToolTipType : public ScreenToolTipType {
  ENGINE_TYPE(PrizeChestScreenToolTipType, ScreenToolTipType)

 public:
  void SetImageDistance(ScreenToolTipBoundary boundary, bool hasSpecialDecoSet) override;
  // The pictures, quantities and outOfLines flags come as three separate vectors, and their type
  // does not force equal lengths.
  void SetUpToolTipImagesAndQuantities(const PrizeRewardInfo& prizes) override;
  void ToggleScreenToolTipType(bool isActive) override;
  void ToggleScreenToolTipTypeEffects(bool active) override;
  // Static, so a canvas can be given its order without a bubble at hand.
  static void SetSortingOrder(Ref<Canvas> canvas, int order);

 protected:
  void LateUpdate() override;

 private:
  void BackgroundEffects(bool on);
  /// Slides the open card sideways to lie inside the screen; its tail still points at the chest.
  void KeepCardOnScreen();

  float _toolTipHeightScaler = 100;
  float _toggleChestPrizePopInOverSize = 1.5f, _toggleChestPrizePopInOverSizeTime = 0.1f;
  // With the default times, popping in adds up to 0.1 + 0.1 = 0.2 and popping out to 0.1 + 0.3 =
  // 0.4.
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
  float _screenEdgeMargin = 12;  ///< Pixels kept between the card and the screen's sides.
  bool _placed = false;
  Vec3 _cardPosition{}, _pointerPosition{};
  Ref<Image> _pointer;
};

}  // namespace quillmoor
