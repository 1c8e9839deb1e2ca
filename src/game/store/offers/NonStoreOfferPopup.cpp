/*
 * Shows one offer in a popup and takes its purchase through to the reward or to a failure dialog.
 * The window loads the offer's panel, listens to the offers service and passes each event to the
 * current state of its state machine. A press on the purchase button enters the trying state,
 * which becomes the giving state on success or the purchase failure state otherwise. The giving
 * state finishes when the offer is consumed, or becomes the consume failure state. The states call
 * back into the window for its store indicator and particles.
 */
#include "game/store/offers/NonStoreOfferPopup.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/economy/rewards/RewardService.h"
#include "game/startup/boot/Service.h"
#include "game/store/offers/OfferPromoUI.h"
#include "game/store/offers/OffersService.h"
#include "game/ui/hud/dialogs/ConfirmationPopupWindowLogic.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/animations/SelfContainedAnimation.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NonStoreOfferPopupWindowLogic) {
  ENGINE_FIELDS(_anchorForNonStoreOfferUI, _communicationWithStoreIndicator,
                _communicationWithStoreIndicationAnimation);
  ENGINE_METHODS(OnScrimPressedInPopup);
}

namespace {

constexpr char kCloseState[] = "NormalClosePopUp";

// The reward popup's closed event calls this without an owner, so nothing ties the call to the
// life of this popup; hence the check of the window manager.
void GoBack() {
  if (WindowManager::IsInstanceValid()) WindowManager::Instance()->Back();
}

}  // namespace

// The purchase is asked for last. Were the indicator turned on after it, a refusal would already
// have turned it off and it would stay on screen. The next state's Enter turns the indicator off,
// and the Exit of a failure state brings the particles back.
void TryPurchaseProductOfferStoreState::Enter() {
  _offerScreen->TurnOffParticleSystems();
  _offerScreen->TurnOnCommunicateWithStore();
  // A refusal arrives inside this call and replaces this state.
  _offersService->PurchaseOffer(_offer, _offerScreen->GetHowTheUserArrivedAtPurchasing());
}

void TryPurchaseProductOfferStoreState::OfferPurchaseSuccessful(Shared<Offer> offer) {
  Become(MakeShared<GiveOfferFromPurchaseOfferStoreState>(offer, _offerScreen, _offersService));
}

void TryPurchaseProductOfferStoreState::OfferPurchaseFailure(Shared<Offer> offer,
                                                             Shared<StoreFailure> failure) {
  Become(MakeShared<PurchaseFailureOfferStoreState>(offer, _offerScreen, _offersService, failure));
}

void GiveOfferFromPurchaseOfferStoreState::Enter() {
  _offerScreen->TurnOffCommunicateWithStore();
  const auto parameters = MakeShared<PrizePopupConfig>();
  // Without an offer or its product the reward is null, and the popup is opened all the same.
  parameters->rewardToGrant =
      _offer && _offer->GetProduct() ? _offer->GetProduct()->GetRewardData() : nullptr;
  parameters->transaction = _offer;
  parameters->rewardService = Service::Get<RewardService>();
  parameters->popupMessage = Localized("store_item_purchased");
  parameters->listenerForGrantPopupEvents = std::make_shared<CaptureGrantRewardPopupEvents>();
  // Closing the reward also goes back from this popup, so the offer just bought is not left on
  // screen.
  parameters->listenerForGrantPopupEvents->OnGrantRewardPopupClosed.AddOwnerless(GoBack);
  parameters->Open("GrantRewardPopup");
}

// Ends only the flow of states; going back is left to the reward popup's closed event.
void GiveOfferFromPurchaseOfferStoreState::OfferConsumeSuccessful(Shared<Offer>) { Finish(); }

// The failure is dropped here, as the next state shows a fixed text.
void GiveOfferFromPurchaseOfferStoreState::OfferConsumeFailure(Shared<Offer> offer,
                                                               Shared<StoreFailure>) {
  Become(MakeShared<ConsumeFailureOfferStoreState>(offer, _offerScreen, _offersService));
}

