/*
 * Runs the store screen's purchase flow as a chain of states: restarting the store, granting
 * purchases left pending, buying, granting the reward and reporting failures. A state typically
 * starts its work in Enter and then waits for a store event, an Update tick or a window closing.
 * It then hands over to a successor with Become, or ends through Finish or the action from
 * PopIfCurrent. The screen and the store are passed from state to state, and the states that fade
 * the page out rely on a later Exit or Enter to fade it back in.
 */
#include "game/store/screen/IAPStoreStates.h"

#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardService.h"
#include "game/startup/boot/Service.h"
#include "game/store/Store.h"
#include "game/store/screen/NivoraStorePopup.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"

namespace quillmoor {

namespace {

constexpr char kGrantRewardPopup[] = "GrantRewardPopup";

}  // namespace

// The store's handlers capture this state, so they must be gone before it is destroyed, even if
// Update never reached a conclusion.
TryToReinitializeIAPStoreState::~TryToReinitializeIAPStoreState() { Unsubscribe(); }

// Subscribes before calling Reinitialize, so an answer raised inside that call is not missed.
// Without a store there is nothing to wait for, and Update goes to the failure state once the 5
// seconds are over.
void TryToReinitializeIAPStoreState::Enter() {
  _storeScreen->TurnOffStoreComponentsWhenStoreUnavailable();
  _storeScreen->TurnOnCommunicateWithStore(false, false);
  if (!_store) return;
  // The handlers only record the outcome and leave the change of state to Update, which keeps the
  // minimum wait. Whichever event comes first removes both subscriptions.
  _store->OnIAPStoreInitializedSuccessful.Add(this, [this] {
    Unsubscribe();
    _success = true;
    _interrupt = true;
  });
  _store->OnIAPStoreInitializedFailure.Add(this, [this](Shared<StoreFailure> failure) {
    Unsubscribe();
    _storeFailure = failure;
    _interrupt = true;
  });
  _store->Reinitialize();
}

void TryToReinitializeIAPStoreState::Unsubscribe() {
  if (!_store) return;
  RemoveAll(this, _store->OnIAPStoreInitializedSuccessful, _store->OnIAPStoreInitializedFailure);
}

void TryToReinitializeIAPStoreState::Update(float delta) {
  if (_concluded) return;
  _timer -= delta;
  _timeToWaitBeforePushNewScreen -= delta;
  // An answer after 0.3 seconds is held until 1 second has passed, one after 2 seconds is acted on
  // at the next update, and with no answer the wait ends after 5 seconds.
  if (!(_timer <= 0 || (_timeToWaitBeforePushNewScreen <= 0 && _interrupt))) return;
  _concluded = true;
  Unsubscribe();
  // The local copy lets the calls after Finish reach the screen without reading a member of a
  // state that has already ended.
  const Ref<NivoraStorePopup> screen = _storeScreen;
  screen->TurnOffCommunicateWithStore(false, true);
  // Not signed in to the platform's store: the configured products are shown, at their prices.
  if (_success || (_store && _store->NotLoggedIntoGooglePlayStore())) {
    Finish();
    screen->TurnOnStoreComponentsWhenStoreAvailable();
    screen->ToggleInteractableNextPageButton(true);
    screen->InitializeNivoraStorePopup();
    return;
  }
  Become(MakeShared<StoreFailedToInitializeIAPStoreState>(screen, _store, _storeFailure));
}

void StoreFailedToInitializeIAPStoreState::Enter() {
  _storeScreen->TurnOffStoreComponentsWhenStoreUnavailable();
  ShowDialog();
}

Task<> StoreFailedToInitializeIAPStoreState::ShowDialog() {
  // Holds a reference to this state so that it stays alive across the wait for the next frame.
  const Shared<State> self = SharedFrom(this);
  if (!WindowManager::IsInstanceValid()) co_return;
  // A timeout leaves no failure behind, so a general network error supplies the dialog's texts.
  if (!_storeFailure)
    _storeFailure = MakeShared<StoreFailure>("Error", StoreFailureReason::NetworkError);
  co_await NextFrame();
  // Both dialog actions use this closure. It captures the screen and the pop action by value
  // rather than this state, and marks the exit before popping.
  const auto close = [pop = PopIfCurrent(), screen = _storeScreen] {
    if (screen) screen->SetExitButtonPressed(true);
    pop();
  };
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup(
      _storeFailure->GetConfirmationScreenHeader(),
      _storeFailure->GetConfirmationScreenDescription(), close, close);
}

void StoreFailedToInitializeIAPStoreState::Exit() {
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->Back();
}

TryPendingConsumeFromSuccessfulPurchase::TryPendingConsumeFromSuccessfulPurchase(
    Ref<NivoraStorePopup> storeScreen, Shared<Store> store)
    : IAPStoreState(storeScreen, std::move(store)),
      _capture(std::make_shared<CaptureGrantRewardPopupEvents>()) {}

void TryPendingConsumeFromSuccessfulPurchase::Enter() {
  _capture->OnGrantRewardPopupClosed.Add(this, &TryPendingConsumeFromSuccessfulPurchase::Closed);
  _storeScreen->FadeOutNivoraStorePopup();
  _storeScreen->TurnOffCommunicateWithStore(false, true);
  // Null entries are dropped here, so Give can use each queued product without a check. With
  // nothing queued, Closed is called directly and finishes the state.
  for (const auto& product : _store->GetPurchaseNonConsumedProducts())
    if (product) _queueOfPurchasedItemsThatHaveNotBeenConsumed.push_back(product);
  if (_queueOfPurchasedItemsThatHaveNotBeenConsumed.empty()) return Closed();
  Give();
}

// Needs a non-empty queue, which both callers check. The product is removed before its window
// opens, so Closed sees only what is left: with two products, the first close opens the second
// window and the second close finishes.
void TryPendingConsumeFromSuccessfulPurchase::Give() {
  const Shared<Product> product = _queueOfPurchasedItemsThatHaveNotBeenConsumed.front();
  _queueOfPurchasedItemsThatHaveNotBeenConsumed.pop_front();
  const auto parameters = MakeShared<PrizePopupConfig>();
  parameters->rewardToGrant = product->GetRewardData();
  parameters->transaction = product;
  parameters->listenerForGrantPopupEvents = _capture;
  parameters->rewardService = Service::Get<RewardService>();
  parameters->popupMessage = Localized("store_updating_purchase");
  parameters->Open(kGrantRewardPopup);
}

void TryPendingConsumeFromSuccessfulPurchase::IAPConsumeSuccessful(Shared<Product> product) {
  if (product) product->SetPurchasedOffer();
}

// Only notes the error; the move to the failure state waits until Closed runs.
void TryPendingConsumeFromSuccessfulPurchase::IAPConsumeFailed(Shared<Product> product,
                                                               Shared<StoreFailure>) {
  _productWhichErrorDuringConsume = product;
  _consumeErrorReceived = true;
}

// Ignores a close that arrives after another state has taken over. An error is checked before the
// queue, so after a failed consume the remaining products are not offered in this pass.
void TryPendingConsumeFromSuccessfulPurchase::Closed() {
  if (_stateMachine && _stateMachine->GetState().get() != this) return;
  if (_consumeErrorReceived)
    return Become(MakeShared<ConsumeFailureIAPStoreState>(_storeScreen, _store,
                                                          _productWhichErrorDuringConsume));
  if (!_queueOfPurchasedItemsThatHaveNotBeenConsumed.empty()) return Give();
  Finish();
}

// The parameters of the reward window also hold the capture object, which may therefore outlive
// this state, so the handler has to be removed here.
void TryPendingConsumeFromSuccessfulPurchase::Exit() {
  _capture->OnGrantRewardPopupClosed.RemoveAll(this);
  if (_storeScreen) _storeScreen->FadeInNivoraStorePopup(!_consumeErrorReceived);
}

// PurchaseProduct has to stay the last step, since this state may already have been replaced when
// it returns. The communication display turned on here is turned off by the state that follows a
// failure or by the one that gives the product.
void TryPurchaseProductIAPStoreState::Enter() {
  _storeScreen->TurnOnCommunicateWithStore(false, false);
  // A refusal arrives inside this call and replaces this state.
  _store->PurchaseProduct(_product, _storeScreen->GetHowTheUserArrivedAtPurchasing());
}

void TryPurchaseProductIAPStoreState::IAPPurchaseSuccessful(Shared<Product> product) {
  Become(MakeShared<PurchaseSuccessfulIAPStoreState>(_storeScreen, _store, product));
}

void TryPurchaseProductIAPStoreState::IAPPurchaseFailure(Shared<Product> product,
                                                         Shared<StoreFailure> failure) {
  Become(MakeShared<PurchaseFailureIAPStoreState>(_storeScreen, _store, product, failure));
}

// A pass-through step: it replaces itself at once with the state that opens the reward window.
void PurchaseSuccessfulIAPStoreState::Enter() {
  Become(MakeShared<GiveProductFromPurchaseIAPStoreState>(_storeScreen, _store, _product));
}

void PurchaseFailureIAPStoreState::Enter() {
  _storeScreen->TurnOffCommunicateWithStore(false, true);
  if (!WindowManager::IsInstanceValid()) return;
  const Action<> pop = PopIfCurrent();
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup(
      _storeFailure->GetConfirmationScreenHeader(),
      _storeFailure->GetConfirmationScreenDescription(), pop);
}

// Opens the reward window with the product as its transaction, then waits for the consume events
// rather than for the window to close. The page stays faded out until
// ConsumeSuccessfulIAPStoreState exits or ConsumeFailureIAPStoreState enters.
void GiveProductFromPurchaseIAPStoreState::Enter() {
  _storeScreen->TurnOffCommunicateWithStore(false, true);
  _storeScreen->FadeOutNivoraStorePopup();
  const auto parameters = MakeShared<PrizePopupConfig>();
  parameters->rewardToGrant = _product->GetRewardData();
  parameters->transaction = _product;
  parameters->rewardService = Service::Get<RewardService>();
  parameters->popupMessage = Localized("store_item_purchased");
  parameters->onWindowPreHideShowIHideableGroup = false;
  parameters->Open(kGrantRewardPopup);
}

void GiveProductFromPurchaseIAPStoreState::IAPConsumeSuccessful(Shared<Product> product) {
  Become(MakeShared<ConsumeSuccessfulIAPStoreState>(_storeScreen, _store, product));
}

void GiveProductFromPurchaseIAPStoreState::IAPConsumeFailed(Shared<Product> product,
                                                            Shared<StoreFailure>) {
  Become(MakeShared<ConsumeFailureIAPStoreState>(_storeScreen, _store, product));
}

void ConsumeSuccessfulIAPStoreState::Enter() {
  WindowManager::Instance()->OnWindowPreHide.Add(
      this, &ConsumeSuccessfulIAPStoreState::HandleWindowPreHide);
}

// Other windows may close in the meantime, so only the reward window's id ends the wait.
void ConsumeSuccessfulIAPStoreState::HandleWindowPreHide(Ref<Window> window, bool) {
  if (window && window->windowId == kGrantRewardPopup) Finish();
}

// Removes the handler so that later window closes do not reach a state that has been left, then
// brings the page back.
void ConsumeSuccessfulIAPStoreState::Exit() {
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->OnWindowPreHide.RemoveAll(this);
  if (_storeScreen) _storeScreen->FadeInNivoraStorePopup(false);
}

void ConsumeFailureIAPStoreState::Enter() {
  _storeScreen->FadeInNivoraStorePopup(false);
  ShowDialog();
}

Task<> ConsumeFailureIAPStoreState::ShowDialog() {
  // Keeps this state alive over the frame's wait. The window manager is checked afterwards because
  // it may go away during that frame.
  const Shared<State> self = SharedFrom(this);
  co_await NextFrame();
  if (!WindowManager::IsInstanceValid()) co_return;
  const Action<> pop = PopIfCurrent();
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup(
      "Oops!",
      "We need to update your previous purchase. Close Vastmark Market, and return when you are "
      "back online.",
      pop);
}

}  // namespace quillmoor
