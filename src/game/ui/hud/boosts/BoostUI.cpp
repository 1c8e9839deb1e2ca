/*
 * Drives a boost button from its creation to the moment a tap is handed on as an event. Initialize
 * stores the services and the stock, Start draws the first look and subscribes to the inventory,
 * and later changes arrive through Refresh, which picks between the unlimited look, a count-up and
 * a plain redraw. The buttons share the static purchase events: while one counts up new stock,
 * those that have started are locked until it ends. ShowStock draws from isSelected, isInfinite
 * and _boostQuantity, so code that changes them has to redraw afterwards.
 */
#include "game/ui/hud/boosts/BoostUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/economy/inventory/BoostQuantity.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/match3/specials/boosts/InGameBoostConfig.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/dialog/TutorialDialogScreen.h"
#include "game/ui/tags/UIElementTagProvider.h"
#include "game/ui/windows/input/GUIInput.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

namespace {

constexpr std::string_view kPurchaseWindow = "NivoraBuyBoostPopup";
constexpr std::string_view BOUNCE_ANIMATION_BOOL_KEY = "isBeingRecommended";
constexpr std::string_view TAPPED_ANIMATION_BOOL_KEY = "isTapped";
constexpr float PUNCH_SCALE_INITIAL_DELAY = 0.3f;
constexpr float PUNCH_SCALE_AMOUNT = 0.5f;
constexpr float PUNCH_SCALE_DURATION = 0.25f;
constexpr float INTRO_SCALE_AMOUNT = 1.05f;
constexpr float INTRO_SCALE_DURATION = 0.6f;
constexpr float BOOST_LOCKED_DIALOG_DESTROY_DELAY = 2;
constexpr int kReminderSortingOrder = 3;

void Show(Ref<Component> part, bool shown) { part->sceneObject->SetActive(shown); }

// Where no Match3Manager exists, the pause test is skipped. A reward popup on top blocks taps;
// other popups do not.
bool AreTapsAllowed() {
  if (Match3Manager::IsInstanceValid() && Match3Manager::Instance()->IsGamePaused()) return false;
  const Ref<Window> top = WindowManager::Instance()->currentPopup;
  return !top || top->windowId != "GrantRewardPopup";
}

bool IsLevelInPlay() {
  if (!Match3Manager::IsInstanceValid()) return false;
  const Ref<Match3Logic> logic = Match3Manager::Instance()->logic;
  return logic->IsPlaying() && !logic->HasUserQuit;
}

}  // namespace

Shared<InGameBoostConfig> FindBoostLook(const std::vector<Shared<InGameBoostConfig>>& looks,
                                        std::string_view boostType) {
  const auto found =
      std::ranges::find_if(looks, [&](const auto& look) { return look->boostType == boostType; });
  return found != looks.end() ? *found : nullptr;
}

// The delay runs on unscaled time, so the dialog also leaves while the game's time is stopped. The
// returned object lasts for 2 seconds plus its exit animation, so a caller must not count on it
// later.
Ref<SceneObject> ShowBoostTooltip(Ref<TutorialDialogScreen> dialogTemplate, Ref<Transform> parent,
                                  const std::string& text) {
  const Ref<TutorialDialogScreen> dialog = Instantiate(dialogTemplate, parent);
  dialog->SetLayout(TutorialDialogScreen::Layout::Basic);
  dialog->SetText(text);
  dialog->SetOrientation(TutorialDialogScreen::Orientation::Center);
  tween::DelayedCall(dialog, BOOST_LOCKED_DIALOG_DESTROY_DELAY, [dialog] {
    // Added before the animation starts, so that its end cannot be missed.
    dialog->ExitAnimationComplete.Add(dialog, [dialog] { Destroy(dialog->sceneObject); });
    dialog->PlayExitAnimation();
  }).Unscaled();
  return dialog->sceneObject;
}

ENGINE_DESCRIBE(BoostUI) {
  ENGINE_FIELDS(_backgroundImage, _boostImage, _inventoryCircleImage, _lockImage, _plusImage,
                _infiniteImage, _boostButton, _inventoryText, _selectedCheckmark,
                _boostActiveSprite, _boostInactiveSprite, _lockedSprite,
                _inventoryCircleHasInventorySprite, _inventoryCircleNoInventorySprite,
                _unlimitedBoostTimerWidget, _boostReminderAnimator, _boostReminderShineMaterial,
                _selectBoostAudioKey, _unselectBoostAudioKey, _lockedBoostAudioKey);
  ENGINE_METHODS(OnClick);
}

