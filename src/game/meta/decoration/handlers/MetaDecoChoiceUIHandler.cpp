/*
 * Runs a decoration picker as a stack of states that give presses, confirmations and cancellations
 * their meaning. A press pushes the state that the service picks for that choice. Confirming or
 * cancelling switches to an outcome state, which reports to the picker and closes it. A choice to
 * be bought runs its own flow instead: it hides the picker, lets the popup's answer start a
 * purchase, a decline or a shortage notice, then returns to the bottom state and confirms there if
 * the purchase went through.
 */
#include "game/meta/decoration/handlers/MetaDecoChoiceUIHandler.h"
#include "game/meta/decoration/service/DecoHud.h"

#include "engine/assets/Assets.h"
#include "engine/text/Rounding.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/decoration/estate/DecoSetCompleteCelebration.h"
#include "game/meta/decoration/handlers/IDecoQuestionUI.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/redeco/RedecoManager.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/decoration/ui/DecoChoicePurchasePopup.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

MetaDecoChoiceUIHandler::MetaDecoChoiceUIHandler(Shared<MetaDecoService> metaDecoService,
                                                 Shared<DecoQuestion> decoQuestion,
                                                 Shared<DecoChoice> decoChoice,
                                                 Ref<IDecoQuestionUI> decoQuestionUI)
    : _metaDecoService(std::move(metaDecoService)),
      _decoQuestion(std::move(decoQuestion)),
      _decoChoice(std::move(decoChoice)),
      _decoQuestionUI(decoQuestionUI) {}

// Enable runs after the base has entered and Disable before it exits, so subclasses do their work
// inside an entered state.
void MetaDecoChoiceUIHandler::Enter() {
  State::Enter();
  Enable();
}

void MetaDecoChoiceUIHandler::Exit() {
  Disable();
  State::Exit();
}

// When the service has no state for the choice, the stack stays as it is and the press has no
// effect.
void MetaDecoChoiceUIHandler::PushResponseState(const Shared<DecoQuestion>& question,
                                                const Shared<DecoChoice>& choice) {
  if (!_metaDecoService || !_stateMachine) return;
  if (const auto handler = _metaDecoService->GetResponseState(question, choice, _decoQuestionUI))
    _stateMachine->PushState(handler);
}

// The story picker's bottom.

IdleDecoWindowUIHandler::IdleDecoWindowUIHandler(Shared<MetaBlackboard> metaBlackboard,
                                                 Shared<MetaDecoService> metaDecoService,
                                                 Shared<DecoQuestion> decoQuestion,
                                                 Shared<DecoChoice> decoChoice,
                                                 Ref<IDecoQuestionUI> decoQuestionUI)
    : MetaDecoChoiceUIHandler(std::move(metaDecoService), std::move(decoQuestion),
                              std::move(decoChoice), decoQuestionUI),
      _metaBlackboard(std::move(metaBlackboard)) {}

// A recorded id that the question no longer knows is treated like no record: the default is
// returned. The result can still be none if there is no question.
Shared<DecoChoice> IdleDecoWindowUIHandler::GetActiveDecoChoice() const {
  if (!_decoQuestion) return nullptr;
  if (_metaBlackboard) {
    const std::string recorded = _metaBlackboard->GetEventContext(_decoQuestion->decoEventName);
    if (!recorded.empty())
      if (const auto choice = _decoQuestion->GetDecoChoiceForId(recorded)) return choice;
  }
  return _decoQuestion->GetDefaultDecoChoice();
}

// Accept is hidden before the push, so this change cannot override what the pushed handler does to
// the picker. Without an active choice nothing is pushed and the button stays hidden.
void IdleDecoWindowUIHandler::Enable() {
  if (!_decoQuestionUI) return;
  _decoQuestionUI->Show();
  _decoQuestionUI->ChangeAcceptButtonVisibility(false);
  if (const auto active = GetActiveDecoChoice()) PushResponseState(_decoQuestion, active);
}

void IdleDecoWindowUIHandler::Disable() {
  if (_decoQuestionUI) _decoQuestionUI->ChangeAcceptButtonVisibility(true);
}

void IdleDecoWindowUIHandler::HandleOnDecoPress(Shared<DecoQuestion> decoQuestion,
                                                Shared<DecoChoice> decoChoice) {
  PushResponseState(decoQuestion, decoChoice);
}