void PurchaseFailureOfferStoreState::Enter() {
  _offerScreen->TurnOffCommunicateWithStore();
  ShowDialog();
}

// A frame later, as the refusal may arrive while the state that asked is still entering.
Task<> PurchaseFailureOfferStoreState::ShowDialog() {
  // Holds the state alive over the wait, since the state machine may let go of it in the meantime.
  const Shared<State> self = SharedFrom(this);
  co_await NextFrame();
  // Another state may have taken over during that frame, and a dialog for the old one would then
  // be out of place.
  if (!WindowManager::IsInstanceValid() || !_stateMachine || _stateMachine->GetState() != self)
    co_return;
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup(
      _storeFailure->GetConfirmationScreenHeader(),
      _storeFailure->GetConfirmationScreenDescription(), PopIfCurrent());
}

void PurchaseFailureOfferStoreState::Exit() {
  if (_offerScreen) _offerScreen->TurnOnParticleSystems();
}

// Opens its dialog at once, without the frame's wait of a purchase failure. Without a window
// manager no dialog is shown and the state stays current.
void ConsumeFailureOfferStoreState::Enter() {
  if (!WindowManager::IsInstanceValid()) return;
  ConfirmationPopupWindowLogic::GenerateConfirmationPopup("Consume Failed!", "Consume Failed!",
                                                          PopIfCurrent());
}

void ConsumeFailureOfferStoreState::Exit() {
  if (_offerScreen) _offerScreen->TurnOnParticleSystems();
}

// The status is set first because Initialize decides by it once the panel has loaded. What the
// last showing left in the type and the callback is cleared before the parameters are read, so a
// missing parameter cannot bring back an old value.
void NonStoreOfferPopupWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  _windowStatus = WindowStatus::Showing;
  Base::WindowPreShow(window, forward);
  _typeOfDisplay.clear();
  _onCompleteActionToCall = nullptr;
  const Value type = Parameter("Type");
  // A parameter that is absent or of another type leaves the type empty, which means the ordinary
  // display.
  if (type.Is<std::string>()) _typeOfDisplay = type.As<std::string>();
  const Value onComplete = Parameter("OnComplete");
  if (onComplete.Is<Action<bool>>()) _onCompleteActionToCall = onComplete.As<Action<bool>>();
  // Without an offer nothing is loaded and no event is subscribed to.
  const auto offer = Parameter("Offer").As<Shared<Offer>>();
  if (offer) Initialize(offer);
}

void NonStoreOfferPopupWindowLogic::WindowShown(Ref<Window> window) {
  _windowStatus = WindowStatus::Shown;
  Base::WindowShown(window);
}

// The panel is told to hide but is kept with its handlers, so that WindowOnForeground can bring
// the same one back.
void NonStoreOfferPopupWindowLogic::WindowOnBackground(Ref<Window> window) {
  Base::WindowOnBackground(window);
  if (_offerPopup) _offerPopup->PreHide();
}

void NonStoreOfferPopupWindowLogic::WindowOnForeground(Ref<Window> window) {
  Base::WindowOnForeground(window);
  if (_offerPopup) _offerPopup->OnForeground();
}

// A panel that is still loading is not told here; Initialize sees the Hiding status and tells it
// on arrival.
void NonStoreOfferPopupWindowLogic::WindowPreHide(Ref<Window> window, bool forward) {
  _windowStatus = WindowStatus::Hiding;
  Base::WindowPreHide(window, forward);
  if (_offerPopup) _offerPopup->PreHide();
}

