/*
 * Shows the piggy bank to the player and passes the player's presses back to the purchase code.
 * PiggyBankPopupController holds both the outer window's logic and the inner window that draws the
 * stage, coins, price and timer. The inner window buys nothing itself: its Execute methods raise
 * events, and the controller declares a handler for each of them. The info screen is split in the
 * same way, into an inner component and a window logic, with its own controller that fills it
 * through IWindowConfigurator.
 */
#pragma once

#include "game/Game.h"
#include "game/startup/assets/AssetReferences.h"
#include "game/store/piggybank/PiggyBankPayerTier.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

// Declarations are enough here because these types are held through Ref or Shared. PiggyBankPopup
// must be known before its own definition, since the controller above it keeps a Ref to it. Code
// that awaits ExecutePurchase needs the full definition of PiggyBankPurchaseResult.
class Counter;
class NoAdsBanner;
class PiggyBankPopup;
class PiggyBankService;
class ProgressBarMarker;
struct PiggyBankPurchaseResult;

/// The pictures of one stage of the bank: pig, pillow, background.
class PiggyBankStageComponentsViewConfigurator : public Component {
  ENGINE_TYPE(PiggyBankStageComponentsViewConfigurator, Component)

 public:
  Task<> SetupAsync(Shared<PiggyBankStageConfig> stageConfig);
  // Drops the task, so the caller cannot tell when the setup ends. Await SetupAsync instead where
  // the next step depends on the stage's pictures being in place.
  void Setup(Shared<PiggyBankStageConfig> stageConfig) { SetupAsync(std::move(stageConfig)); }
  void TearDownActivePiggyBankStageConfig();

 protected:
  void OnDestroy() override;

 private:
  OrderedMap<PiggyBankStageViewComponent, Ref<Image>> _piggyBankStageViewComponentsConfiguration;
  Shared<PiggyBankStageConfig> _activeStageConfig;
  int _setups = 0;
};

/// What the piggy-bank popup shows: the stage, the coins filling up, the time left and the price.
class PiggyBankPopupInnerWindow : public Component {
  ENGINE_TYPE(PiggyBankPopupInnerWindow, Component)

 public:
  // Raised by the three Execute methods below. Without a subscriber a press does nothing, so the
  // handlers have to be added before the player can use the window.
  Event<> OnClosePopupExecuted, OnPurchaseExecuted, OnInfoPopupExecuted;

  void SetPiggyBankStagesFromConfig(const Shared<PiggyBankConfig>& bank);
  Task<> DisplayPiggyBankStage(Shared<PiggyBankStageConfig> last,
                               Shared<PiggyBankStageConfig> current, int requiredCoinsForEnough);
  void SetTargetProduct(Shared<Product> product);
  void SetCoinCount(int count);
  void RunFillingAnimations(int count);
  void StartTimer(DateTime date);
  void StopTimer();
  void HideTimer();
  void ShowNoStoreFoundErrorMessage();
  /// The stage-switch clip calls it at its end.
  void CompletedSwitchAnimation();
  void ExecutePurchase() { OnPurchaseExecuted(); }
  void ExecuteClosePopup() { OnClosePopupExecuted(); }
  void ExecuteOpenInformationWindow() { OnInfoPopupExecuted(); }

 private:
  Ref<TimerWidget> _timerWidget;
  Ref<Counter> _coinsCounter;
  // The last and the current stage have a configurator each, so one stage's pictures can be set up
  // or torn down without touching the other's.
  Ref<PiggyBankStageComponentsViewConfigurator> _piggyBankLastStageComponentsViewConfigurator;
  Ref<PiggyBankStageComponentsViewConfigurator> _piggyBankCurrentStageComponentsViewConfigurator;
  Ref<NoAdsBanner> _noAdsBanner;
  // The enabled and the disabled button are separate objects with a price text each. A new price
  // has to be written to both texts, or the two buttons show different prices.
  Ref<SceneObject> _buyButton, _buyButtonDisabled;
  Ref<Text> _buyButtonPriceText, _buyButtonDisabledPriceText;
  std::string _titleLocKey;
  Ref<Text> _titleText, _descriptionText;
  std::string _failStoreHeader, _failStoreBody;
  Ref<ProgressBar> _progressBar;
  OrderedMap<PiggyBankCompletionStage, Ref<ProgressBarMarker>> _progressBarMarkers;
  int _currentCoinCount = 0;
  int _maxCoinCount = 0;
  Shared<Product> _targetProduct;
  Shared<PiggyBankStageConfig> _piggyBankLastStageConfig, _piggyBankCurrentStageConfig;
};

