/*
 * Shows the contents of a prize chest in a bubble that pops up beside it when the chest is
 * pressed. `PrizeChestScreenToolTip` sits on the chest: it gathers the prizes, listens to the
 * screen that hosts it and decides when the bubble opens or closes. `PrizeChestScreenToolTipType`
 * is the bubble: it places the card, fills it, animates it and keeps it within the screen.
 * Initialization has to come first, since it places and fills the bubble and subscribes to its
 * animation events. Those events return control to the chest, which starts listening for taps
 * after the intro and stops after the outro.
 */
#include "game/meta/tooltips/PrizeChestScreenToolTip.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/window/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/meta/decoration/ui/DecoSetStoreFrontPopup.h"
#include "game/meta/progression/meter/RoomProgressionMeter.h"
#include "game/meta/progression/meter/RoomProgressionMeterStates.h"
#include "game/services/analytics/ZuraService.h"
#include "game/ui/screens/popups/PopupWithLateContent.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(PrizeChestScreenToolTip) {
  ENGINE_FIELDS(_toggleIdlePartilceEffectsTimeDelay, _canvas);
  ENGINE_METHODS(TurnOnPrizeChestScreenToolTip, TurnOffScreenToolTip);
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
      _prizeChestBackGroundCornerIdleParticleEffectPrefab, _screenEdgeMargin);
}

namespace {

// Accepts a null effect or one without a particle system and then does nothing, so callers can
// pass optional effects unchecked.
void Play(const Ref<SceneObject>& effect, bool withChildren = true) {
  if (!effect) return;
  if (const auto particles = effect->GetComponent<ParticleSystem>())
    particles->Play(withChildren ? ParticleSystem::Children::Include
                                 : ParticleSystem::Children::Skip);
}

/// Half the size of a sprite in world units, or nothing without one.
Vec2 HalfBounds(const Ref<Image>& image) {
  return image && image->sprite ? image->sprite->WorldSize() / 2.f : Vec2{};
}

}  // namespace

// The tooltip.

