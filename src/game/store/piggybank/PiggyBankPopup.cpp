/*
 * Runs the piggy bank popup, its purchase and its information window. ShowPopup carries one
 * showing in a single coroutine: it loads the inner window, fills it with the last displayed
 * totals, opens the outer window, animates to the current totals, waits for the close and cleans
 * up. Buttons on the inner window raise events that the controller and the outer window each
 * listen to. Scene objects can disappear during any wait, so Refs are tested again after it, while
 * controllers hold themselves through a Shared `self`.
 */
#include "game/store/piggybank/PiggyBankPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardService.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/store/tiles/StorePanels.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"
#include "game/ui/hud/widgets/Counter.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(PiggyBankStageComponentsViewConfigurator) {
  ENGINE_FIELDS(_piggyBankStageViewComponentsConfiguration);
}
ENGINE_DESCRIBE(PiggyBankPopupInnerWindow) {
  ENGINE_FIELDS(_timerWidget, _coinsCounter, _piggyBankLastStageComponentsViewConfigurator,
                _piggyBankCurrentStageComponentsViewConfigurator, _noAdsBanner, _buyButton,
                _buyButtonDisabled, _buyButtonPriceText, _buyButtonDisabledPriceText, _titleLocKey,
                _titleText, _descriptionText, _failStoreHeader, _failStoreBody, _progressBar,
                _progressBarMarkers);
  ENGINE_METHODS(ExecutePurchase, ExecuteClosePopup, ExecuteOpenInformationWindow,
                 CompletedSwitchAnimation);
}
ENGINE_DESCRIBE(PiggyBankPopup) { ENGINE_FIELDS(_mainWindowAnchor, _storeInteractionWidget); }
ENGINE_DESCRIBE(PiggyBankInfoPopupInner) {
  ENGINE_FIELDS(_piggyBankInformation, _timerWidget);
  ENGINE_METHODS(ExecuteExit);
}
ENGINE_DESCRIBE(PiggyBankInfoPopup) { ENGINE_FIELDS(_innerWindowAnchor); }