// The configuration has to be stored before boostType() is called, since that reads it. The
// inventory must know this kind of boost, because the result of GetBoostQuantity is used without a
// test. inGameConfig may be null: the button then gets no tag, and Start hides its picture.
void BoostUI::Initialize(Shared<InventoryService> inventory, Shared<BoostConfig> config,
                         Shared<InGameBoostConfig> inGameConfig, bool unlocked) {
  _inventoryService = std::move(inventory);
  _boostConfig = std::move(config);
  _inGameBoostConfig = std::move(inGameConfig);
  _isUnlocked = unlocked;
  _boostQuantity = _inventoryService->GetBoostQuantity(boostType())->boostCount;
  isSelected = false;
  _inputEngineAction = GetComponent<InputEngineAction>();
  SetName(boostType());
  if (_inGameBoostConfig && _inGameBoostConfig->boostUIElementTag)
    GetOrAddComponent<UIElementTagProvider>()->tags().push_back(
        _inGameBoostConfig->boostUIElementTag);
}

const std::string& BoostUI::boostType() const { return _boostConfig->boostType; }

bool BoostUI::IsUnlimited() const { return _inventoryService->HasUnlimitedBoost(boostType()); }

void BoostUI::Start() {
  if (!_boostConfig) return;
  OnBoostPurchaseBegan.Add(this, &BoostUI::HandleOnBoostPurchaseBegan);
  UpdateButtonImageAndAudio();
  Show(_lockImage, !_isUnlocked);
  Show(_inventoryCircleImage, _isUnlocked);
  // A locked button does not follow the inventory. Both events lead to the same handler, as
  // Refresh finds out by itself whether the boost has become unlimited.
  if (_isUnlocked) {
    _inventoryService->OnBoostQuantityChanged.Add(this, &BoostUI::HandleOnBoostQuantityChanged);
    _inventoryService->OnUnlimitedBoostAdded.Add(this, &BoostUI::HandleOnBoostQuantityChanged);
  }
  // This comes after the circle was shown above, because the unlimited look hides it again.
  if (IsUnlimited()) {
    MarkBoostAsUnlimited();
  } else {
    ShowStock(_boostQuantity > 0);
  }
  Show(_boostImage, bool(_inGameBoostConfig));
  if (_inGameBoostConfig)
    _boostImage->sprite =
        _isUnlocked ? _inGameBoostConfig->normalBoostImage : _inGameBoostConfig->lockedBoostImage;
}

void BoostUI::OnDisable() {
  // The count-up dies with its object, and would leave every other button locked.
  if (std::exchange(_isCountingUp, false)) OnBoostPurchaseEnded();
}

// Exactly one of four marks is visible: the check mark when selected, else _infiniteImage when
// infinite, else the number if there is stock, else the plus. The circle's sprite follows hasStock
// alone, which is why MarkBoostAsInfinite passes true whatever the count.
void BoostUI::ShowStock(bool hasStock) {
  _inventoryText->SetText(std::to_string(_boostQuantity));
  _inventoryCircleImage->sprite =
      hasStock ? _inventoryCircleHasInventorySprite : _inventoryCircleNoInventorySprite;
  Show(_selectedCheckmark, isSelected);
  Show(_infiniteImage, !isSelected && isInfinite);
  Show(_inventoryText, !isSelected && !isInfinite && hasStock);
  Show(_plusImage, !isSelected && !isInfinite && !hasStock);
}

// Being locked outranks being selected, and the animator is left alone for a locked button.
void BoostUI::UpdateButtonImageAndAudio() {
  _backgroundImage->sprite = !_isUnlocked ? _lockedSprite
                             : isSelected ? _boostActiveSprite
                                          : _boostInactiveSprite;
  if (_inputEngineAction)
    _inputEngineAction->audioEvent = !_isUnlocked ? _lockedBoostAudioKey
                                     : isSelected ? _selectBoostAudioKey
                                                  : _unselectBoostAudioKey;
  if (_isUnlocked) _boostReminderAnimator->SetBool(TAPPED_ANIMATION_BOOL_KEY, isSelected);
}

