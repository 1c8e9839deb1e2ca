/*
 * Runs the window that asks the player to pick a decoration: it filters and orders a question's
 * choices, shows them in a bubble and turns presses into an accept or a cancel. DynamicConfigure
 * resets the view and starts loading; once the bubble is filled, an idle handler becomes the state
 * machine's current state. Presses go to that current handler, and the Return methods pass a
 * result on to the configuration, which informs the blackboard and runs the opener's actions. The
 * window logic keeps the buttons off until both the entry has ended and the choices are loaded.
 */
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/meta/decoration/handlers/MetaDecoChoiceUIHandler.h"
#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoChoiceSupport.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/meta/world/story/MetaSystemManager.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/hud/panels/GameObjectActiveStateTracker.h"
#include "game/ui/scrim/ScrimSystem.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

using DecoWindowConfiguration = MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration;

ENGINE_DESCRIBE(DecoWindowConfiguration) {}
ENGINE_DESCRIBE(MetaGameDecoChoiceViewConfigurator) {
  ENGINE_FIELDS(_cancelButton, _acceptButton, _cancelButtonActiveStateTracker,
                _acceptButtonActiveStateTracker, _onAcceptButtonPressedAudio, _decoChoiceBubbleUI,
                _shouldSort, _anchorLocationToAnchorDictionary, _contentCanvasGroups,
                _celebrationAnchor);
  ENGINE_METHODS(OnCancelButtonPressed, OnAcceptButtonPressed);
}
ENGINE_DESCRIBE(MetaGameDecoChoiceWindowLogic) {}

namespace {

constexpr char kStoryWindow[] = "MetaGameDecoChoice";
constexpr char kEstateWindow[] = "VastmarkEstateDecoChoice";

void SendInteraction(const std::string& type) {
  ZuraService::SendGameInteraction(type, "deco_choice");
}

}  // namespace

// The configuration of one opening.

DecoWindowConfiguration::DecoWindowConfiguration(
    Shared<DecoQuestion> decoQuestion, Action<Shared<DecoChoice>, Shared<DecoChoice>> acceptAction,
    Action<> cancelAction, Action<bool> changeExternalObjectGroupsVisibility, bool sendAcceptEvent,
    bool sendCancelEvent)
    : decoQuestion(std::move(decoQuestion)),
      acceptAction(std::move(acceptAction)),
      cancelAction(std::move(cancelAction)),
      changeExternalObjectGroupsVisibility(std::move(changeExternalObjectGroupsVisibility)),
      sendAcceptEvent(sendAcceptEvent),
      sendCancelEvent(sendCancelEvent) {
  // The services are looked up once, when the configuration is built. Without MetaGameService the
  // controller and chapter manager stay unset; the senders below check for that and still run the
  // opener's actions.
  const auto metaGameService = Service::Get<MetaGameService>();
  if (!metaGameService) return;
  metaGameController = metaGameService->GetController<MetaGameController>();
  if (const auto systems = metaGameService->GetController<MetaSystemController>())
    chapterManager = systems->GetManager(MetaSystemControllerSource::Chapter);
}

void DecoWindowConfiguration::SendAccept(const Shared<DecoChoice>& choice,
                                         const Shared<DecoChoice>& originalContext) {
  // The flag covers both the blackboard event and the analytics event, and both need a question
  // and a choice.
  if (sendAcceptEvent && decoQuestion && choice) {
    if (chapterManager && chapterManager->GetBlackboard())
      chapterManager->GetBlackboard()->SendEvent(decoQuestion->decoEventName,
                                                 choice->decoChoiceIdentifier, true, false);
    if (const auto zura = Service::Get<ZuraService>()) {
      // With no last visited item the event is still sent, with an empty id in its place.
      const auto item = metaGameController ? metaGameController->lastVisitedChapterItem() : nullptr;
      zura->SendDecoInteractionEvent(item ? item->zuraId : "", decoQuestion->zuraItemStandardNaming,
                                     "", choice->decoChoiceIdentifier);
    }
  }
  // Outside the block above, so it runs even when sendAcceptEvent is false, and after the
  // blackboard has been told. The action gets the new choice first and the one active at load time
  // second.
  if (acceptAction) acceptAction(choice, originalContext);
}