namespace {

void SetTextIfPresent(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActiveIfPresent(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Place(Ref<SceneObject> inner, Ref<Transform> anchor, Vec3 position = {}) {
  // The false argument and the two resets give the inner window the anchor's own frame, whatever
  // scale or offset it was loaded with. `inner` is not tested here, so callers do that.
  inner->transform->SetParent(anchor, false);
  inner->transform->SetLocalScale(Vec3(1));
  inner->transform->SetLocalPosition(position);
}

}  // namespace

// Stage pictures.

Task<> PiggyBankStageComponentsViewConfigurator::SetupAsync(
    Shared<PiggyBankStageConfig> stageConfig) {
  // A component cannot be kept alive from here, so this Ref is only tested after each load to see
  // whether it still exists.
  const Ref<PiggyBankStageComponentsViewConfigurator> self = this;
  // Must come before `_activeStageConfig` is replaced, since the teardown reads it to know which
  // assets to release.
  TearDownActivePiggyBankStageConfig();
  // Numbers this run. If setup 1 is waiting for a sprite when setup 2 starts, `_setups` is 2 when
  // setup 1 resumes, and it stops without touching the images.
  const int setup = ++_setups;
  _activeStageConfig = stageConfig;
  if (!stageConfig) co_return;
  for (const auto& [component, image] : _piggyBankStageViewComponentsConfiguration) {
    const auto reference = stageConfig->piggyBankStageViewComponentsConfiguration.find(component);
    // A component without a picture in this stage is skipped before it is disabled, so it keeps
    // what it was showing.
    if (!image || reference == stageConfig->piggyBankStageViewComponentsConfiguration.end())
      continue;
    // Hidden during the load, so that the previous stage's picture, whose asset has just been
    // released, does not show.
    image->SetEnabled(false);
    const Shared<Sprite> sprite = co_await reference->second.LoadAssetAsync().AsTask();
    // A later setup has taken over.
    if (!self || setup != _setups) co_return;
    image->sprite = sprite;
    image->SetEnabled(true);
  }
}

void PiggyBankStageComponentsViewConfigurator::TearDownActivePiggyBankStageConfig() {
  if (!_activeStageConfig) return;
  for (const auto& [component, image] : _piggyBankStageViewComponentsConfiguration) {
    const auto reference =
        _activeStageConfig->piggyBankStageViewComponentsConfiguration.find(component);
    if (reference != _activeStageConfig->piggyBankStageViewComponentsConfiguration.end())
      reference->second.ReleaseAsset();
  }
  // Cleared so that a second teardown, for instance in OnDestroy, does not release the same assets
  // again.
  _activeStageConfig = nullptr;
}

void PiggyBankStageComponentsViewConfigurator::OnDestroy() {
  TearDownActivePiggyBankStageConfig();
  Base::OnDestroy();
}

// The popup's inner window.

void PiggyBankPopupInnerWindow::SetPiggyBankStagesFromConfig(const Shared<PiggyBankConfig>& bank) {
  if (!bank) return;
  // The bar's scale is the largest requirement of any stage. The maximum starts from the value
  // already held, so another call can only raise it.
  for (const auto& stage : bank->piggyBankStageConfigs)
    _maxCoinCount = std::max(_maxCoinCount, stage.requiredCoins);
  // The test for zero also protects the division below.
  if (!_progressBar || _maxCoinCount <= 0) return;
  _progressBar->SetMaxValue(static_cast<float>(_maxCoinCount));
  for (const auto& stage : bank->piggyBankStageConfigs) {
    // A stage that starts at zero coins gets no marker.
    if (stage.requiredCoins < 1 || !stage.stageConfig) continue;
    const auto marker = _progressBarMarkers.find(stage.stageConfig->piggyBankCompletionStage);
    if (marker == _progressBarMarkers.end() || !marker->second) continue;
    marker->second->UseProgressBar(_progressBar);
    // With stages at 50 and 100, the marker for 50 gets a scale of 1/100 = 0.01 and so belongs at
    // the middle of the bar.
    marker->second->Init(stage.requiredCoins, 1.f / static_cast<float>(_maxCoinCount),
                         _progressBar->direction());
  }
}

// Fills the texts and buttons, then loads the pictures for one or both stages. SetTargetProduct
// must have run before, because the choice of buttons depends on the product.
Task<> PiggyBankPopupInnerWindow::DisplayPiggyBankStage(Shared<PiggyBankStageConfig> last,
                                                        Shared<PiggyBankStageConfig> current,
                                                        int requiredCoinsForEnough) {
  const Ref<PiggyBankPopupInnerWindow> self = this;
  _piggyBankLastStageConfig = last;
  _piggyBankCurrentStageConfig = current;
  SetTextIfPresent(_titleText, Localized(_titleLocKey));
  if (current)
    SetTextIfPresent(_descriptionText, Localized(current->progressionText, requiredCoinsForEnough));
  if (_noAdsBanner) _noAdsBanner->Init();
  const bool canOpen = current && PiggyBankAuxiliary::CanOpen(current->piggyBankCompletionStage);
  // At most one of the two buttons shows. Without a product neither does, and without a current
  // stage neither does.
  SetActiveIfPresent(_buyButton, _targetProduct && canOpen);
  SetActiveIfPresent(_buyButtonDisabled, _targetProduct && current && !canOpen);
  if (_piggyBankCurrentStageComponentsViewConfigurator)
    co_await _piggyBankCurrentStageComponentsViewConfigurator->SetupAsync(current);
  if (!self) co_return;
  // Compares the config objects themselves, which works because two totals in the same stage share
  // one config.
  if (last != current) {
    if (_piggyBankLastStageComponentsViewConfigurator)
      co_await _piggyBankLastStageComponentsViewConfigurator->SetupAsync(last);
    if (!self) co_return;
    // On a change of stage the old picture is what shows first, so the new one is loaded but left
    // inactive.
    if (_piggyBankCurrentStageComponentsViewConfigurator)
      _piggyBankCurrentStageComponentsViewConfigurator->sceneObject->SetActive(false);
  } else {
    if (_piggyBankLastStageComponentsViewConfigurator)
      _piggyBankLastStageComponentsViewConfigurator->sceneObject->SetActive(false);
    // With no change of stage there is no switch to wait for, so its final step is run directly.
    CompletedSwitchAnimation();
  }
}

void PiggyBankPopupInnerWindow::CompletedSwitchAnimation() {
  // Hides the bar only after any switch, so that a bank that has just become full can still be
  // seen filling. The bar is not turned on again here.
  if (_progressBar && _piggyBankCurrentStageConfig &&
      !_piggyBankCurrentStageConfig->displayProgressionMeter)
    _progressBar->sceneObject->SetActive(false);
}

void PiggyBankPopupInnerWindow::SetTargetProduct(Shared<Product> product) {
  _targetProduct = product;
  if (!product) {
    SetActiveIfPresent(_buyButton, false);
    SetActiveIfPresent(_buyButtonDisabled, false);
    return;
  }
  // Both labels get the price, since DisplayPiggyBankStage decides only later which button is
  // shown.
  SetTextIfPresent(_buyButtonPriceText, product->GetPriceOfProductInRegion());
  SetTextIfPresent(_buyButtonDisabledPriceText, product->GetPriceOfProductInRegion());
}

void PiggyBankPopupInnerWindow::SetCoinCount(int count) {
  // Remembered as the starting point that RunFillingAnimations compares with; this method jumps to
  // the count, that one moves to it.
  _currentCoinCount = count;
  for (const auto& [stage, marker] : _progressBarMarkers)
    if (marker) marker->SetStartingProgressBarValue(static_cast<float>(count));
  if (_coinsCounter) _coinsCounter->SetAndInit(count);
  if (_progressBar) _progressBar->SetValue(static_cast<float>(count));
}

void PiggyBankPopupInnerWindow::RunFillingAnimations(int count) {
  // Nothing moves when the bar is hidden or the count is unchanged. CompletedSwitchAnimation may
  // already have hidden the bar for a stage without a meter.
  if (!_progressBar || !_progressBar->sceneObject->ActiveInHierarchy() ||
      !_progressBar->IsEnabled() || count == _currentCoinCount)
    return;
  _currentCoinCount = count;
  const float duration = _progressBar->CalculateAnimationDuration(static_cast<float>(count));
  _progressBar->AnimateValue(static_cast<float>(count));
  // The counter takes the bar's duration so that both arrive together, for example from 40 to 70.
  if (_coinsCounter) _coinsCounter->SetCountTo(count, duration);
}

void PiggyBankPopupInnerWindow::StartTimer(DateTime date) {
  if (!_timerWidget) return;
  _timerWidget->StopTimer();
  _timerWidget->StartTimer(date);
}

void PiggyBankPopupInnerWindow::StopTimer() {
  if (_timerWidget) _timerWidget->StopTimer();
}

void PiggyBankPopupInnerWindow::HideTimer() {
  if (_timerWidget) _timerWidget->HideTimer();
}

void PiggyBankPopupInnerWindow::ShowNoStoreFoundErrorMessage() {
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup(Localized(_failStoreHeader),
                                                          Localized(_failStoreBody), "");
}

// One showing.

PiggyBankPopupController::PiggyBankPopupController(Shared<PiggyBankService> piggyBankService,
                                                   Shared<ZuraService> zuraService)
    : _piggyBankService(std::move(piggyBankService)),
      _zuraService(std::move(zuraService)),
      _localizationService(Service::Get<LocalizationService>()) {}

Task<> PiggyBankPopupController::ShowPopup(AssetReference innerWindowAssetReference) {
  // Holds the controller for the whole showing, as the event handlers below are registered on it.
  const Shared<PiggyBankPopupController> self = SharedFrom(this);
  const auto service = _piggyBankService;
  const auto tiers = service->GetTierController();
  const Ref<SceneObject> instance = co_await innerWindowAssetReference.InstantiateAsync();
  if (!instance) co_return;
  _piggyBankPopupInnerWindow = instance->GetComponent<PiggyBankPopupInnerWindow>();
  const auto inner = _piggyBankPopupInnerWindow;
  if (!inner) {
    Destroy(instance);
    co_return;
  }
  inner->OnClosePopupExecuted.Add(this, &PiggyBankPopupController::HandleOnClosePopupExecuted);
  inner->OnPurchaseExecuted.Add(this, &PiggyBankPopupController::HandleOnPurchaseExecuted);
  inner->OnInfoPopupExecuted.Add(this, &PiggyBankPopupController::HandleOnInfoPopupExecuted);
  const auto bank = tiers->GetActivePiggyBankConfig();
  inner->SetPiggyBankStagesFromConfig(bank);
  const auto product = service->GetPiggyBankProduct();
  // Set before DisplayPiggyBankStage, which reads the product to choose a button.
  inner->SetTargetProduct(product);
  const auto stageOf = [&](int coins) {
    const auto stage = tiers->GetPiggyBankStageConfigFor(coins);
    return stage ? stage->stageConfig : nullptr;
  };
  co_await inner->DisplayPiggyBankStage(
      stageOf(service->GetLastDisplayedCoinTotal()), stageOf(service->GetCoinsTotal()),
      tiers->GetCoinsRequiredFor(PiggyBankCompletionStage::Enough));
  if (!inner) co_return;
  // Starts from the total the player saw last; RunFillingAnimations moves on to the current one
  // once the window is up.
  inner->SetCoinCount(service->GetLastDisplayedCoinTotal());
  // A zero duration means a bank without a time limit, so there is no countdown to show.
  if (tiers->GetPiggyBankDuration() == TimeSpan()) {
    inner->HideTimer();
  } else {
    inner->StartTimer(tiers->GetEndDate());
  }
  // Resumes at OnPreShow, so that the inner window can be placed in the outer one before it
  // appears.
  const OpenScreenAsyncOperation open(PIGGY_BANK_MAIN_POPUP,
                                      OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow,
                                      MakeShared<WindowViewConfiguration>());
  _activePopup = co_await open.AsTask();
  _piggyBankPopupWindowLogic =
      _activePopup ? _activePopup->windowLogic.As<PiggyBankPopup>() : Ref<PiggyBankPopup>();
  if (_piggyBankPopupWindowLogic && inner) {
    Place(inner->sceneObject, _piggyBankPopupWindowLogic->GetMainWindowAnchor());
    _piggyBankPopupWindowLogic->RegisterInnerWindow(inner);
  }
  if (inner) inner->RunFillingAnimations(service->GetCoinsTotal());
  if (!product) inner->ShowNoStoreFoundErrorMessage();
  // Waits for the full hide and not just its start, so the inner window stays in place while the
  // popup closes.
  co_await CloseScreenAsyncOperation(_activePopup,
                                     CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  if (inner) {
    RemoveAll(this, inner->OnClosePopupExecuted, inner->OnPurchaseExecuted,
              inner->OnInfoPopupExecuted);
    inner->StopTimer();
    Destroy(inner->sceneObject);
  }
  _piggyBankPopupWindowLogic = nullptr;
  _activePopup = nullptr;
  // Done last, because the steps above compare the last displayed total with the current one to
  // decide what to animate.
  service->RefreshLastDisplayedCoinTotal();
}

// Only reports the press. The closing itself comes from PiggyBankPopup, which listens to the same
// event.
void PiggyBankPopupController::HandleOnClosePopupExecuted() { SendZuraInteraction("close"); }

void PiggyBankPopupController::HandleOnPurchaseExecuted() {
  SendZuraInteraction("buy");
  // The task is not awaited; ExecutePurchase keeps the controller alive by itself until it ends.
  ExecutePurchase();
}

void PiggyBankPopupController::HandleOnInfoPopupExecuted() { OpenInfo(); }

Task<> PiggyBankPopupController::OpenInfo() {
  const auto info =
      MakeShared<PiggyBankInfoScreenController>(_piggyBankService, _localizationService);
  const OpenScreenAsyncOperation open(PIGGY_BANK_INFO_POPUP,
                                      OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow,
                                      info->GetWindowConfiguration());
  const Ref<Window> window = co_await open.AsTask();
  // DisplayWindow is not awaited either, and holds its own controller after `info` goes out of
  // scope here.
  if (window) info->DisplayWindow(window);
}

void PiggyBankPopupController::SendZuraInteraction(const std::string& interaction) {
  const auto tiers = _piggyBankService->GetTierController();
  const auto tier = tiers->piggyBankPayerTierConfig;
  const auto product = _piggyBankService->GetPiggyBankProduct();
  // Without a product nothing is reported, not even a close.
  if (!product || !_zuraService) return;
  const auto bank = tiers->GetActivePiggyBankConfig();
  int number = 0;
  if (tier && bank) {
    const auto& track = tier->piggyBankConfigsTrack;
    // The position counted from 1, so the second bank on the track is 2; 0 stands for no bank. A
    // bank listed twice reports its first position.
    number = static_cast<int>(std::ranges::find(track, bank) - track.begin()) + 1;
  }
  const auto sku = product->GetSKUConfig();
  _zuraService->SendPiggyBankPopupInteraction(interaction,
                                              tier ? tier->userAverageTransactionPriceMaximum : 0,
                                              number, sku ? sku->skuPricePointUSD : 0);
}

Task<PiggyBankPurchaseResult> PiggyBankPopupController::ExecutePurchase() {
  const Shared<PiggyBankPopupController> self = SharedFrom(this);
  const Ref<TopHudController> hud = TopHudController::instance();
  // The counters at the top stay frozen during the store operation and are released below for
  // success and failure alike, before either dialog opens.
  if (hud) hud->FreezeCounters();
  if (_piggyBankPopupWindowLogic) _piggyBankPopupWindowLogic->SetStoreInteractionWidgetActive(true);
  const PiggyBankPurchaseResult result = co_await _piggyBankService->PurchasePiggyBank();
  // Tested again, since the popup may have closed while the store was busy.
  if (_piggyBankPopupWindowLogic)
    _piggyBankPopupWindowLogic->SetStoreInteractionWidgetActive(false);
  if (hud) hud->UnfreezeCounters();
  // The product is needed besides the success result, because the prize popup takes its reward
  // data from it.
  if (result.storeOperationResult ==
          StorePurchaseAsyncOperation::OperationResult::PurchaseSuccess &&
      result.product) {
    const auto config = MakeShared<PrizePopupConfig>();
    config->rewardStatus = RewardStatus::ProcessedAndSucceeded;
    config->rewardToGrant = result.product->GetRewardData();
    config->transaction = result.product;
    config->popupMessage =
        Localized(_piggyBankService->GetServiceConfig()->purchaseSuccessMessageLocKey);
    config->rewardService = Service::Get<RewardService>();
    config->onWindowPreHideShowIHideableGroup = false;
    const OpenScreenAsyncOperation grant(PIGGY_BANK_CHEST_POPUP,
                                         OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow,
                                         WindowViewConfiguration::WithList({config}));
    const Ref<Window> window = co_await grant.AsTask();
    co_await CloseScreenAsyncOperation(window,
                                       CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
    // The piggy bank popup closes only after the prize popup has hidden. After a failure it stays
    // open, so the player can try again.
    if (_piggyBankPopupInnerWindow) _piggyBankPopupInnerWindow->ExecuteClosePopup();
  } else {
    // The store may give no failure details; the dialog then falls back to general texts.
    const auto failure = result.storeFailure;
    const Ref<Window> dialog = co_await OpenScreenAsyncOperation(
                                   std::string(ConfirmationPopupWindowLogic::kWindowId),
                                   OpenScreenAsyncOperation::AwaitConfiguration::OnShown,
                                   ConfirmationPopupWindowLogic::CreateConfirmationConfiguration(
                                       failure ? failure->GetConfirmationScreenHeader()
                                               : Localized("store_purchase_cancelled"),
                                       failure ? failure->GetConfirmationScreenDescription()
                                               : Localized("store_generic_failure"),
                                       "", {}, {}))
                                   .AsTask();
    co_await CloseScreenAsyncOperation(dialog,
                                       CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  }
  co_return result;
}

// The window logics.

void PiggyBankPopup::RegisterInnerWindow(Ref<PiggyBankPopupInnerWindow> inner) {
  _inner = inner;
  // Ties the inner window's close event to this window's exit; WindowPreHide undoes it.
  if (inner) inner->OnClosePopupExecuted.Add(this, &PiggyBankPopup::ExitButton);
}

void PiggyBankPopup::SetStoreInteractionWidgetActive(bool active) {
  SetActiveIfPresent(_storeInteractionWidget, active);
}

void PiggyBankPopup::CloseWindow() {
  // Sends the close through the inner window, as the end of a successful purchase does. Without a
  // registered inner window nothing happens.
  if (_inner) _inner->ExecuteClosePopup();
}

void PiggyBankPopup::WindowPreHide(Ref<Window> window, bool forward) {
  if (_inner) _inner->OnClosePopupExecuted.RemoveAll(this);
  Base::WindowPreHide(window, forward);
}

void PiggyBankInfoPopupInner::Initialize(const std::string& text, DateTime deadline,
                                         bool timerActive) {
  SetTextIfPresent(_piggyBankInformation, text);
  if (!_timerWidget) return;
  _timerWidget->StartTimer(deadline);
  // Hidden after the start and not instead of it, for banks without a time limit.
  if (!timerActive) _timerWidget->HideTimer();
}

void PiggyBankInfoPopupInner::OnDestroy() {
  if (_timerWidget) _timerWidget->StopTimer();
  Base::OnDestroy();
}

void PiggyBankInfoPopup::SetInnerWindow(Ref<PiggyBankInfoPopupInner> inner) {
  _innerWindow = inner;
  // Null is accepted, because DisplayWindow passes on the result of GetComponent untested.
  if (!inner) return;
  Place(inner->sceneObject, _innerWindowAnchor);
  inner->OnExitPressed.Add(this, &PiggyBankInfoPopup::ExitButton);
}

void PiggyBankInfoPopup::WindowPreHide(Ref<Window> window, bool forward) {
  if (_innerWindow) _innerWindow->OnExitPressed.RemoveAll(this);
  Base::WindowPreHide(window, forward);
}

Shared<WindowViewConfiguration> PiggyBankInfoScreenController::GetWindowConfiguration() {
  return MakeShared<WindowViewConfiguration>();
}

Task<> PiggyBankInfoScreenController::DisplayWindow(Ref<Window> window) {
  // The caller keeps no handle on this controller, so it must hold itself until the window closes.
  const Shared<PiggyBankInfoScreenController> self = SharedFrom(this);
  const Ref<PiggyBankInfoPopup> logic =
      window ? window->windowLogic.As<PiggyBankInfoPopup>() : nullptr;
  const auto tiers = _piggyBankService->GetTierController();
  const auto config = _piggyBankService->GetServiceConfig();
  // The text receives two numbers in this order: the coins needed to open the bank, then the coins
  // that fill it.
  const std::string text = Localized(config->piggyBankInstructionsLocKey,
                                     tiers->GetCoinsRequiredFor(PiggyBankCompletionStage::Enough),
                                     tiers->GetCoinsRequiredFor(PiggyBankCompletionStage::Full));
  const bool timer = tiers->GetPiggyBankDuration() != TimeSpan();
  const Ref<SceneObject> instance =
      co_await config->piggyBankInfoWindowPopupAssetReference.InstantiateAsync();
  if (!instance) co_return;
  const auto inner = instance->GetComponent<PiggyBankInfoPopupInner>();
  if (logic) logic->SetInnerWindow(inner);
  if (inner) inner->Initialize(text, tiers->GetEndDate(), timer);
  co_await CloseScreenAsyncOperation(window,
                                     CloseScreenAsyncOperation::AwaitConfiguration::OnPreHide);
  // The instance may already be gone with its parent window; if not, it is taken off the screen
  // and destroyed as the hide begins.
  if (instance) {
    instance->SetActive(false);
    Destroy(instance);
  }
}

}  // namespace quillmoor