// Undoes what Initialize did with the panel: the handlers go before the clean-up, and the
// reference is emptied so that later calls skip it. The subscriptions to the offers service stay
// until the next Subscribe or the window's destruction.
void NonStoreOfferPopupWindowLogic::WindowHidden(Ref<Window> window) {
  _windowStatus = WindowStatus::Hidden;
  Base::WindowHidden(window);
  if (_offerPopup) {
    RemoveAll(this, _offerPopup->OnClosePressed, _offerPopup->OnPurchasePressed);
    _offerPopup->CleanUp();
    _offerPopup = nullptr;
  }
  // The member is emptied before the call, so a callback that shows this popup again can set a new
  // one without losing it. It receives false whether or not the offer was bought.
  if (const Action<bool> onComplete = std::exchange(_onCompleteActionToCall, nullptr))
    onComplete(false);
}

void NonStoreOfferPopupWindowLogic::WindowAnimationEnded(Ref<Window> window,
                                                         GUIAnimationContext context) {
  Base::WindowAnimationEnded(window, context);
  if (_offerPopup) _offerPopup->WindowAnimationEnded(context);
}

void NonStoreOfferPopupWindowLogic::OnDestroy() {
  Unsubscribe();
  Base::OnDestroy();
}

// A popup shown again is the same object: it holds one subscription to each event.
void NonStoreOfferPopupWindowLogic::Subscribe() {
  // Must run before the service is fetched anew: it removes the handlers from the service held so
  // far, which could no longer be reached once the member is replaced.
  Unsubscribe();
  _offersService = Service::Get<OffersService>();
  if (!_offersService) return;
  _offersService->OnPurchaseOfferStarted.Add(this,
                                             &NonStoreOfferPopupWindowLogic::PurchaseOfferStarted);
  _offersService->OnPurchaseOfferSuccessful.Add(
      this, &NonStoreOfferPopupWindowLogic::PurchaseOfferSuccessful);
  _offersService->OnPurchaseOfferFailed.Add(this,
                                            &NonStoreOfferPopupWindowLogic::PurchaseOfferFailed);
  _offersService->OnConsumeOfferStarted.Add(this,
                                            &NonStoreOfferPopupWindowLogic::ConsumeOfferStarted);
  _offersService->OnConsumeOfferSuccessful.Add(
      this, &NonStoreOfferPopupWindowLogic::ConsumeOfferSuccessful);
  _offersService->OnConsumeOfferFailure.Add(this,
                                            &NonStoreOfferPopupWindowLogic::ConsumeOfferFailed);
}

// The service itself is kept, as the states made on a press take it from this member.
void NonStoreOfferPopupWindowLogic::Unsubscribe() {
  if (!_offersService) return;
  RemoveAll(this, _offersService->OnPurchaseOfferStarted, _offersService->OnPurchaseOfferSuccessful,
            _offersService->OnPurchaseOfferFailed, _offersService->OnConsumeOfferStarted,
            _offersService->OnConsumeOfferSuccessful, _offersService->OnConsumeOfferFailure);
}

Task<> NonStoreOfferPopupWindowLogic::Initialize(Shared<Offer> offer) {
  // The window can be destroyed while the panel loads, and this reference shows it after the wait.
  const Ref<NonStoreOfferPopupWindowLogic> self = this;
  Subscribe();
  _offer = offer;
  // Only the type "BootPromo" takes the second way.
  const Ref<StarterBundlePromoUI> panel =
      _typeOfDisplay != _bootPromo ? co_await offer->Display(_anchorForNonStoreOfferUI)
                                   : co_await offer->DisplayAsBootPromo(_anchorForNonStoreOfferUI);
  if (!self || !panel) co_return;
  _offerPopup = panel;
  // The window may have moved on during the load. While it is showing or shown, the panel gets its
  // handlers. If it is hiding, the panel has missed PreHide but WindowHidden will still clean it
  // up. If it closed completely meanwhile, both steps were missed and are made up for here, or the
  // panel would stay behind.
  switch (_windowStatus) {
    case WindowStatus::Showing:
    case WindowStatus::Shown:
      panel->OnClosePressed.Add(this, &NonStoreOfferPopupWindowLogic::OnCloseButtonPressed);
      panel->OnPurchasePressed.Add(this, &NonStoreOfferPopupWindowLogic::OnPurchaseOfferWasPressed);
      break;
    case WindowStatus::Hiding:
      panel->PreHide();
      break;
    case WindowStatus::Hidden:
      panel->PreHide();
      panel->CleanUp();
      _offerPopup = nullptr;
      break;
  }
}