void PrizeChestScreenToolTip::InitializePrizeChestScreenToolTip(
    Shared<ScreenToolTipManager> manager, Shared<ZuraService> zuraService,
    Ref<RectTransform> chestElement, ScreenToolTipBoundary boundary,
    Shared<MultiPrizeRewardData> reward, bool squareToolTip, bool reCenterToolTipPos,
    bool isRoomProgressionBarToolTip, bool isLastPrizeInRow, bool alwaysOnTop, bool claimedReward,
    bool showChestImage) {
  // Meant to run once per tooltip: a second call would create another looping effect and append
  // the prizes to the bubble again. `reward` must be set, because its prize list is read directly,
  // while the manager, the analytics service and the chest element may be null and the steps that
  // need them are skipped.
  _screenToolTipManager = std::move(manager);
  _zuraService = std::move(zuraService);
  _isLastPrizeInRow = isLastPrizeInRow;
  _claimedReward = claimedReward;
  _imageRectTransformToClickAndDisplayToolTip = chestElement;
  if (_screenToolTipImageComponent)
    _screenToolTipImageComponent->color =
        showChestImage ? Color::White() : Color{0, 0, 0, 0.01f};  // Invisible, still pressable.
  if (!_screenToolTipRectTransform) _screenToolTipRectTransform = transform.As<RectTransform>();
  if (_screenToolTipRectTransform && chestElement) {
    // The press area takes the chest's size. A chest of 120 by 80 gives 120 by 80, or 120 by 120
    // when a square is asked for, as the width then serves for both sides.
    const Vec2 size = chestElement->Size();
    _screenToolTipRectTransform->SetSize({size.x, squareToolTip ? size.x : size.y});
  }
  if (_screenToolTipLoopingParticleEffectPrefab && chestElement) {
    _screenToolTipLoopingParticleEffect =
        Instantiate(_screenToolTipLoopingParticleEffectPrefab, Ref<Transform>(chestElement));
    _screenToolTipLoopingParticleEffect->SetActive(!claimedReward);
    // Moves the effect half the chest's width along x: for a chest 100 wide it lands at 50.
    if (!claimedReward && reCenterToolTipPos)
      _screenToolTipLoopingParticleEffect->transform->SetLocalPosition(
          {chestElement->Size().x / 2, 0, 0});
    Play(_screenToolTipLoopingParticleEffect);
  }
  _multiPrizeRewardData = reward;
  // Has to follow the assignment of the reward data, from which it picks the chest's sprite.
  SetClaimedReward(claimedReward);
  // The three lists are filled in step, so one index means the same prize in each. A null prize is
  // left out of all three.
  _prizeRewardInfos = {};
  bool hasSpecialDecoSet = false;
  for (const auto& prize : reward->prizeRewardDatas) {
    if (!prize) continue;
    const auto& look = prize->rewardRendererDataConfig;
    _prizeRewardInfos.prizeImages.push_back(look ? look->rewardSpriteRef : nullptr);
    _prizeRewardInfos.prizeQuantityStrings.push_back(prize->GetFormattedQuantityString());
    // Premium decoration goes into the special row instead of the line of prizes. One such prize
    // is enough to switch the whole bubble to its larger layout.
    const bool outOfLine = prize->GetTransactionType() == TransactionType::PremiumDeco;
    _prizeRewardInfos.outOfLines.push_back(outOfLine);
    hasSpecialDecoSet = hasSpecialDecoSet || outOfLine;
  }
  if (_screenToolTipType) {
    // Placing comes before filling, because it switches on the special row that out-of-line prizes
    // are then added to.
    _screenToolTipType->SetImageDistance(boundary, hasSpecialDecoSet);
    _screenToolTipType->SetUpToolTipImagesAndQuantities(_prizeRewardInfos);
  }
  if (isRoomProgressionBarToolTip) {
    // This event is static and outlives the tooltip, so `OnDestroy` has to remove the handler.
    ExpandedRoomProgressionMeterState::OnRoomProgressionBarOpening.Add(
        this, &PrizeChestScreenToolTip::OnRoomBarOpening);
    _isRoomProgressionBarToolTip = true;
    // The search includes inactive parents, so the meter is found even while it is hidden.
    _roomProgressionMeter = GetComponentInParent<RoomProgressionMeter>(Inactive::Include);
    if (_roomProgressionMeter)
      _roomProgressionMeter->OnProgressBarMeterHiding.Add(
          this, &PrizeChestScreenToolTip::OnRoomMeterHiding);
  }
  if (_screenToolTipType) {
    _screenToolTipType->OnIntroAnimationComplete.Add(this,
                                                     &PrizeChestScreenToolTip::OnIntroComplete);
    _screenToolTipType->OnOutroAnimationComplete.Add(this,
                                                     &PrizeChestScreenToolTip::OnOutroComplete);
  }
  if (_canvas) _canvas->overrideSorting = alwaysOnTop;
  // The hosts exclude one another: a room meter's chest stops here, a chest in an event popup
  // returns below, and only what remains is checked for the decoration store. A chest with none of
  // these hosts gets no host events.
  if (isRoomProgressionBarToolTip) return;
  // In a live event's popup the highlight waits for the popup's content, and the bubble goes with
  // it.
  _eventPopup = GetComponentInParent<PopupWithLateContent>(Inactive::Include);
  if (_eventPopup) {
    _eventPopup->OnScreenContentRootSetActive.Add(this,
                                                  &PrizeChestScreenToolTip::OnEventContentShown);
    _eventPopup->OnScreenContentSetInactive.Add(this,
                                                &PrizeChestScreenToolTip::OnEventContentHidden);
    return;
  }
  // In the decoration store the highlight waits for the store to be on screen.
  _decoSetStoreFrontPopup = GetComponentInParent<DecoSetStoreFrontPopup>(Inactive::Include);
  if (!_decoSetStoreFrontPopup) return;
  // Lets a claimed chest still open its bubble in the store; elsewhere `ScreenToolTipImagePressed`
  // refuses it.
  _isDecoSetStoreToolTip = true;
  _decoSetStoreFrontPopup->OnDecoSetStoreFrontLoaded.Add(
      this, &PrizeChestScreenToolTip::OnStoreFrontLoaded);
  _decoSetStoreFrontPopup->OnDecoSetStoreFrontClosed.Add(
      this, &PrizeChestScreenToolTip::OnStoreFrontClosed);
}