void DecoWindowConfiguration::SendCancel() {
  // A cancel has no choice to name, so a fixed context takes the identifier's place, and the two
  // trailing flags are the reverse of those in SendAccept. The cancel action below runs whether or
  // not the event is sent.
  if (sendCancelEvent && decoQuestion && chapterManager && chapterManager->GetBlackboard())
    chapterManager->GetBlackboard()->SendEvent(
        decoQuestion->decoEventName, DecoChoiceManager::CANCEL_EVENT_CONTEXT, false, true);
  if (cancelAction) cancelAction();
}

// The question's choices.

DecoChoiceViewConfiguratorDecoChoiceBundleProvider::
    DecoChoiceViewConfiguratorDecoChoiceBundleProvider(Shared<DecoQuestion> question,
                                                       Shared<MetaDecoService> metaDecoService,
                                                       DecoChoiceState normalMinimum,
                                                       DecoChoiceState premiumMinimum,
                                                       bool shouldSort)
    : _question(std::move(question)) {
  // A null question leaves the list empty, and DecoChoiceAt then returns null for every index.
  if (!_question) return;
  for (const auto& choice : _question->decoChoices()) {
    if (!choice) continue;
    const Shared<DecoSet> set =
        metaDecoService ? metaDecoService->GetDecoSet(choice->sourceDecoSetUid) : nullptr;
    // Without the service no set can be found either, so each choice is judged by its starting
    // state against the normal minimum.
    const DecoChoiceState state =
        metaDecoService ? choice->GetState(*metaDecoService) : choice->startingState();
    const DecoChoiceState minimum = set && set->isPremium ? premiumMinimum : normalMinimum;
    // States are compared by numeric value, which makes the order of the DecoChoiceState enum part
    // of this filter. A state equal to the minimum passes: with the arguments from LoadWindow, a
    // choice at Purchasable is kept when its set is not premium, while one from a premium set is
    // measured against Unlocked.
    if (int(state) >= int(minimum)) _choices.push_back(choice);
  }
  // Unsorted choices keep the order in which the question lists them.
  if (!shouldSort) return;
  // Choices without a set come first, then sets by ascending start date, then CompareTo decides.
  // For A from a set starting on day 5, B with no set and C from day 2, the result is B, C, A. The
  // sort is stable, so full ties keep the question's order.
  std::stable_sort(
      _choices.begin(), _choices.end(),
      [&](const Shared<DecoChoice>& a, const Shared<DecoChoice>& b) {
        const auto setA =
            metaDecoService ? metaDecoService->GetDecoSet(a->sourceDecoSetUid) : nullptr;
        const auto setB =
            metaDecoService ? metaDecoService->GetDecoSet(b->sourceDecoSetUid) : nullptr;
        if (!setA || !setB) {
          if (!setA && !setB)
            return DecoChoiceSupport::CompareTo(
                       a, b, nullptr, DecoChoiceSortingTechnique::UsePayWall, metaDecoService) < 0;
          // Exactly one set is missing here. Returning true only when it is a's gives opposite
          // answers for (a, b) and (b, a), which the sort needs for a consistent order.
          return !setA;
        }
        if (setA->startDate() != setB->startDate()) return setA->startDate() < setB->startDate();
        return DecoChoiceSupport::CompareTo(a, b, nullptr, DecoChoiceSortingTechnique::UsePayWall,
                                            metaDecoService) < 0;
      });
}

Shared<DecoChoice> DecoChoiceViewConfiguratorDecoChoiceBundleProvider::DecoChoiceAt(
    int index) const {
  // With three choices, 0 to 2 are valid, while -1 and 3 give null instead of reading outside the
  // vector.
  return index >= 0 && index < count() ? _choices[index] : nullptr;
}

// The view.

void MetaGameDecoChoiceViewConfigurator::DynamicConfigure(
    Shared<WindowViewConfiguration> configuration) {
  _configuration = configuration.As<DecoWindowConfiguration>();
  // The view can be configured more than once, so the state of the previous opening is cleared
  // before anything is loaded.
  _wasDecisionMade = false;
  _loaded = false;
  // A fresh machine drops the handler of an earlier opening. Until LoadWindow sets the idle state
  // there is no current handler, and callers have to cope with null.
  _decoUiStateMachine = MakeShared<StateMachine>();
  // The flag keeps a second configuration from adding the same listener twice, which would handle
  // each press twice. Unsubscribe clears it.
  if (_decoChoiceBubbleUI && !_subscribed) {
    _decoChoiceBubbleUI->OnDecoChoicePressed.Add(
        this, &MetaGameDecoChoiceViewConfigurator::HandleDecoChoicePressed);
    _subscribed = true;
  }
  // Hidden before loading, since HandleDecoChoicePressed ignores presses while the bubble is
  // inactive.
  Hide();
  Load(_configuration ? _configuration->decoQuestion : nullptr);
}

