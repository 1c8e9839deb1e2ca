#pragma once

#include "game/Game.h"

namespace quillmoor {

class InputEngineAction;

/// The first of `looks` for that kind of boost, or none.
Shared<InGameBoostConfig> FindBoostLook(const std::vector<Shared<InGameBoostConfig>>& looks,
                                        std::string_view boostType);
/// Says why a boost cannot be used, in a dialog that leaves by itself.
Ref<SceneObject> ShowBoostTooltip(Ref<TutorialDialogScreen> dialogTemplate, Ref<Transform> parent,
                                  const std::string& text);

/// The button of one kind of boost, before a level or in it. It shows the stock and reports taps;
/// it never spends a boost itself.
class BoostUI : public Component {
  ENGINE_TYPE(BoostUI, Component)

 public:
  static inline Event<> OnBoostClicked, OnBoostPurchaseBegan, OnBoostPurchaseEnded;

  Event<Ref<BoostUI>, Shared<InGameBoostConfig>> OnBoostUIClicked;  ///< After it has toggled.
  Event<Shared<BoostConfig>> OnLockedBoostUIClicked;
  Event<bool, Shared<InGameBoostConfig>> OnUnlimitedBoostTriggered;
  Event<> OnBuyBoostPopupShown, OnBuyBoostPopupClosed;

  bool isSelected = false;
  bool isInfinite = false;  ///< A tutorial gives it for free.

  /// Right after it is created, before it starts.
  void Initialize(Shared<InventoryService> inventory, Shared<BoostConfig> config,
                  Shared<InGameBoostConfig> inGameConfig, bool unlocked);
  bool isUnlocked() const { return _isUnlocked; }
  const std::string& boostType() const;
  bool isBoostButtonLocked() const { return _isBoostButtonLocked; }

  void OnClick();
  void ToggleBoostUIButton();
  void ResetSelectedStateAndRefresh();
  /// A higher count than the one shown is counted up to, and then selects the boost.
  void Refresh(int count);
  void MarkBoostAsUnlimited();
  void MarkBoostAsInfinite();
  void SetButtonEnabled(bool enabled);
  void SetBoostButtonLock(bool locked) { _isBoostButtonLocked = locked; }
  void StartBoostReminderAnimation();
  void StopBoostReminderAnimation();
  Routine AnimateBoostButtonIntro(float delay);
  void UpdateButtonImageAndAudio();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool IsUnlimited() const;
  void OpenPurchasePopup();
  void ShowStock(bool hasStock);

  void PunchCircle();
  void StartUnlimitedTimer();
  Routine CountUp(int count);
  void HandleOnBoostQuantityChanged(const std::string& kind, int count);
  void HandleOnBoostPurchaseBegan();
  void HandleOnBoostPurchaseEnded();
  void HandleTimerComplete();
  void HandleOnWindowLogicExit(const std::string& windowId);

  Ref<Image> _backgroundImage, _boostImage, _inventoryCircleImage, _lockImage, _plusImage,
      _infiniteImage;
  Ref<Button> _boostButton;
  Ref<Text> _inventoryText;
  Ref<Image> _selectedCheckmark;
  Shared<Sprite> _boostActiveSprite, _boostInactiveSprite, _lockedSprite;
  Shared<Sprite> _inventoryCircleHasInventorySprite, _inventoryCircleNoInventorySprite;
  Ref<TimerWidget> _unlimitedBoostTimerWidget;
  Ref<Animator> _boostReminderAnimator;
  Shared<Material> _boostReminderShineMaterial;
  std::string _selectBoostAudioKey, _unselectBoostAudioKey, _lockedBoostAudioKey;

  Shared<InventoryService> _inventoryService;
  Shared<BoostConfig> _boostConfig;
  Shared<InGameBoostConfig> _inGameBoostConfig;
  Ref<InputEngineAction> _inputEngineAction;
  Ref<Canvas> _boostReminderCanvas;
  RoutineHandle _countUp;
  int _boostQuantity = 0;  ///< As shown.
  bool _isCountingUp = false;
  bool _isUnlocked = false;
  bool _isBoostButtonLocked = false;
};

}  // namespace quillmoor