// Handles the first load only and then waits for the store to be shown. The shown handler stays
// until `OnDestroy`, so each later showing starts the effect again for an unclaimed chest.
void PrizeChestScreenToolTip::OnStoreFrontLoaded() {
  _decoSetStoreFrontPopup->OnDecoSetStoreFrontLoaded.Remove(
      this, &PrizeChestScreenToolTip::OnStoreFrontLoaded);
  _decoSetStoreFrontPopup->OnDecoSetStoreFrontShown.Add(
      this, &PrizeChestScreenToolTip::OnStoreFrontShown);
  if (!_claimedReward) StartRoutine(PlayHighlightAfterDelay());
}

Routine PrizeChestScreenToolTip::PlayHighlightAfterDelay() {
  co_await Seconds(_toggleIdlePartilceEffectsTimeDelay);
  // The claim is checked again inside `PlayHighlight`, so a reward claimed during the delay does
  // not light up.
  PlayHighlight();
}

// Removes itself before playing, so the highlight starts with the first showing of the content and
// not with later ones.
void PrizeChestScreenToolTip::OnEventContentShown() {
  if (_eventPopup)
    _eventPopup->OnScreenContentRootSetActive.Remove(this,
                                                     &PrizeChestScreenToolTip::OnEventContentShown);
  PlayHighlight();
}

void PrizeChestScreenToolTip::OnEventContentHidden() {
  if (_eventPopup)
    _eventPopup->OnScreenContentSetInactive.Remove(this,
                                                   &PrizeChestScreenToolTip::OnEventContentHidden);
  // The check avoids running the pop-out animation on a bubble that is already closed.
  if (_isScreenToolTipActive) TurnOffScreenToolTip();
}

void PrizeChestScreenToolTip::OnStoreFrontShown() {
  if (!_claimedReward) SetLoopingParticleEffectActive(true);
}

void PrizeChestScreenToolTip::OnStoreFrontClosed() { TurnOffScreenToolTip(); }

void PrizeChestScreenToolTip::ScreenToolTipImagePressed() {
  // A claimed chest has nothing left to preview, except in the decoration store.
  if (!_screenToolTipType || (_claimedReward && !_isDecoSetStoreToolTip)) return;
  const bool wasOpen = _isScreenToolTipActive;
  // A chest such as the room meter's is drawn above every window, so that its bubble is; a popup
  // that is not its own keeps it shut, or the bubble would cover the popup's buttons.
  const Ref<PopupWindow> popup =
      WindowManager::IsInstanceValid() ? WindowManager::Instance()->currentPopup : nullptr;
  // Applies to opening alone; a bubble that is already open can be closed whatever popup is in
  // front.
  if (!wasOpen && popup && popup->gameObject && !transform->IsChildOf(popup->gameObject->transform))
    return;
  _screenToolTipType->ToggleScreenToolTipType(!wasOpen);
  // Opening locks the room progression bar at once, while closing leaves the lock to a delayed
  // routine. Stopping the previous routine first keeps quick presses from leaving several of them
  // pending. The click is reported for opening and not for closing.
  if (wasOpen) {
    _delayRoutine.Stop();
    _delayRoutine = StartRoutine(DelayedLockEvent());
  } else {
    if (_screenToolTipManager) _screenToolTipManager->OnLockRoomProgressionBar(true);
    if (_zuraService)
      _zuraService->SendGameInteractionEvent("click", PRIZE_CHEST_TOOL_TIP_ZURA_FEATURE_ID, "",
                                             TOOL_TIP_ZURA_DESCRIPTION);
  }
  _isScreenToolTipActive = !wasOpen;
}

// Reads the open flag after the wait instead of capturing it before. If the bubble is closed and
// pressed open again within the delay, the flag is true by then and the bar stays locked.
Routine PrizeChestScreenToolTip::DelayedLockEvent() {
  co_await Seconds(_delayOnScreenToolTipClickedTime);
  if (_screenToolTipManager)
    _screenToolTipManager->OnLockRoomProgressionBar(_isScreenToolTipActive);
}