void MetaGameDecoChoiceViewConfigurator::Load(Shared<DecoQuestion> question) {
  if (!question) {
    ExecuteCancel();
    return;
  }
  // The question's anchor location selects the bubble's parent. If the location has no entry, or
  // its anchor is null, the bubble stays under its present parent.
  if (_decoChoiceBubbleUI)
    if (const auto anchor = _anchorLocationToAnchorDictionary.find(question->anchorLocation);
        anchor != _anchorLocationToAnchorDictionary.end() && anchor->second)
      _decoChoiceBubbleUI->transform->SetParent(anchor->second, false);
  // The task is not awaited here; its end is announced by _loaded and
  // OnDecoChoiceViewConfiguratorLoaded.
  LoadWindow(question);
}

Task<> MetaGameDecoChoiceViewConfigurator::LoadWindow(Shared<DecoQuestion> question) {
  _decoQuestion = question;
  const auto service = Service::Get<MetaDecoService>();
  Shared<MetaBlackboard> blackboard;
  if (_configuration && _configuration->chapterManager)
    blackboard = _configuration->chapterManager->GetBlackboard();
  // Created before the bubble loads because it supplies the active choice that the bubble starts
  // with, but made the current state only afterwards.
  const auto idle =
      MakeShared<IdleDecoWindowUIHandler>(blackboard, service, question, nullptr, this);
  // Kept for the whole opening, so that an accept can report which choice was active before the
  // player picked.
  _originalContext = idle->GetActiveDecoChoice();
  // Held in a member so the provider outlives the await below; the bubble is handed only a Ref
  // made from its raw pointer.
  _bundleProvider = MakeShared<DecoChoiceViewConfiguratorDecoChoiceBundleProvider>(
      question, service, DecoChoiceState::Purchasable, DecoChoiceState::Unlocked, _shouldSort);
  if (_decoChoiceBubbleUI)
    co_await _decoChoiceBubbleUI->Load(Ref<IDecoChoiceBundleProvider>(_bundleProvider.get()),
                                       _originalContext);
  _decoUiStateMachine->SetState(idle);
  // Set before the event fires, so a listener that asks isLoaded() gets true.
  _loaded = true;
  OnDecoChoiceViewConfiguratorLoaded();
}

void MetaGameDecoChoiceViewConfigurator::HandleDecoChoicePressed(Ref<DecoChoiceUI> element) {
  // What a press means depends on the handler that is current at that moment; this method only
  // drops presses on a hidden bubble or with no element.
  if (isHidden() || !element) return;
  if (const auto handler = GetCurrentDecoChoiceUIHandler())
    handler->HandleOnDecoPress(_decoQuestion, element->decoChoice);
}

// Content is switched fully off through its alpha, so while the window is not ready the player
// sees none of it instead of a greyed version.
void MetaGameDecoChoiceViewConfigurator::ChangeWindowInteractiveState(bool interactive) {
  if (_cancelButton) _cancelButton->interactable = interactive;
  if (_acceptButton) _acceptButton->interactable = interactive;
  for (const auto& group : _contentCanvasGroups)
    if (group) group->alpha = interactive ? 1 : 0;
}

void MetaGameDecoChoiceViewConfigurator::PlayPressEffect(Ref<Button> button) {
  if (!button) return;
  // Completion makes the button interactable again, although the callers have just disabled it.
  // From then on _wasDecisionMade is what turns away a second press.
  tween::PunchScale(button, Vec3(0.5f), 0.25f, 5, 0).OnComplete(Bind(button, [button] {
    button->interactable = true;
  }));
}

void MetaGameDecoChoiceViewConfigurator::OnCancelButtonPressed() {
  if (!inputEnabled || _wasDecisionMade) return;
  // Set before any callback runs, so a press that arrives while the cancel is being handled
  // returns at the check above.
  _wasDecisionMade = true;
  if (_cancelButton) _cancelButton->interactable = false;
  PlayPressEffect(_cancelButton);
  ExecuteCancel();
}