/// One showing of the piggy-bank popup, from its opening to its close, with the purchase.
class PiggyBankPopupController : public Object {
 public:
  static constexpr char PIGGY_BANK_MAIN_POPUP[] = "PiggyBankPopup";
  // PiggyBankInfoScreenController repeats this text in a constant of its own. Change both
  // together, or the two classes name different popups.
  static constexpr char PIGGY_BANK_INFO_POPUP[] = "PiggyBankInfoPopup";
  // The value is the general reward popup's name and does not follow the constant's name, so
  // search for the text when looking for its window.
  static constexpr char PIGGY_BANK_CHEST_POPUP[] = "GrantRewardPopup";

  PiggyBankPopupController(Shared<PiggyBankService> piggyBankService,
                           Shared<ZuraService> zuraService);

  /// Ends when the popup has closed.
  Task<> ShowPopup(AssetReference innerWindowAssetReference);
  Task<PiggyBankPurchaseResult> ExecutePurchase();

 private:
  void HandleOnClosePopupExecuted();
  void HandleOnPurchaseExecuted();
  void HandleOnInfoPopupExecuted();
  Task<> OpenInfo();
  void SendZuraInteraction(const std::string& interaction);

  // Shared ownership keeps the service alive while the popup is open. The service in turn holds
  // this controller only in a local of its own ShowPopup, so the two release each other once that
  // coroutine ends.
  Shared<PiggyBankService> _piggyBankService;
  Shared<ZuraService> _zuraService;
  Shared<LocalizationService> _localizationService;
  Ref<Window> _activePopup;
  Ref<PiggyBankPopup> _piggyBankPopupWindowLogic;
  Ref<PiggyBankPopupInnerWindow> _piggyBankPopupInnerWindow;
};

/// The window around the popup's inner window.
class PiggyBankPopup : public NivoraWindowLogic {
  ENGINE_TYPE(PiggyBankPopup, NivoraWindowLogic)

 public:
  void RegisterInnerWindow(Ref<PiggyBankPopupInnerWindow> inner);
  void SetStoreInteractionWidgetActive(bool active);
  Ref<Transform> GetMainWindowAnchor() const { return _mainWindowAnchor; }
  void CloseWindow();
  void WindowPreHide(Ref<Window> window, bool forward) override;
  HudElement GetHudElementsForWindow() override { return HudElement::Coins; }
  Ref<PiggyBankPopupInnerWindow> piggyBankPopupInnerWindow() const { return _inner; }

 private:
  Ref<Transform> _mainWindowAnchor;
  Ref<SceneObject> _storeInteractionWidget;
  Ref<PiggyBankPopupInnerWindow> _inner;
};

/// What the info screen shows: how the bank works and the time left.
class PiggyBankInfoPopupInner : public Component {
  ENGINE_TYPE(PiggyBankInfoPopupInner, Component)

 public:
  Event<> OnExitPressed;

  void Initialize(const std::string& text, DateTime deadline, bool timerActive);
  void ExecuteExit() { OnExitPressed(); }

 protected:
  void OnDestroy() override;

 private:
  Ref<Text> _piggyBankInformation;
  Ref<TimerWidget> _timerWidget;
};

// The window around the info screen. Its content arrives through SetInnerWindow and is kept apart
// from the anchor it belongs under.
class PiggyBankInfoPopup : public NivoraWindowLogic {
  ENGINE_TYPE(PiggyBankInfoPopup, NivoraWindowLogic)

 public:
  void SetInnerWindow(Ref<PiggyBankInfoPopupInner> inner);
  void WindowPreHide(Ref<Window> window, bool forward) override;

 private:
  Ref<Transform> _innerWindowAnchor;
  Ref<PiggyBankInfoPopupInner> _innerWindow;
};

/// Fills the info screen once it opens.
class PiggyBankInfoScreenController : public Object, public IWindowConfigurator {
 public:
  static constexpr char PIGGY_BANK_INFO_POPUP[] = "PiggyBankInfoPopup";

  // Both services are taken by value and moved into the members, so the controller shares their
  // ownership for as long as it lives.
  PiggyBankInfoScreenController(Shared<PiggyBankService> piggyBankService,
                                Shared<LocalizationService> localizationService)
      : _piggyBankService(std::move(piggyBankService)),
        _localizationService(std::move(localizationService)) {}

  Shared<WindowViewConfiguration> GetWindowConfiguration() override;
  // The interface's call is synchronous, so the task of DisplayWindow is dropped here. The window
  // may still be unfilled when this returns.
  void InitializeWindow(Ref<Window> window) override { DisplayWindow(window); }
  Task<> DisplayWindow(Ref<Window> window);

 private:
  Shared<PiggyBankService> _piggyBankService;
  Shared<LocalizationService> _localizationService;
};

}  // namespace quillmoor