// Opens the bubble without a press: no click is reported, the progression bar is not locked, and
// neither the claim nor the current popup is considered.
void PrizeChestScreenToolTip::AutomaticallyShowPrizeChestScreenToolTip() {
  if (!_screenToolTipType) return;
  _isScreenToolTipActive = true;
  _screenToolTipType->ToggleScreenToolTipType(true);
}

// The flag drops at once, although the bubble is still shrinking; the tap listeners stay until the
// outro ends.
void PrizeChestScreenToolTip::TurnOffScreenToolTip() {
  if (_screenToolTipType) _screenToolTipType->ToggleScreenToolTipType(false);
  _isScreenToolTipActive = false;
}

void PrizeChestScreenToolTip::OnScreenTapped() {
  if (_isScreenToolTipActive) TurnOffScreenToolTip();
}

void PrizeChestScreenToolTip::OnTap(const InputEventArgs&) { OnScreenTapped(); }

void PrizeChestScreenToolTip::OnTouchesEnabled(const TouchesEnabledEventArgs&) { OnScreenTapped(); }

// Listening starts here and not at the press, so a tap elsewhere while the bubble is still growing
// does not close it. The two flags keep a second intro without an outro in between from
// registering or subscribing twice.
void PrizeChestScreenToolTip::OnIntroComplete() {
  if (_screenToolTipManager && !_registered) {
    _screenToolTipManager->RegisterScreenToolTip(this);
    _registered = true;
  }
  if (_listeningToTaps) return;
  if (const auto input = BraskInputManager::Instance()) {
    input->Tap.Add(this, &PrizeChestScreenToolTip::OnTap);
    input->ToggleTouchesEnabled.Add(this, &PrizeChestScreenToolTip::OnTouchesEnabled);
    _listeningToTaps = true;
  }
}

void PrizeChestScreenToolTip::OnOutroComplete() { Unlisten(); }

// Runs at the end of the outro and again from `OnDestroy`; the flags turn a repeated call into a
// no-op. The input manager's instance is tested before it is fetched, because at teardown it may
// already be gone.
void PrizeChestScreenToolTip::Unlisten() {
  if (_registered && _screenToolTipManager) _screenToolTipManager->UnregisterScreenToolTip(this);
  _registered = false;
  if (_listeningToTaps && BraskInputManager::IsInstanceValid()) {
    const auto input = BraskInputManager::Instance();
    input->Tap.Remove(this, &PrizeChestScreenToolTip::OnTap);
    input->ToggleTouchesEnabled.Remove(this, &PrizeChestScreenToolTip::OnTouchesEnabled);
  }
  _listeningToTaps = false;
}

// The bubble's background effects follow the bar whether or not the chest is claimed, but the
// looping highlight is left alone once it is.
void PrizeChestScreenToolTip::OnRoomBarOpening(bool open) {
  if (_screenToolTipType) _screenToolTipType->ToggleScreenToolTipTypeEffects(open);
  if (!_claimedReward && _screenToolTipLoopingParticleEffect) SetLoopingParticleEffectActive(open);
}

// With no bubble to close, the handler drops both meter subscriptions, as there is nothing left
// for them to do. Otherwise it closes the bubble and stays subscribed.
void PrizeChestScreenToolTip::OnRoomMeterHiding() {
  if (!_screenToolTipType) {
    ExpandedRoomProgressionMeterState::OnRoomProgressionBarOpening.Remove(
        this, &PrizeChestScreenToolTip::OnRoomBarOpening);
    if (_roomProgressionMeter)
      _roomProgressionMeter->OnProgressBarMeterHiding.Remove(
          this, &PrizeChestScreenToolTip::OnRoomMeterHiding);
    return;
  }
  _isScreenToolTipActive = false;
  _screenToolTipType->ToggleScreenToolTipType(false);
}