void MetaGameDecoChoiceViewConfigurator::OnBackPressed() {
  // Back counts as a cancel only when the cancel button itself could be pressed: visible in the
  // hierarchy and interactable. It is therefore ignored during the entry, when the button is off.
  // A view without a cancel button skips this test.
  if (_cancelButton &&
      !(_cancelButton->sceneObject->ActiveInHierarchy() && _cancelButton->interactable))
    return;
  OnCancelButtonPressed();
}

void MetaGameDecoChoiceViewConfigurator::ExecuteCancel() {
  if (!inputEnabled) return;
  SendInteraction("cancel");
  OnCancellationCallback();
  if (const auto handler = GetCurrentDecoChoiceUIHandler()) {
    handler->HandleOnCancelPress();
  } else {
    // Nothing was loaded to pick from: the window only closes.
    ReturnCancelEvent(_decoQuestion, nullptr);
    CloseUI();
  }
}

void MetaGameDecoChoiceViewConfigurator::OnAcceptButtonPressed() {
  if (!inputEnabled || _wasDecisionMade) return;
  _wasDecisionMade = true;
  SendInteraction("confirm");
  if (_acceptButton) _acceptButton->interactable = false;
  PlayPressEffect(_acceptButton);
  OnAcceptanceCallback();
  // The button carries no choice of its own, so the handler receives null. ReturnConfirmationEvent
  // needs a real choice from the handler, as it drops a null one.
  if (const auto handler = GetCurrentDecoChoiceUIHandler()) handler->HandleOnConfirmPress(nullptr);
}

Shared<MetaDecoChoiceUIHandler>
MetaGameDecoChoiceViewConfigurator::GetCurrentDecoChoiceUIHandler() {
  // Null before the first configuration, and also while the machine holds no decoration handler,
  // so each caller tests the result.
  return _decoUiStateMachine ? _decoUiStateMachine->GetState().As<MetaDecoChoiceUIHandler>()
                             : nullptr;
}

void MetaGameDecoChoiceViewConfigurator::CloseUI() {
  if (const auto windows = WindowManager::Instance(); windows && Window)
    windows->ClosePopup(Window->windowId, NavigationActionPriority::ExecuteWhenReady);
}

// Both arguments are unused: SendCancel works from the question stored in the configuration.
void MetaGameDecoChoiceViewConfigurator::ReturnCancelEvent(Shared<DecoQuestion>,
                                                           Shared<DecoChoice>) {
  SendInteraction("cancel");
  if (_configuration) _configuration->SendCancel();
}

void MetaGameDecoChoiceViewConfigurator::ReturnConfirmationEvent(Shared<DecoQuestion>,
                                                                 Shared<DecoChoice> decoChoice) {
  // Leaves before the sound, the interaction event and the accept, so a null choice has no effect
  // at all.
  if (!decoChoice) return;
  if (!_onAcceptButtonPressedAudio.empty()) AudioManager::Play(_onAcceptButtonPressedAudio);
  SendInteraction("confirm");
  if (_configuration) _configuration->SendAccept(decoChoice, _originalContext);
}

void MetaGameDecoChoiceViewConfigurator::ChangeAcceptButtonVisibility(bool isVisible) {
  if (_acceptButtonActiveStateTracker) _acceptButtonActiveStateTracker->SetActive(isVisible);
}

void MetaGameDecoChoiceViewConfigurator::MarkSelection(Shared<DecoChoice> selectedDecoChoice) {
  if (_decoChoiceBubbleUI) _decoChoiceBubbleUI->UpdateActiveDecoChoice(selectedDecoChoice);
}

bool MetaGameDecoChoiceViewConfigurator::isHidden() const {
  // Visibility is read from the bubble's own active flag, with no separate copy to keep in step. A
  // view without a bubble counts as hidden.
  return !_decoChoiceBubbleUI || !_decoChoiceBubbleUI->sceneObject->ActiveSelf();
}

void MetaGameDecoChoiceViewConfigurator::Show() {
  // Passing false asks the opener to hide its own object groups before the buttons and the bubble
  // appear.
  if (_configuration && _configuration->changeExternalObjectGroupsVisibility)
    _configuration->changeExternalObjectGroupsVisibility(false);
  if (_cancelButtonActiveStateTracker) _cancelButtonActiveStateTracker->SetActive(true);
  if (_acceptButtonActiveStateTracker) _acceptButtonActiveStateTracker->SetActive(true);
  if (_decoChoiceBubbleUI) _decoChoiceBubbleUI->sceneObject->SetActive(true);
}