// The order of the tests decides what a tap does. An unlimited boost is reported before the pause
// and lock tests and is not toggled, so a tap cannot deselect it. It shares OnLockedBoostUIClicked
// with locked boosts, so listeners have to tell the two apart.
void BoostUI::OnClick() {
  OnBoostClicked();
  if (IsUnlimited()) return OnLockedBoostUIClicked(_boostConfig);
  if (!AreTapsAllowed() || _isBoostButtonLocked) return;
  if (!_isUnlocked) return OnLockedBoostUIClicked(_boostConfig);
  if (_boostQuantity < 1 && !isInfinite) return OpenPurchasePopup();
  ToggleBoostUIButton();
  OnBoostUIClicked(this, _inGameBoostConfig);
}

// The subscription to OnExit doubles as the sign that this button's popup is open: a second tap
// finds it and opens no other. HandleOnWindowLogicExit removes it once that window closes.
void BoostUI::OpenPurchasePopup() {
  if (WindowLogic::OnExit.Contains(this, &BoostUI::HandleOnWindowLogicExit)) return;
  WindowManager::Instance()->NavigateTo(
      kPurchaseWindow, WindowViewConfiguration::WithList({_boostConfig, _inGameBoostConfig}));
  OnBuyBoostPopupShown();
  WindowLogic::OnExit.Add(this, &BoostUI::HandleOnWindowLogicExit);
}

void BoostUI::HandleOnWindowLogicExit(const std::string& windowId) {
  if (windowId != kPurchaseWindow) return;
  WindowLogic::OnExit.RemoveAll(this);
  OnBuyBoostPopupClosed();
}

void BoostUI::ToggleBoostUIButton() {
  isSelected = !isSelected;
  UpdateButtonImageAndAudio();
  ShowStock(_boostQuantity > 0);
}

// The selection is cleared first because the redraw reads it. An ordinary Refresh does not touch
// the background or the sound, hence the separate call.
void BoostUI::ResetSelectedStateAndRefresh() {
  isSelected = false;
  UpdateButtonImageAndAudio();
  Refresh(_inventoryService->GetBoostQuantity(boostType())->boostCount);
}

void BoostUI::HandleOnBoostQuantityChanged(const std::string& kind, int count) {
  if (kind == boostType()) Refresh(count);
}

// The number shown is the starting point: a rise from 2 to 5 starts CountUp(5), while a fall from
// 5 to 4 is drawn at once. A button that is not active takes a rise at once too. A further rise
// replaces a running count-up and goes on from the number already reached.
void BoostUI::Refresh(int count) {
  if (IsUnlimited()) return MarkBoostAsUnlimited();
  if (count > _boostQuantity && IsActiveAndEnabled()) {
    _countUp.Stop();
    _countUp = StartRoutine(CountUp(count));
    return;
  }
  _boostQuantity = count;
  ShowStock(count > 0);
}

// Going from 2 to 5 waits 0.3 s, then shows 3, 4 and 5 with 0.25 s after each, about 1.05 s in
// all. The exchange keeps a count-up that replaces a running one from announcing the purchase
// twice.
Routine BoostUI::CountUp(int count) {
  if (!std::exchange(_isCountingUp, true)) OnBoostPurchaseBegan();
  co_await Seconds(PUNCH_SCALE_INITIAL_DELAY);
  while (_boostQuantity < count) {
    ++_boostQuantity;
    ShowStock(true);
    PunchCircle();
    co_await Seconds(PUNCH_SCALE_DURATION);
  }
  // Cleared first, so that OnDisable does not announce the end again. The end must precede the
  // lock test below: it frees this button from the purchase lock, and what remains is a lock held
  // by the level.
  _isCountingUp = false;
  OnBoostPurchaseEnded();
  const BoostLocation location = _boostConfig->boostLocation;
  const bool canUseNow =
      location == BoostLocation::PreLevel || (location == BoostLocation::Match3 && IsLevelInPlay());
  // OnClick toggles, so a boost that is already selected would be switched off here.
  if (canUseNow && !_isBoostButtonLocked && !isSelected) OnClick();
}

void BoostUI::HandleOnBoostPurchaseBegan() {
  // A lock that the level holds must outlast the purchase.
  if (std::exchange(_isBoostButtonLocked, true)) return;
  OnBoostPurchaseEnded.Add(this, &BoostUI::HandleOnBoostPurchaseEnded);
}