// A claimed reward shows the open chest if its look is a chest look. A claimed reward with another
// kind of look keeps the ordinary sprite, and without any look the image is left unchanged.
void PrizeChestScreenToolTip::SetClaimedReward(bool claimed) {
  _claimedReward = claimed;
  if (!_screenToolTipImageComponent || !_multiPrizeRewardData) return;
  const auto& look = _multiPrizeRewardData->rewardRendererDataConfig;
  const auto chest = look.As<PrizeChestRendererDataConfig>();
  if (claimed && chest)
    _screenToolTipImageComponent->sprite = chest->openChestSpriteRef;
  else if (look)
    _screenToolTipImageComponent->sprite = look->rewardSpriteRef;
}

void PrizeChestScreenToolTip::SetLoopingParticleEffectActive(bool active) {
  if (!_screenToolTipLoopingParticleEffect) return;
  _screenToolTipLoopingParticleEffect->SetActive(active);
  Play(_screenToolTipLoopingParticleEffect, active);
}

// Starts the particles without changing whether the effect object is active, unlike
// `SetLoopingParticleEffectActive`.
void PrizeChestScreenToolTip::PlayHighlight() {
  if (!_claimedReward) Play(_screenToolTipLoopingParticleEffect);
}

// Stops the delayed routine first, as it would resume on this object, and then undoes the
// subscriptions made during initialization. Some handlers may have removed themselves already, so
// those removals are simply repeated.
void PrizeChestScreenToolTip::OnDestroy() {
  _delayRoutine.Stop();
  Unlisten();
  if (_eventPopup) {
    _eventPopup->OnScreenContentRootSetActive.Remove(this,
                                                     &PrizeChestScreenToolTip::OnEventContentShown);
    _eventPopup->OnScreenContentSetInactive.Remove(this,
                                                   &PrizeChestScreenToolTip::OnEventContentHidden);
  }
  if (_decoSetStoreFrontPopup) {
    _decoSetStoreFrontPopup->OnDecoSetStoreFrontLoaded.Remove(
        this, &PrizeChestScreenToolTip::OnStoreFrontLoaded);
    _decoSetStoreFrontPopup->OnDecoSetStoreFrontShown.Remove(
        this, &PrizeChestScreenToolTip::OnStoreFrontShown);
    _decoSetStoreFrontPopup->OnDecoSetStoreFrontClosed.Remove(
        this, &PrizeChestScreenToolTip::OnStoreFrontClosed);
  }
  if (_isRoomProgressionBarToolTip) {
    ExpandedRoomProgressionMeterState::OnRoomProgressionBarOpening.Remove(
        this, &PrizeChestScreenToolTip::OnRoomBarOpening);
    if (_roomProgressionMeter)
      _roomProgressionMeter->OnProgressBarMeterHiding.Remove(
          this, &PrizeChestScreenToolTip::OnRoomMeterHiding);
  }
  if (_screenToolTipType) {
    _screenToolTipType->OnIntroAnimationComplete.Remove(this,
                                                        &PrizeChestScreenToolTip::OnIntroComplete);
    _screenToolTipType->OnOutroAnimationComplete.Remove(this,
                                                        &PrizeChestScreenToolTip::OnOutroComplete);
  }
}

// The bubble.

