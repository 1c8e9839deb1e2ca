/*
 * Runs the re-decoration flow as a stack of states: idle pushes the mode, the mode pushes a choice
 * at one spot, and each pop leads back a step. Showing and hiding bubbles takes time, so the mode
 * does it in coroutines and guards them with a lock flag that makes it ignore input meanwhile. A
 * choice ends by accept, by cancel, or by its window closing without either; the last also leaves
 * the mode. Whatever the mode hides or disables has to be restored on both ways out, the exit
 * button and the complete exit.
 */
#include "game/meta/decoration/redeco/RedecoStates.h"
#include "game/meta/decoration/service/DecoHud.h"

#include "game/meta/decoration/manager/DecoChoiceManager.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

namespace {

void SendInteraction(const std::string& type) { ZuraService::SendGameInteraction(type, "redeco"); }

// Null when there is no window manager, and also when no window is open; callers must accept both.
Ref<WindowLogic> CurrentWindowLogic() {
  const auto windows = WindowManager::Instance();
  return windows && windows->currentWindow ? windows->currentWindow->windowLogic : nullptr;
}

void SetHudInteractable(bool interactable) {
  if (const auto hud = DecoTopHud()) hud->SetHudElementsInteractable(interactable, HudElement::All);
}

}  // namespace

// Idle.

void IdleRedecoState::Enable() {
  // The rules are asked anew at each enabling, so the button reflects the situation at that
  // moment.
  _redecoManager->ChangeRedecoButtonVisibility(_redecoManager->ShouldBeActive());
  _redecoManager->ChangeExitButtonVisibility(false);
  _redecoManager->OnRedecoButtonPress.Add(this, &IdleRedecoState::RedecoButtonPress);
}

void IdleRedecoState::Disable() {
  // Undoes the Add in Enable; without it the handler would pile up with each return to idle and
  // one press would push several modes.
  _redecoManager->OnRedecoButtonPress.Remove(this, &IdleRedecoState::RedecoButtonPress);
  _redecoManager->ChangeRedecoButtonVisibility(false);
}

void IdleRedecoState::RedecoButtonPress() {
  // A new state for each press, so the lock and exit flags of an earlier run cannot leak into this
  // one.
  _stateMachine->PushState(MakeShared<DisplayPoisRedecoState>(_redecoManager));
}

// The mode.

DisplayPoisRedecoState::DisplayPoisRedecoState(Ref<RedecoManager> redecoManager)
    : RedecoState(redecoManager), _metaCameraController(MetaCamera::Get()) {}

// Compares by address, so a later instance of the same state does not count. A coroutine that
// wakes up after its state was popped uses this to notice.
bool DisplayPoisRedecoState::IsOnStack() const {
  if (!_stateMachine) return false;
  for (const auto& state : _stateMachine->GetStateStack())
    if (state.get() == this) return true;
  return false;
}

// Goes to State::Enter directly and skips RedecoState::Enter, which would call Enable and so start
// the setup a second time beside SetupState.
void DisplayPoisRedecoState::Enter() {
  State::Enter();
  SendAnalytics();
  SetupState();
}

void DisplayPoisRedecoState::SendAnalytics() { SendInteraction("click"); }

Task<> DisplayPoisRedecoState::SetupState() {
  // Remembers the window that was open before the mode. SetupButtons uses it to recognise foreign
  // windows, and both exits give this window its top HUD back.
  _activeWindowLogic = CurrentWindowLogic();
  SetHudInteractable(false);
  co_await SetupButtons();
}