void BoostUI::HandleOnBoostPurchaseEnded() {
  OnBoostPurchaseEnded.RemoveAll(this);
  _isBoostButtonLocked = false;
}

// Punches follow each other every 0.25 s, as long as one lasts, so the old one is ended before the
// next starts on the same circle.
void BoostUI::PunchCircle() {
  tween::Kill(_inventoryCircleImage->transform, true);
  tween::PunchScale(_inventoryCircleImage, kOne * PUNCH_SCALE_AMOUNT, PUNCH_SCALE_DURATION)
      .SetEase(Ease::OutBounce);
}

// Only a boost that the inventory calls unlocked is selected and started; otherwise the widget is
// just given the remaining time and no event is raised.
void BoostUI::MarkBoostAsUnlimited() {
  Show(_inventoryCircleImage, false);
  Show(_unlimitedBoostTimerWidget, true);
  if (_inventoryService->IsBoostUnlocked(_boostConfig)) {
    isSelected = true;
    StartUnlimitedTimer();
    OnUnlimitedBoostTriggered(true, _inGameBoostConfig);
  } else {
    _unlimitedBoostTimerWidget->SetTimer(_inventoryService->GetUnlimitedBoostTime(boostType()));
  }
  UpdateButtonImageAndAudio();
}

// This runs again on return from the background, so the old handler is removed first and the end
// is heard once. The remaining time is read anew from the inventory.
void BoostUI::StartUnlimitedTimer() {
  const int seconds = _inventoryService->GetUnlimitedBoostTime(boostType());
  _unlimitedBoostTimerWidget->TimerComplete.RemoveAll(this);
  _unlimitedBoostTimerWidget->StartTimer(TimeSpan::FromSeconds(seconds));
  _unlimitedBoostTimerWidget->TimerComplete.Add(this, &BoostUI::HandleTimerComplete);
}

// The selection is cleared before Refresh, which would otherwise draw the check mark. The count
// passed is the one shown, so no count-up starts; should the boost still be unlimited, Refresh
// brings that look back.
void BoostUI::HandleTimerComplete() {
  Show(_unlimitedBoostTimerWidget, false);
  Show(_inventoryCircleImage, true);
  isSelected = false;
  OnUnlimitedBoostTriggered(false, _inGameBoostConfig);
  Refresh(_boostQuantity);
  UpdateButtonImageAndAudio();
}

void BoostUI::OnApplicationPause(bool paused) {
  if (!paused && _isUnlocked && IsUnlimited()) StartUnlimitedTimer();
}

void BoostUI::MarkBoostAsInfinite() {
  isInfinite = true;
  ShowStock(true);
  PunchCircle();
}

void BoostUI::SetButtonEnabled(bool enabled) { _boostButton->interactable = enabled; }

void BoostUI::StartBoostReminderAnimation() {
  _boostReminderAnimator->SetBool(BOUNCE_ANIMATION_BOOL_KEY, true);
  _backgroundImage->material = _boostReminderShineMaterial;
  // Repeated calls leave a single canvas.
  if (_boostReminderCanvas) return;
  _boostReminderCanvas = _boostImage->AddComponent<Canvas>();
  _boostReminderCanvas->overrideSorting = true;
  _boostReminderCanvas->sortingLayer = "UI";
  _boostReminderCanvas->sortingOrder = kReminderSortingOrder;
}

void BoostUI::StopBoostReminderAnimation() {
  _boostReminderAnimator->SetBool(BOUNCE_ANIMATION_BOOL_KEY, false);
  _backgroundImage->material = nullptr;
  Destroy(std::exchange(_boostReminderCanvas, nullptr));
}

// Grows to 1.05 in 0.3 s, then returns to 1 in another 0.3 s. The second tween is not awaited, so
// the routine ends as the shrinking begins.
Routine BoostUI::AnimateBoostButtonIntro(float delay) {
  co_await Seconds(delay);
  co_await tween::Scale(this, INTRO_SCALE_AMOUNT, INTRO_SCALE_DURATION / 2).SetEase(Ease::InCubic);
  tween::Scale(this, 1.f, INTRO_SCALE_DURATION / 2).SetEase(Ease::OutCubic);
}

}  // namespace quillmoor