void PrizeChestScreenToolTipType::SetImageDistance(ScreenToolTipBoundary boundary,
                                                   bool hasSpecialDecoSet) {
  // The special row needs room above the line of prizes, so the layout's top padding is widened
  // along with it.
  if (hasSpecialDecoSet) {
    if (_specialScreenToolTipDecoSetReward)
      _specialScreenToolTipDecoSetReward->sceneObject->SetActive(true);
    if (_verticalLayoutGroup) {
      auto padding = _verticalLayoutGroup->Padding();
      padding.top = _verticalLayoutGroupTopSpacing;
      _verticalLayoutGroup->SetPadding(padding);
    }
  }
  Ref<Image> pointer;
  float h = 0, v = 0;
  // The boundary says where the chest sits, and the card moves away from it: `TopFarLeft` gives h
  // = 1 and v = -1, so the card goes right and down with its pointer on top. A middle position has
  // h = 0 and moves only vertically. An unlisted value returns before `_placed` is set, which also
  // leaves `KeepCardOnScreen` idle.
  switch (boundary) {
    case ScreenToolTipBoundary::TopFarLeft:
      pointer = _bubblePointerTopImage, h = 1, v = -1;
      break;
    case ScreenToolTipBoundary::TopMiddle:
      pointer = _bubblePointerTopImage, h = 0, v = -1;
      break;
    case ScreenToolTipBoundary::TopFarRight:
      pointer = _bubblePointerTopImage, h = -1, v = -1;
      break;
    case ScreenToolTipBoundary::BottomFarLeft:
      pointer = _bubblePointerBottomImage, h = 1, v = 1;
      break;
    case ScreenToolTipBoundary::BottomMiddle:
      pointer = _bubblePointerBottomImage, h = 0, v = 1;
      break;
    case ScreenToolTipBoundary::BottomFarRight:
      pointer = _bubblePointerBottomImage, h = -1, v = 1;
      break;
    default:
      return;
  }
  const float s = _toolTipHeightScaler;
  const Vec2 background = HalfBounds(_screenToolTipBackgroundImage);
  const float py = HalfBounds(pointer).y;
  if (_bubblePointerTopImage)
    _bubblePointerTopImage->transform->SetLocalPosition(
        {0, hasSpecialDecoSet ? _largeChestPrizeTipAboveOffset : _smallChestPrizeTipAboveOffset,
         0});
  if (_bubblePointerBottomImage)
    _bubblePointerBottomImage->transform->SetLocalPosition(
        {0, hasSpecialDecoSet ? _largeChestPrizeTipBelowOffSet : _smallChestPrizeTipBelowOffSet,
         0});
  // The distance is half of the background's half height plus the pointer's full height, both
  // scaled. With a scale of 1, a background half height of 2 and a pointer half height of 0.25 it
  // is 1 + 0.5 = 1.5, so v = -1 gives -1.5. The larger layout stretches that to -2.625.
  float vertical = v * (background.y * 0.5f * s + py * 2 * s);
  if (hasSpecialDecoSet) vertical *= 1.75f;
  _cardPosition = {h * background.x * 0.5f * s, vertical, 0};
  if (_prizeChestToolTipRectTransform)
    _prizeChestToolTipRectTransform->SetLocalPosition(_cardPosition);
  _pointer = pointer;
  if (pointer) {
    pointer->SetEnabled(true);
    // Read after the offsets above are applied, because `KeepCardOnScreen` adds its sideways shift
    // to this resting position.
    _pointerPosition = pointer->transform->LocalPosition();
  }
  _placed = true;
}

// Repeated each frame after the regular updates, so the card follows a chest that moves, for
// instance with a scrolling parent.
void PrizeChestScreenToolTipType::LateUpdate() { KeepCardOnScreen(); }

// Works from the resting position and not from where the card was last put, so corrections do not
// add up from frame to frame and the card returns once there is room again.
void PrizeChestScreenToolTipType::KeepCardOnScreen() {
  const Ref<RectTransform> card = _prizeChestToolTipRectTransform;
  if (!_placed || !card) return;
  // The card's own canvas may be seen by a camera of its own, so its sides are measured on the
  // screen from where the card rests, whatever its pop's scale.
  const Ref<Camera> camera = card->CanvasCamera();
  const Rect rest = card->LocalRect();
  // Takes x in the space of this transform, the one `_cardPosition` is measured in, and returns
  // screen pixels.
  const auto onScreen = [&](float x) {
    return RectTransform::WorldToScreenPoint(camera,
                                             transform->TransformPoint({x, _cardPosition.y, 0}))
        .x;
  };
  const float left = onScreen(_cardPosition.x + rest.x);
  const float right = onScreen(_cardPosition.x + rest.x + rest.width);
  const float pixelsPerUnit = rest.width > 0 ? (right - left) / rest.width : 0;
  // Written as a negated test so that NaN is rejected along with zero and negative scales, before
  // the division below.
  if (!(pixelsPerUnit > 0)) return;
  const float width = float(Screen::Width());
  float shift = 0;
  // On a screen 1000 wide with a margin of 20, a card from -30 to 370 moves by 50, and one from
  // 610 to 1010 moves by -30. A card from 100 to 1080 is wider than the 960 available, so it moves
  // by -90 and is centred, from 10 to 990. The width test comes first because such a card cannot
  // satisfy both margins.
  if (right - left > width - 2 * _screenEdgeMargin)
    shift = (width - left - right) / 2;
  else if (left < _screenEdgeMargin)
    shift = _screenEdgeMargin - left;
  else if (right > width - _screenEdgeMargin)
    shift = width - _screenEdgeMargin - right;
  // Turns pixels back into local units: at 2 pixels per unit a shift of 50 becomes 25. A shift of
  // 0 still writes the position, which undoes an earlier correction.
  const float units = shift / pixelsPerUnit;
  card->SetLocalPosition(_cardPosition + Vec3(units, 0, 0));
  if (!_pointer) return;
  const auto tail = _pointer->transform.As<RectTransform>();
  // The pointer moves against the card's shift to keep aiming at the chest, but not past the
  // card's side. With a card 200 wide and a tail 30 wide the reach is 70, so a shift of 25 moves
  // the pointer by -25 and a shift of 90 by only -70. The floor of 0 keeps the clamp's bounds in
  // order when the tail is wider than half the card.
  const float reach = std::max(rest.width / 2 - (tail ? tail->Size().x : 0.f), 0.f);
  _pointer->transform->SetLocalPosition(_pointerPosition +
                                        Vec3(std::clamp(-units, -reach, reach), 0, 0));
}