void MetaGameDecoChoiceViewConfigurator::Hide() {
  if (_cancelButtonActiveStateTracker) _cancelButtonActiveStateTracker->SetActive(false);
  if (_acceptButtonActiveStateTracker) _acceptButtonActiveStateTracker->SetActive(false);
  if (_decoChoiceBubbleUI) _decoChoiceBubbleUI->sceneObject->SetActive(false);
}

void MetaGameDecoChoiceViewConfigurator::ScrimChoiceBubble(Ref<ScrimSystem> scrimSystem) {
  if (scrimSystem && _decoChoiceBubbleUI)
    scrimSystem->AddObjectToScrim(_decoChoiceBubbleUI->transform);
}

void MetaGameDecoChoiceViewConfigurator::ScrimAcceptButton(Ref<ScrimSystem> scrimSystem) {
  if (scrimSystem && _acceptButton) scrimSystem->AddObjectToScrim(_acceptButton->transform);
}

void MetaGameDecoChoiceViewConfigurator::Unsubscribe() {
  // Calling this twice is harmless, as the cleared flag skips the removal, and a later
  // DynamicConfigure can subscribe again.
  if (_decoChoiceBubbleUI && _subscribed)
    _decoChoiceBubbleUI->OnDecoChoicePressed.Remove(
        this, &MetaGameDecoChoiceViewConfigurator::HandleDecoChoicePressed);
  _subscribed = false;
}

void MetaGameDecoChoiceViewConfigurator::OnDestroy() {
  // Done before the base teardown so that the bubble no longer holds a listener pointing at this
  // object.
  Unsubscribe();
  Base::OnDestroy();
}

// The window.

std::string MetaGameDecoChoiceWindowLogic::GetDecoWindow(ChapterType chapterType) {
  // Only VastmarkEstate has its own window; each other chapter type gets the story window.
  return chapterType == ChapterType::VastmarkEstate ? kEstateWindow : kStoryWindow;
}

Ref<MetaGameDecoChoiceViewConfigurator> MetaGameDecoChoiceWindowLogic::configurator() {
  // The lookup is cached once it succeeds. Until then it is tried again on each call, so callers
  // must accept null.
  if (!_configurator && window)
    _configurator = window->windowViewConfigurator.As<MetaGameDecoChoiceViewConfigurator>();
  return _configurator;
}

void MetaGameDecoChoiceWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  if (const auto view = configurator()) {
    // Input is closed first: inputEnabled stops the button methods even if a press gets through,
    // and the call below turns off the buttons and the content.
    view->inputEnabled = false;
    view->ChangeWindowInteractiveState(false);
    // Paired with the removal in WindowPreHide, so each showing adds the listener once.
    view->OnDecoChoiceViewConfiguratorLoaded.Add(
        this, &MetaGameDecoChoiceWindowLogic::HandleConfiguratorLoaded);
  }
  if (const auto input = InputManager::Instance())
    input->LockAndroidBackButton(AndroidBackButtonLockContext::Animation);
}

// The buttons come alive only once the choices are in and the entry has ended, in either order:
// a press before that would look accepted and be dropped.
void MetaGameDecoChoiceWindowLogic::HandleConfiguratorLoaded() {
  if (const auto view = configurator()) view->ChangeWindowInteractiveState(view->inputEnabled);
}

void MetaGameDecoChoiceWindowLogic::WindowShown(Ref<Window> window) {
  if (const auto view = configurator()) {
    view->inputEnabled = true;
    // If loading ended during the entry, isLoaded() is true and the buttons turn on here. If not,
    // false keeps them off, and HandleConfiguratorLoaded turns them on later because inputEnabled
    // is true by then.
    view->ChangeWindowInteractiveState(view->isLoaded());
  }
  if (const auto input = InputManager::Instance())
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  Base::WindowShown(window);
}

void MetaGameDecoChoiceWindowLogic::WindowPreHide(Ref<Window> window, bool forward) {
  if (const auto view = configurator())
    view->OnDecoChoiceViewConfiguratorLoaded.Remove(
        this, &MetaGameDecoChoiceWindowLogic::HandleConfiguratorLoaded);
  Base::WindowPreHide(window, forward);
}

void MetaGameDecoChoiceWindowLogic::ExitButton() {
  // Goes through OnBackPressed, not straight to the cancel, so that the check on the cancel
  // button's state applies.
  if (const auto view = configurator()) view->OnBackPressed();
}

}  // namespace quillmoor
