/*
 * Declares the popup that sells a single offer and the states its purchase passes through. The
 * window owns the state machine and relays the offers service's events to it, while each state
 * holds the offer, the window and the service it needs to act and to build its successor. Control
 * thus runs from the service through the window to the state, and back to the window for what is
 * seen on screen.
 */
#pragma once

#include "game/store/StoreFlowState.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class NonStoreOfferPopupWindowLogic;
class Offer;
class OffersService;
class StarterBundlePromoUI;
class StoreFailure;

/// A step of buying an offer from its own popup. The offers service's events reach the current
/// one, and may replace it while they are being raised.
class OfferStoreState : public StoreFlowState {
 public:
  OfferStoreState(Shared<Offer> offer, Ref<NonStoreOfferPopupWindowLogic> offerScreen,
                  Shared<OffersService> offersService)
      : _offer(std::move(offer)),
        _offerScreen(offerScreen),
        _offersService(std::move(offersService)) {}

  // Empty by default, so a state overrides just the events it waits for and the others pass
  // without effect.
  virtual void OfferPurchaseStarted(Shared<Offer>) {}
  virtual void OfferPurchaseSuccessful(Shared<Offer>) {}
  virtual void OfferPurchaseFailure(Shared<Offer>, Shared<StoreFailure>) {}
  virtual void OfferConsumeStarted(Shared<Offer>) {}
  virtual void OfferConsumeSuccessful(Shared<Offer>) {}
  virtual void OfferConsumeFailure(Shared<Offer>, Shared<StoreFailure>) {}

 protected:
  Shared<Offer> _offer;
  // The window can be destroyed before the state is left, so the Exit methods check it before use.
  Ref<NonStoreOfferPopupWindowLogic> _offerScreen;
  Shared<OffersService> _offersService;
};

// Entered by a press on the purchase button, and left by whichever of the two answers comes first.
class TryPurchaseProductOfferStoreState : public OfferStoreState {
 public:
  using OfferStoreState::OfferStoreState;
  void Enter() override;
  void OfferPurchaseSuccessful(Shared<Offer> offer) override;
  void OfferPurchaseFailure(Shared<Offer> offer, Shared<StoreFailure> failure) override;
};

/// The reward window consumes the offer and grants it.
class GiveOfferFromPurchaseOfferStoreState : public OfferStoreState {
 public:
  using OfferStoreState::OfferStoreState;
  void Enter() override;
  void OfferConsumeSuccessful(Shared<Offer> offer) override;
  void OfferConsumeFailure(Shared<Offer> offer, Shared<StoreFailure> failure) override;
};

// Tells the player why the purchase failed; the particles stay off until this state is left.
class PurchaseFailureOfferStoreState : public OfferStoreState {
 public:
  PurchaseFailureOfferStoreState(Shared<Offer> offer, Ref<NonStoreOfferPopupWindowLogic> screen,
                                 Shared<OffersService> offersService,
                                 Shared<StoreFailure> storeFailure)
      : OfferStoreState(std::move(offer), screen, std::move(offersService)),
        _storeFailure(std::move(storeFailure)) {}
  void Enter() override;
  void Exit() override;

 private:
  // Enter does not await it, so after its wait it has to check for itself that the state is still
  // current.
  Task<> ShowDialog();
  Shared<StoreFailure> _storeFailure;
};

// Keeps no failure, as its dialog does not depend on the reason.
class ConsumeFailureOfferStoreState : public OfferStoreState {
 public:
  using OfferStoreState::OfferStoreState;
  void Enter() override;
  void Exit() override;
};

/// "NonStorePopup": one offer outside the store, bought from its own panel.
class NonStoreOfferPopupWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(NonStoreOfferPopupWindowLogic, NivoraWindowLogic)

 public:
  // Each value is set by the window callback of its stage, before the base class is called.
  enum class WindowStatus { Showing, Shown, Hiding, Hidden };
  // Compared with the "Type" parameter; any other value, or none, gives the ordinary display.
  static constexpr char _bootPromo[] = "BootPromo";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowOnBackground(Ref<Window> window) override;
  void WindowOnForeground(Ref<Window> window) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) override;

  // Goes to the offers service with the purchase, as the way the player came to it.
  std::string GetHowTheUserArrivedAtPurchasing() const { return "special_offer"; }
  void TurnOnCommunicateWithStore();
  void TurnOffCommunicateWithStore();
  void TurnOnParticleSystems();
  void TurnOffParticleSystems();
  void DisableInput() {}
  void EnableInput() {}
  void OnPurchaseOfferWasPressed(Shared<Offer> offer);
  void OnCloseButtonPressed();
  void OnScrimPressedInPopup();
  const Shared<StateMachine>& stateMachine() const { return _stateMachine; }
  WindowStatus windowStatus() const { return _windowStatus; }

 protected:
  void OnDestroy() override;

 private:
  // Started by WindowPreShow and not awaited: the window may be hidden or destroyed before it
  // resumes.
  Task<> Initialize(Shared<Offer> offer);
  void Subscribe();
  void Unsubscribe();
  void PurchaseOfferStarted(Shared<Offer> offer);
  void PurchaseOfferSuccessful(Shared<Offer> offer);
  void PurchaseOfferFailed(Shared<Offer> offer, Shared<StoreFailure> failure);
  void ConsumeOfferStarted(Shared<Offer> offer);
  void ConsumeOfferSuccessful(Shared<Offer> offer);
  void ConsumeOfferFailed(Shared<Offer> offer, Shared<StoreFailure> failure);

  Ref<Transform> _anchorForNonStoreOfferUI;
  Ref<SceneObject> _communicationWithStoreIndicator;
  Ref<SelfContainedAnimation> _communicationWithStoreIndicationAnimation;
  Shared<OffersService> _offersService;
  // Empty until the panel has loaded and again once the window is hidden, so every use checks it.
  Ref<StarterBundlePromoUI> _offerPopup;
  Shared<Offer> _offer;
  std::string _typeOfDisplay;
  // Belongs to one showing: WindowPreShow sets it, and WindowHidden empties it and calls it.
  Action<bool> _onCompleteActionToCall;
  // One machine serves every showing, and hiding the window does not reset it.
  Shared<StateMachine> _stateMachine = MakeShared<StateMachine>();
  // Starts as Hidden, the same value that a finished showing leaves behind.
  WindowStatus _windowStatus = WindowStatus::Hidden;
};

}  // namespace quillmoor