// Creates one element per prize and then sizes the card from the number of prizes in the line.
// Entries missing from the shorter lists are tolerated: a prize without an out-of-line mark counts
// as in line, and one without a quantity gets an empty text.
void PrizeChestScreenToolTipType::SetUpToolTipImagesAndQuantities(const PrizeRewardInfo& prizes) {
  if (!_screenToolTipElementPrefab) return;
  for (size_t i = 0; i < prizes.prizeImages.size(); ++i) {
    const bool outOfLine = i < prizes.outOfLines.size() && prizes.outOfLines[i];
    const Ref<RectTransform> parent =
        outOfLine ? _specialScreenToolTipDecoSetReward : _screenToolTipBackgroundHorizontalExtender;
    const auto line = Instantiate(_screenToolTipElementPrefab, Ref<Transform>(parent));
    const auto element = line ? line->GetComponent<ScreenToolTipElement>() : nullptr;
    if (!element) continue;
    element->Setup(prizes.prizeImages[i],
                   i < prizes.prizeQuantityStrings.size() ? prizes.prizeQuantityStrings[i] : "");
    _prizeChestElements.push_back(element);
  }
  // The row and the card around it grow to hold every prize in the line.
  const auto row = _screenToolTipBackgroundHorizontalExtender;
  const auto layout = row ? row->GetComponent<HorizontalLayoutGroup>() : nullptr;
  // The width comes from the prefab, so the computation does not depend on the new elements having
  // been laid out yet.
  const auto element = _screenToolTipElementPrefab->transform.As<RectTransform>();
  if (!row || !element) return;
  int inLine = 0;
  for (size_t i = 0; i < prizes.prizeImages.size(); ++i)
    if (i >= prizes.outOfLines.size() || !prizes.outOfLines[i]) ++inLine;
  // Three prizes 100 wide with a spacing of 10 need 300 + 20 = 320. With no prize in the line, the
  // floor of 0 keeps the spacing from turning negative.
  const float width =
      static_cast<float>(inLine) * element->Size().x +
      static_cast<float>(std::max(inLine - 1, 0)) * (layout ? layout->Spacing() : 0);
  const Vec2 rowSize = row->Size();
  // The row grows but does not shrink. If 320 is needed and the row has 250, it becomes 320 and
  // the card gains the same 70, so its side borders keep their width.
  if (width <= rowSize.x) return;
  row->SetSize({width, rowSize.y});
  if (_prizeChestBackgroundRectTransform) {
    const Vec2 card = _prizeChestBackgroundRectTransform->Size();
    _prizeChestBackgroundRectTransform->SetSize({card.x + width - rowSize.x, card.y});
  }
}