void IdleDecoWindowUIHandler::HandleOnConfirmPress(Shared<DecoChoice> decoChoice) {
  // A null argument keeps the choice held so far. If that is null too, there is nothing to confirm
  // and the press counts as a cancellation.
  if (decoChoice) _decoChoice = decoChoice;
  if (!_decoChoice) {
    HandleOnCancelPress();
    return;
  }
  _stateMachine->SetState(MakeShared<StandardConfirmDecoChoiceUIHandler>(
      _metaDecoService, _decoQuestion, _decoChoice, _decoQuestionUI));
}

void IdleDecoWindowUIHandler::HandleOnCancelPress() {
  _stateMachine->SetState(MakeShared<StandardCancelDecoChoiceUIHandler>(
      _metaDecoService, _decoQuestion, _decoChoice, _decoQuestionUI));
}

// The store front's bottom.

void IdleStoreFrontUIHandler::Enable() {
  if (_decoQuestionUI) _decoQuestionUI->Show();
}

// An owned choice.

void StandardSelectDecoChoiceUIHandler::Enable() {
  // The picker is required here: without it the choice is not applied either.
  if (!_decoQuestionUI) return;
  _decoQuestionUI->Show();
  if (_metaDecoService) _metaDecoService->ApplyDecoChoice(_decoQuestion, _decoChoice);
  _decoQuestionUI->MarkSelection(_decoChoice);
}

void StandardSelectDecoChoiceUIHandler::HandleOnDecoPress(Shared<DecoQuestion> decoQuestion,
                                                          Shared<DecoChoice> decoChoice) {
  PushResponseState(decoQuestion, decoChoice);
}

// A null argument confirms the choice being previewed. Unlike the idle handler, this one does not
// turn a missing choice into a cancellation.
void StandardSelectDecoChoiceUIHandler::HandleOnConfirmPress(Shared<DecoChoice> decoChoice) {
  if (decoChoice) _decoChoice = decoChoice;
  _stateMachine->SetState(MakeShared<StandardConfirmDecoChoiceUIHandler>(
                              _metaDecoService, _decoQuestion, _decoChoice, _decoQuestionUI),
                          false);
}

void StandardSelectDecoChoiceUIHandler::HandleOnCancelPress() {
  _stateMachine->SetState(MakeShared<StandardCancelDecoChoiceUIHandler>(
                              _metaDecoService, _decoQuestion, _decoChoice, _decoQuestionUI),
                          false);
}

// Outcomes.

void OutcomeDecoChoiceUIHandler::Enter() {
  // The report waits for the machine's own announcement rather than running here, so the picker is
  // not closed in the middle of the state change. The listener must be in place before that
  // announcement.
  if (_stateMachine)
    _stateMachine->StateChanged.Add(this, &OutcomeDecoChoiceUIHandler::OnStateChanged);
  MetaDecoChoiceUIHandler::Enter();
}

void OutcomeDecoChoiceUIHandler::Exit() {
  // Covers an outcome that is left before it was announced; otherwise the listener would outlast
  // the state's turn.
  if (_stateMachine)
    _stateMachine->StateChanged.Remove(this, &OutcomeDecoChoiceUIHandler::OnStateChanged);
  MetaDecoChoiceUIHandler::Exit();
}

void OutcomeDecoChoiceUIHandler::OnStateChanged(Shared<State> state) {
  // The event also fires for other states, and only this one's arrival counts.
  if (state.get() != this) return;
  // Once only: the picker may change the stack again while it closes.
  if (_stateMachine)
    _stateMachine->StateChanged.Remove(this, &OutcomeDecoChoiceUIHandler::OnStateChanged);
  if (!_decoQuestionUI) return;
  // The picker learns the outcome before it is told to close.
  Report();
  _decoQuestionUI->CloseUI();
}

void StandardConfirmDecoChoiceUIHandler::Report() {
  _decoQuestionUI->ReturnConfirmationEvent(_decoQuestion, _decoChoice);
}

void StandardCancelDecoChoiceUIHandler::Report() {
  _decoQuestionUI->ReturnCancelEvent(_decoQuestion, _decoChoice);
}

// Purchases.

namespace {

// Takes seconds despite the name and rounds them to whole milliseconds: 0.25 waits 250 ms, while
// 0.0004 rounds to 0 and returns without waiting a frame.
Task<> WaitMilliseconds(double seconds) {
  const double milliseconds = RoundHalfToEven(seconds * 1000);
  if (milliseconds > 0) co_await Seconds(milliseconds / 1000);
}

// Covers touches, the top bar and the Android back button, and releases them in the reverse order.
// A call with true needs a later call with false, or the player stays locked out.
void BlockInput(bool block) {
  const auto input = InputManager::Instance();
  const auto hud = DecoTopHud();
  if (block) {
    if (input) input->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
    if (hud) hud->SetHudElementsInteractable(false, HudElement::All);
    if (input) input->LockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  } else {
    if (input) input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
    if (hud) hud->SetHudElementsInteractable(true, HudElement::All);
    if (input) input->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
  }
}

}  // namespace