// Serves the first entry and each later Enable, so its steps must bear repeating. On first entry
// the current window is the remembered one and nothing is awaited before the interface changes. If
// the choice window is still on screen on return, the two differ and the setup waits until it has
// hidden.
Task<> DisplayPoisRedecoState::SetupButtons() {
  _isStateLocked = true;
  const Ref<WindowLogic> current = CurrentWindowLogic();
  if (current && current != _activeWindowLogic)
    co_await CloseScreenAsyncOperation(current->window,
                                       CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  // A complete exit may have left the mode meanwhile.
  if (!IsOnStack() || _hardExitRedecoFlow) {
    // The early way out must release the lock too, as nothing after it will.
    _isStateLocked = false;
    co_return;
  }
  if (_activeWindowLogic) _activeWindowLogic->ChangeTopHudState(false);
  _redecoManager->ChangeExternalObjectGroupsVisibility(false);
  _redecoManager->ChangeExitButtonVisibility(true);
  co_await _redecoManager->ChangeRedecoPoisVisibility(true);
  // Input is connected last, after the bubbles are up, so neither the back button nor a tap can
  // act on a half-built mode.
  if (const auto input = InputManager::Instance())
    input->RegisterAndroidBackButtonCallback(this,
                                             Bind(this, &DisplayPoisRedecoState::OnExitPress));
  _redecoManager->OnRedecoActionStarted.Add(this, &DisplayPoisRedecoState::OnRedecoActionStarted);
  _redecoManager->OnRedecoExitPress.Add(this, &DisplayPoisRedecoState::OnExitPress);
  _isStateLocked = false;
}

// Reverse of SetupButtons: input is disconnected first, then the bubbles go. The lock is held
// across the wait, so a second exit press in that time is dropped.
Task<> DisplayPoisRedecoState::DisableButtons() {
  // TearDownState clears this flag once it has done the work, which makes the later Disable from
  // Exit a no-op.
  if (!_canDisableButtons) co_return;
  _isStateLocked = true;
  if (const auto input = InputManager::Instance()) input->ReleaseAndroidBackButtonCallback(this);
  _redecoManager->OnRedecoActionStarted.Remove(this,
                                               &DisplayPoisRedecoState::OnRedecoActionStarted);
  _redecoManager->OnRedecoExitPress.Remove(this, &DisplayPoisRedecoState::OnExitPress);
  // The manager stays hidden while the bubbles disappear and is shown again afterwards. In a
  // complete exit the handler calls Show itself, so it is skipped here.
  _redecoManager->Hide();
  _redecoManager->ChangeExitButtonVisibility(false);
  co_await _redecoManager->ChangeRedecoPoisVisibility(false);
  if (!_hardExitRedecoFlow) _redecoManager->Show();
  _isStateLocked = false;
}

void DisplayPoisRedecoState::Disable() { DisableState(); }

Task<> DisplayPoisRedecoState::DisableState() { co_await DisableButtons(); }

void DisplayPoisRedecoState::Enable() {
  // Releases the camera lock taken in OnRedecoActionStarted, so the player can move around again
  // after a choice.
  if (_metaCameraController) _metaCameraController->LockCamera(false);
  EnableState();
}

Task<> DisplayPoisRedecoState::EnableState() { co_await SetupButtons(); }

void DisplayPoisRedecoState::OnExitPress() {
  // While locked, setup or teardown is still under way; starting a teardown now would run both at
  // once.
  if (_isStateLocked) return;
  TearDownState();
}

Task<> DisplayPoisRedecoState::TearDownState() {
  co_await DisableButtons();
  // Must be set before PopState, because leaving the state runs Disable, which would otherwise
  // hide the bubbles a second time.
  _canDisableButtons = false;
  _redecoManager->ChangeExternalObjectGroupsVisibility(true);
  _stateMachine->PopState();
  if (_activeWindowLogic) _activeWindowLogic->ChangeTopHudState(true);
  SetHudInteractable(true);
}

void DisplayPoisRedecoState::OnRedecoActionStarted(
    Shared<RedecoManager::PoiBubbleQuestDataBridge> bridge) {
  if (_isStateLocked || !bridge || !bridge->questData) return;
  const auto input = InputManager::Instance();
  // Blocks input for the length of the camera move, so no second bubble can be tapped before the
  // choice state is pushed. The callback below removes the same context.
  if (input) input->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
  const auto question = bridge->questData->GetQuestComponent<DecoQuestion>("");
  const Ref<PoiTrigger> trigger =
      _redecoManager->poiManager
          ? _redecoManager->poiManager->GetTrigger(bridge->questData->triggerId)
          : nullptr;
  // Stays locked after the move, for as long as the choice is open; Enable unlocks it.
  if (_metaCameraController) _metaCameraController->LockCamera(true);
  // The camera answers even without a path or a target, so the lock never stays held.
  MetaCamera::MoveToTarget(trigger ? trigger->transform : nullptr)
      .Then(
          _redecoManager, [self = SharedFrom(this).As<DisplayPoisRedecoState>(), question](float) {
            // The callback holds a shared reference to this state, so the state outlives the
            // camera move even if it was popped in the meantime.
            const auto active = MakeShared<RedecoActiveRedecoState>(self->_redecoManager, question);
            active->OnCompletelyExitRedecoFlow.Add(
                self, &DisplayPoisRedecoState::RedecoActiveRedecoStateOnOnCompletelyExitRedecoFlow);
            // The exit handler is attached before the push, since the push enters the state and
            // opens its window.
            if (self->_stateMachine) self->_stateMachine->PushState(active);
            if (const auto input = InputManager::Instance())
              input->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
          });
}

void DisplayPoisRedecoState::RedecoActiveRedecoStateOnOnCompletelyExitRedecoFlow(
    Shared<RedecoActiveRedecoState> source) {
  // Set before the pop, because code that runs during or after it reads the flag: DisableButtons
  // then leaves Show to this method, and a SetupButtons still waiting for a window gives up.
  _hardExitRedecoFlow = true;
  if (source)
    source->OnCompletelyExitRedecoFlow.Remove(
        this, &DisplayPoisRedecoState::RedecoActiveRedecoStateOnOnCompletelyExitRedecoFlow);
  // The choice state has already popped itself in OnRedecoCancel, so this second pop removes the
  // mode.
  _stateMachine->PopState();
  _redecoManager->Show();
  if (_activeWindowLogic) _activeWindowLogic->ChangeTopHudState(true);
  // A complete exit restores what the mode hid, as the exit button does.
  _redecoManager->ChangeExternalObjectGroupsVisibility(true);
  SetHudInteractable(true);
}

// Choosing at a spot.

RedecoActiveRedecoState::RedecoActiveRedecoState(Ref<RedecoManager> redecoManager,
                                                 Shared<DecoQuestion> targetQuestion)
    : RedecoState(redecoManager), _targetQuestion(std::move(targetQuestion)) {}

void RedecoActiveRedecoState::Enter() {
  RedecoState::Enter();
  ShowDecoWindow();
}

void RedecoActiveRedecoState::ShowDecoWindow() {
  if (!_targetQuestion) return;
  _activeDecoChoiceManager = _redecoManager->GetDecoChoiceManager(_targetQuestion);
  if (!_activeDecoChoiceManager) return;
  // Opens a preview that Accept or CancelRedeco on the same manager later ends, so it has to come
  // before the window that offers those two.
  _activeDecoChoiceManager->PrepareRedeco();
  // The chapter on screen decides the window; the quest manager's may still be the one before.
  const auto controller = _redecoManager->metaGameController;
  const auto item = controller ? controller->lastVisitedChapterItem() : nullptr;
  const auto questManager = _redecoManager->questManager;
  // Tries three sources in turn. With no visited chapter item and no active chapter in the quest
  // manager, the story room's window is used.
  const ChapterType type = item ? item->chapterType
                           : questManager && questManager->activeChapterData
                               ? questManager->activeChapterData->chapterType
                               : ChapterType::StoryRoom;
  OpenDecoWindow(type);
}

Task<> RedecoActiveRedecoState::OpenDecoWindow(ChapterType chapterType) {
  // This reference keeps the state alive through both waits and the pop inside OnRedecoCancel,
  // after which the event is still raised on it.
  const auto self = SharedFrom(this).As<RedecoActiveRedecoState>();
  const auto configuration =
      MakeShared<MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration>(
          _targetQuestion,
          [self](Shared<DecoChoice> chosen, Shared<DecoChoice> original) {
            self->OnRedecoAccept(chosen, original);
          },
          [self] { self->OnRedecoCancel(); },
          Bind(_redecoManager, &RedecoManager::ChangeExternalObjectGroupsVisibility), false, false);
  const OpenScreenAsyncOperation open(MetaGameDecoChoiceWindowLogic::GetDecoWindow(chapterType),
                                      OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow,
                                      configuration);
  const Ref<Window> window = co_await open.AsTask();
  // Resumes when the window starts to hide, for whatever reason it closes.
  co_await CloseScreenAsyncOperation(window,
                                     CloseScreenAsyncOperation::AwaitConfiguration::OnPreHide);
  // True when accept or cancel has already run. Otherwise the window went away without a decision:
  // it counts as a cancel, which pops this state, and then the event makes the mode pop as well.
  // The order matters, as each pop takes the top of the stack.
  if (_hasExecutedAction) co_return;
  OnRedecoCancel();
  OnCompletelyExitRedecoFlow(self);
}

void RedecoActiveRedecoState::OnRedecoAccept(Shared<DecoChoice> newContext,
                                             Shared<DecoChoice> originalContext) {
  // The first of accept and cancel wins. The flag also tells OpenDecoWindow that the choice is
  // settled.
  if (_hasExecutedAction) return;
  _hasExecutedAction = true;
  if (const auto service = _redecoManager->metaDecoService)
    service->CompleteDecoChoice(_targetQuestion, newContext, true);
  LogAnalyticsForResult("confirm");
  if (_activeDecoChoiceManager) {
    // Logged while the manager is still set, since the event takes its question from it; the
    // pointer is cleared just below.
    LogRedecoAnalytics(newContext, originalContext);
    _activeDecoChoiceManager->Accept(newContext, true);
  }
  _activeDecoChoiceManager = nullptr;
  if (_stateMachine) _stateMachine->PopState();
}

void RedecoActiveRedecoState::OnRedecoCancel() {
  if (_hasExecutedAction) return;
  _hasExecutedAction = true;
  LogAnalyticsForResult("cancel");
  if (_activeDecoChoiceManager) _activeDecoChoiceManager->CancelRedeco();
  _activeDecoChoiceManager = nullptr;
  // The choice window can outlive the room's re-decoration, and close after its states are gone.
  if (_stateMachine) _stateMachine->PopState();
}

void RedecoActiveRedecoState::LogAnalyticsForResult(const std::string& result) {
  SendInteraction(result);
}

void RedecoActiveRedecoState::LogRedecoAnalytics(const Shared<DecoChoice>& newChoice,
                                                 const Shared<DecoChoice>& originalChoice) {
  const auto zura = Service::Get<ZuraService>();
  const auto controller = _redecoManager->metaGameController;
  // Without the analytics service, the controller or the choice manager there is nothing complete
  // to report, so the event is dropped. A missing item, question or choice merely leaves its text
  // empty.
  if (!zura || !controller || !_activeDecoChoiceManager) return;
  const auto item = controller->lastVisitedChapterItem();
  const std::string zuraId = item ? item->zuraId : "";
  const auto question = _activeDecoChoiceManager->decoQuestion();
  const std::string naming = question ? question->zuraItemStandardNaming : "";
  const std::string oldId = originalChoice ? originalChoice->decoChoiceIdentifier : "";
  const std::string newId = newChoice ? newChoice->decoChoiceIdentifier : "";
  // Chapters other than the story room report the set each choice came from as well. With no item
  // the chapter is unknown and the plain event is sent with an empty location.
  if (item && item->chapterType != ChapterType::StoryRoom) {
    const auto service = _redecoManager->metaDecoService;
    zura->SendVastmarkEstateDecoInteractionEvent(
        service ? service->GetVastmarkEstateLocationZuraId(zuraId) : zuraId, naming,
        originalChoice ? originalChoice->sourceDecoSetUid : "", oldId,
        newChoice ? newChoice->sourceDecoSetUid : "", newId);
  } else {
    zura->SendDecoInteractionEvent(zuraId, naming, oldId, newId);
  }
}

}  // namespace quillmoor