// Stops tweens still running on the bubble before starting new ones, so that opening and closing
// do not pull its scale in two directions.
void PrizeChestScreenToolTipType::ToggleScreenToolTipType(bool isActive) {
  const auto bubble =
      _prizeChestToolTipRectTransform ? Ref<Transform>(_prizeChestToolTipRectTransform) : transform;
  tween::Kill(bubble);
  if (isActive) {
    // Scaled to zero before the object is activated, otherwise the bubble could flash at its old
    // size.
    bubble->SetLocalScale(Vec3(0));
    sceneObject->SetActive(true);
    AudioManager::Play(_prizeChestPopUpSFX);
    // Grows past the final size and then settles back. The intro counts as complete at the peak,
    // not at the end: with 0.2 seconds to grow and 0.1 to settle, the background effects and the
    // intro event come at 0.2 and the scaling ends at 0.3.
    tween::Sequence(this)
        .Append(tween::Scale(bubble, _toggleChestPrizePopInOverSize,
                             _toggleChestPrizePopInOverSizeTime))
        .AppendCallback(Bind(this, [this] { BackgroundEffects(true); }))
        .Append(
            tween::Scale(bubble, _toggleChestPrizePopInEndSize, _toggleChestPrizePopInSettleTime))
        .InsertCallback(_toggleChestPrizePopInOverSizeTime,
                        Bind(this, [this] { InvokeOnIntroAnimationComplete(); }));
  } else {
    // The object stays active until the shrinking is over. The outro event is raised last and
    // makes the chest stop listening for taps.
    tween::Sequence(this)
        .Append(tween::Scale(bubble, _toggleChestPrizePopOutOverSize,
                             _toggleChestPrizePopOutOverSizeTime))
        .Append(
            tween::Scale(bubble, _toggleChestPrizePopOutEndSize, _toggleChestPrizePopOutSettleTime))
        .AppendCallback(Bind(this, [this] {
          sceneObject->SetActive(false);
          BackgroundEffects(false);
          InvokeOnOutroAnimationComplete();
        }));
  }
}

void PrizeChestScreenToolTipType::BackgroundEffects(bool on) {
  if (!on) {
    for (const auto& effect : _prizeChestBackGroundParticleEffects)
      if (effect)
        if (const auto particles = effect->GetComponent<ParticleSystem>()) particles->Stop();
    return;
  }
  // The effects are made at the first opening and reused afterwards. The flag is set before the
  // prefabs are checked, so a missing prefab is not tried again, while a missing background image
  // leaves the attempt open for the next time.
  if (!_effectsMade && _screenToolTipBackgroundImage) {
    _effectsMade = true;
    const Ref<Transform> background = _screenToolTipBackgroundImage->transform;
    if (_prizeChestBackGroundCenterBurstParticleEffectPrefab)
      _prizeChestBackGroundParticleEffects.push_back(
          Instantiate(_prizeChestBackGroundCenterBurstParticleEffectPrefab, background));
    if (_prizeChestBackGroundCornerIdleParticleEffectPrefab && _prizeChestBackgroundRectTransform) {
      // A card 400 wide with a width offset of 20 gives c = 180, so the two corner effects sit at
      // -180 and 180. The width is read at this moment, so it includes any growth from the prizes
      // already added.
      const float c =
          _prizeChestBackgroundRectTransform->Size().x * 0.5f - _chestPrizeWidthSizeOffSet;
      for (const float x : {-c, c}) {
        const auto corner =
            Instantiate(_prizeChestBackGroundCornerIdleParticleEffectPrefab, background);
        corner->transform->SetLocalPosition({x, _chestPrizeHeightSizeOffSet, 0});
        _prizeChestBackGroundParticleEffects.push_back(corner);
      }
    }
  }
  for (const auto& effect : _prizeChestBackGroundParticleEffects) Play(effect);
}

// Shows or hides the effects together with the room's bar, without stopping or restarting their
// particles. Before the first opening the list is empty and nothing happens.
void PrizeChestScreenToolTipType::ToggleScreenToolTipTypeEffects(bool active) {
  for (const auto& effect : _prizeChestBackGroundParticleEffects)
    if (effect) effect->SetActive(active);
}

void PrizeChestScreenToolTipType::SetSortingOrder(Ref<Canvas> canvas, int order) {
  if (canvas) canvas->sortingOrder = order;
}

}  // namespace quillmoor