PurchasableDecoChoiceUIHandler::PurchasableDecoChoiceUIHandler(
    Shared<InventoryService> inventoryService, Shared<MetaGameService> metaGameService,
    Shared<MetaDecoService> metaDecoService, Shared<DecoQuestion> decoQuestion,
    Shared<DecoChoice> decoChoice, Ref<IDecoQuestionUI> decoQuestionUI)
    : MetaDecoChoiceUIHandler(std::move(metaDecoService), std::move(decoQuestion),
                              std::move(decoChoice), decoQuestionUI),
      _inventoryService(std::move(inventoryService)) {
  // Looked up once. Without a game service or redecoration manager it stays none, and the flow
  // goes on without changing the spot.
  if (metaGameService)
    if (const auto redeco = metaGameService->GetController<RedecoManager>())
      _decoChoiceManager = redeco->GetDecoChoiceManager(_decoQuestion);
}

// The flow is started and not awaited, so Enable returns while the popup is still opening.
// PurchaseFlow shows the picker again at its end.
void PurchasableDecoChoiceUIHandler::Enable() {
  if (_decoQuestionUI) _decoQuestionUI->Hide();
  PurchaseFlow();
}

Task<> PurchasableDecoChoiceUIHandler::PurchaseFlow() {
  const OpenScreenAsyncOperation open("DecoChoicePurchasePopup",
                                      OpenScreenAsyncOperation::AwaitConfiguration::OnShown,
                                      MakeShared<WindowViewConfiguration>());
  const Ref<Window> window = co_await open.AsTask();
  _decoChoicePurchasePopup = window ? window->windowLogic.As<DecoChoicePurchasePopup>() : nullptr;
  if (_decoChoicePurchasePopup) {
    // The two callbacks start the work for the player's answer, and this flow then waits for the
    // popup to be hidden. Whatever the flow reads afterwards must therefore be settled before
    // those methods close the popup.
    co_await _decoChoicePurchasePopup->ShowPurchasePoiFor(
        _decoChoiceManager, _decoQuestion, _decoChoice, Bind(this, [this] { OnAccept(); }),
        Bind(this, [this] { OnDecline(); }));
    co_await CloseScreenAsyncOperation(window,
                                       CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  }
  if (_decoQuestionUI) _decoQuestionUI->Show();
  // The stack may have been emptied while the popup was open; there is then no state to return to.
  if (!_stateMachine || _stateMachine->GetStateStack().empty()) co_return;
  // The bottom state is the picker's idle handler, held here by a shared pointer while the machine
  // changes state.
  const Shared<State> bottom = _stateMachine->GetStateStack().front();
  _stateMachine->SetState(bottom, true);
  if (!_purchaseSuccessful) co_return;
  // What the confirmation does depends on the bottom state. The story picker's handler moves on to
  // its confirm outcome and closes; the store front's handler inherits the empty default, so the
  // store stays open for more purchases.
  if (const auto top = _stateMachine->GetState().As<MetaDecoChoiceUIHandler>())
    top->HandleOnConfirmPress(_decoChoice);
}

void PurchasableDecoChoiceUIHandler::OnAccept() {
  // The first answer wins. A second tap, or a decline after an accept, would otherwise start
  // another ending on the same popup.
  if (_answered) return;
  _answered = true;
  // A choice that cannot be afforded or bought goes to the shortage notice before anything is
  // spent or locked.
  if (_metaDecoService && _metaDecoService->CanPurchase(_decoChoice))
    CompletePurchase();
  else
    NotEnoughStars();
}

void PurchasableDecoChoiceUIHandler::OnDecline() {
  if (_answered) return;
  _answered = true;
  Decline();
}

// Input stays blocked from the first line to either ending, so both endings must release it. The
// new look is accepted before the purchase is settled, which is why a refusal has to undo it.
Task<> PurchasableDecoChoiceUIHandler::CompletePurchase() {
  BlockInput(true);
  _metaDecoService->StartDecoChoicePurchaseProcess(_decoChoice);
  // Sets the counter's target ahead of the animation: with 10 stars in the inventory and a cost of
  // 3 it runs to 7.
  if (const auto hud = DecoTopHud(); hud && hud->StarsHud() && _inventoryService)
    hud->StarsHud()->AnimateCounterValue(_inventoryService->stars() - _decoChoice->starCost);
  co_await _decoChoicePurchasePopup->PlayConsumeStarsAnimation();
  co_await _decoChoicePurchasePopup->PlayOutro();
  if (_decoChoiceManager) _decoChoiceManager->Accept(_decoChoice, false);
  const auto config = _metaDecoService->decoServiceConfig();
  co_await WaitMilliseconds(config ? config->purchaseAnimationDelayInSeconds : 0);
  _metaDecoService->SaveDecoChoices();
  if (_decoQuestionUI) _decoQuestionUI->HandleDecoSetProgression(_decoChoice);
  const Shared<DecoSet> set =
      co_await _metaDecoService->PurchaseDecoChoice(_decoQuestion, _decoChoice, false);
  // No returned set is not a refusal by itself. It counts as one only if the choice has also
  // failed to become unlocked.
  if (!set && _decoChoice->GetState(*_metaDecoService) != DecoChoiceState::Unlocked) {
    // Refused after all: the spot goes back to what it showed, and nothing is stored.
    if (_decoChoiceManager) _decoChoiceManager->CancelRedeco();
    _decoChoicePurchasePopup->CloseUI();
    BlockInput(false);
    co_return;
  }
  if (set && set->IsComplete(*_metaDecoService)) co_await PlaySetCompletionCelebration(set);
  // Must be set before the popup closes, because PurchaseFlow reads it as soon as the popup is
  // hidden. The refusal above leaves it false, so nothing is confirmed.
  _purchaseSuccessful = true;
  _decoChoicePurchasePopup->CloseUI();
  BlockInput(false);
  _metaDecoService->SetDecoChoiceState(_decoChoice, DecoChoiceState::Seen);
}

// The celebration is optional: without an anchor, a configuration, a prefab reference or an
// instance, the purchase simply carries on.
Task<> PurchasableDecoChoiceUIHandler::PlaySetCompletionCelebration(Shared<DecoSet> decoSet) {
  const Ref<RectTransform> anchor =
      _decoQuestionUI ? _decoQuestionUI->GetCelebrationAnchor() : nullptr;
  const auto config = _metaDecoService->decoServiceConfig();
  if (!anchor || !config || !config->decoSetCompleteCelebrationReference) co_return;
  const auto localization = Service::Get<LocalizationService>();
  // Without a localization service the message key itself is displayed.
  const std::string message = localization
                                  ? localization->Localize(decoSet->decoSetCompletedMessageKey)
                                  : decoSet->decoSetCompletedMessageKey;
  const Ref<SceneObject> instance =
      co_await config->decoSetCompleteCelebrationReference.InstantiateAsync(anchor);
  if (!instance) co_return;
  // An instance that lacks the component is not played, but it is still destroyed below.
  if (const auto celebration = instance->GetComponent<DecoSetCompleteCelebration>()) {
    co_await celebration->PlayIntroAnimation(message);
    co_await celebration->WaitForInput();
    co_await celebration->PlayOutroAnimation();
  }
  Destroy(instance);
}

// The spot returns to its earlier look before the popup closes. Closing then wakes PurchaseFlow,
// which goes back to the bottom state without confirming.
Task<> PurchasableDecoChoiceUIHandler::Decline() {
  co_await _decoChoicePurchasePopup->PlayOutro();
  if (_decoChoiceManager) _decoChoiceManager->CancelRedeco();
  _decoChoicePurchasePopup->CloseUI();
}

Task<> PurchasableDecoChoiceUIHandler::NotEnoughStars() {
  co_await _decoChoicePurchasePopup->PlayOutro();
  // The preview is undone before the notice opens, so the spot no longer shows the unbought look
  // behind it.
  if (_decoChoiceManager) _decoChoiceManager->CancelRedeco();
  const OpenScreenAsyncOperation open("NotEnoughSnowflakesPopup",
                                      OpenScreenAsyncOperation::AwaitConfiguration::OnShown,
                                      MakeShared<WindowViewConfiguration>());
  const Ref<Window> window = co_await open.AsTask();
  // Waits only until the notice starts to hide, not until it is gone, so the purchase popup closes
  // along with it. If the notice failed to open, the popup closes straight away.
  if (window)
    co_await CloseScreenAsyncOperation(window,
                                       CloseScreenAsyncOperation::AwaitConfiguration::OnPreHide);
  _decoChoicePurchasePopup->CloseUI();
  // The popup's own logic tells whether the player turned the store down; until it does, the
  // picker closes with it.
  if (_decoQuestionUI) _decoQuestionUI->CloseUI();
}

}  // namespace quillmoor