void NonStoreOfferPopupWindowLogic::TurnOnCommunicateWithStore() {
  if (_communicationWithStoreIndicator) _communicationWithStoreIndicator->SetActive(true);
  if (_communicationWithStoreIndicationAnimation)
    _communicationWithStoreIndicationAnimation->Play();
}

// The reverse order of turning on: the animation stops before its indicator is deactivated. Either
// reference may be empty.
void NonStoreOfferPopupWindowLogic::TurnOffCommunicateWithStore() {
  if (_communicationWithStoreIndicationAnimation)
    _communicationWithStoreIndicationAnimation->Stop();
  if (_communicationWithStoreIndicator) _communicationWithStoreIndicator->SetActive(false);
}

void NonStoreOfferPopupWindowLogic::TurnOnParticleSystems() {
  if (_offerPopup) _offerPopup->TurnOnParticleSystems();
}

void NonStoreOfferPopupWindowLogic::TurnOffParticleSystems() {
  if (_offerPopup) _offerPopup->TurnOffParticleSystems();
}

// Only once its close button has come in: a press while it animates is ignored.
void NonStoreOfferPopupWindowLogic::OnCloseButtonPressed() {
  const Ref<Animator> animator = _offerPopup ? _offerPopup->closeButtonAnimator() : nullptr;
  // Without an animator the press is ignored too, so a panel needs one for this button to close
  // it.
  if (!animator || !animator->GetCurrentStateInfo(0).IsName(kCloseState)) return;
  GoBack();
}

// An offer that the panel passes goes first; the one the popup was opened with stands in when it
// passes none.
void NonStoreOfferPopupWindowLogic::OnPurchaseOfferWasPressed(Shared<Offer> offer) {
  _stateMachine->SetState(
      MakeShared<TryPurchaseProductOfferStoreState>(offer ? offer : _offer, this, _offersService));
}

// What a press beside the panel does is left to the current state.
void NonStoreOfferPopupWindowLogic::OnScrimPressedInPopup() {
  TellState(_stateMachine, &OfferStoreState::ScrimPressed);
}

// No state of this popup overrides this event, so it has no effect; the same holds for
// ConsumeOfferStarted.
void NonStoreOfferPopupWindowLogic::PurchaseOfferStarted(Shared<Offer> offer) {
  TellState(_stateMachine, &OfferStoreState::OfferPurchaseStarted, offer);
}

void NonStoreOfferPopupWindowLogic::PurchaseOfferSuccessful(Shared<Offer> offer) {
  TellState(_stateMachine, &OfferStoreState::OfferPurchaseSuccessful, offer);
}

void NonStoreOfferPopupWindowLogic::PurchaseOfferFailed(Shared<Offer> offer,
                                                        Shared<StoreFailure> failure) {
  TellState(_stateMachine, &OfferStoreState::OfferPurchaseFailure, offer, failure);
}

void NonStoreOfferPopupWindowLogic::ConsumeOfferStarted(Shared<Offer> offer) {
  TellState(_stateMachine, &OfferStoreState::OfferConsumeStarted, offer);
}

void NonStoreOfferPopupWindowLogic::ConsumeOfferSuccessful(Shared<Offer> offer) {
  TellState(_stateMachine, &OfferStoreState::OfferConsumeSuccessful, offer);
}

// Only the giving state answers the two outcomes of consuming; in the others the empty default
// swallows them.
void NonStoreOfferPopupWindowLogic::ConsumeOfferFailed(Shared<Offer> offer,
                                                       Shared<StoreFailure> failure) {
  TellState(_stateMachine, &OfferStoreState::OfferConsumeFailure, offer, failure);
}

}  // namespace quillmoor
