/*
 * Carries one quest from a tap on its bubble to its completion, or back to the bubble, one state
 * at a time. Events hooked up in `Enter` decide the next status, and the owner supplies the state
 * object for it. A tap leads from `Intro` to the confirm view, where accepting splits on
 * `CanQuestBeCompleted`: enough stars goes through the cinematic transition to `Complete`, too few
 * goes through the popup to `Cancel`, which leads back to `Intro`. The states share the owner's
 * marker, the camera and input locks and the top HUD, whose hidden elements are keyed by the state
 * that hid them.
 */
#include "game/meta/quests/states/QuestStates.h"

#include "engine/async/Wait.h"
#include "engine/loop/Application.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/poi/IPoiBubble.h"
#include "game/meta/poi/PoiManager.h"
#include "game/meta/poi/PoiTrigger.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"
#include "game/ui/windows/window/Window.h"
#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

namespace {

// Used both to open the popup and to recognise its exit event; if the two ids differed, the quest
// would stay waiting in `NotEnoughStars`.
constexpr std::string_view NOT_ENOUGH_STARS_WINDOW = "NotEnoughSnowflakesPopup";
constexpr std::string_view FEATURE_COMPLETE_TASK = "complete_task";

Ref<TopHudController> Hud() { return Quest::TopHud(); }

}  // namespace

// Intro: the bubble, waiting for a tap.

IntroQuestState::IntroQuestState(Ref<Quest> owner)
    : QuestState(owner), _metaCameraController(MetaCamera::Get()) {}

void IntroQuestState::Enter() {
  const Shared<IPoiBubble> marker = _owner->marker;
  // Without a bubble there is nothing to tap, so the quest simply rests in this state.
  if (!marker) return;
  marker->OnPoiBubbleAction.Add(this, &IntroQuestState::MarkerOnPoiBubbleAction);
  marker->SwitchToStandardUI();
}

void IntroQuestState::Exit() {
  if (_owner->marker) {
    _owner->marker->OnPoiBubbleAction.Remove(this, &IntroQuestState::MarkerOnPoiBubbleAction);
  }
}

void IntroQuestState::MarkerOnPoiBubbleAction(std::string action) {
  // The constructor may have found no camera controller, so the lookup is repeated on the tap.
  if (!_metaCameraController) _metaCameraController = MetaCamera::Get();
  if (_metaCameraController) _metaCameraController->LockCamera(true);
  const Shared<IPoiBubble> marker = _owner->marker;
  const Ref<PoiTrigger> trigger = marker ? marker->sourceTrigger() : nullptr;
  if (action == IPoiBubbleConstants::POI_BUBBLE_SELECT_ACTION && marker->ShouldFocusCamera() &&
      trigger && _metaCameraController) {
    // Held through the glide and the bubble's outro, until `CompleteMove` releases it.
    InputManager::Instance()->AddLockContext(InputManagerLockContext::ScreenElementAnimating);
    // The camera calls back only when it has somewhere to glide; the helper always answers.
    MetaCamera::MoveToTarget(trigger->transform).Then(this, [this](float duration) {
      // The game's quit stops the glide, and leaves the quest to be opened again next time.
      if (Application::IsQuitting()) return;
      StartRoutineFor(this, CompleteMove(duration));
    });
    return;
  }
  MoveToNextState();
}

// A `duration` above 0 means the camera glided, so the bubble's outro gets its time first; at 0
// the quest moves on at once. The input lock goes before the state change, so the next state does
// not start under it.
Routine IntroQuestState::CompleteMove(float duration) {
  if (duration > 0 && _owner->marker)
    co_await Seconds(_owner->marker->GetTransitionOutroDuration());
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::ScreenElementAnimating);
  MoveToNextState();
}

// Unhooks the bubble first, so that a second tap cannot register the quest again or change the
// state twice. A bubble without an alternate look skips the confirm view, and with it the star
// check made there, and goes straight to `Complete`.
void IntroQuestState::MoveToNextState() {
  const Shared<IPoiBubble> marker = _owner->marker;
  if (marker) marker->OnPoiBubbleAction.Remove(this, &IntroQuestState::MarkerOnPoiBubbleAction);
  _owner->RegisterQuest();
  const QuestStatus next =
      marker && marker->HasAlternateUI() ? QuestStatus::EditMode : QuestStatus::Complete;
  _stateMachine->SetState(_owner->GetStateForStatus(next));
}

// Edit mode: the confirm look.

void EditModeQuestState::Enter() {
  // The marker needs no check here, because `Intro` chooses this state just for a marker that has
  // an alternate look.
  const Shared<IPoiBubble> marker = _owner->marker;
  marker->OnPoiBubbleAction.Add(this, &EditModeQuestState::OnOnPoiBubbleMarkerAction);
  const Ref<QuestManager> manager = _owner->questManager();
  const Ref<MetaGameController> controller = manager ? manager->metagameController() : nullptr;
  _poiManager = controller ? controller->poiManager : nullptr;
  if (_poiManager) {
    _poiManager->ActivatePoiCancelButton(true);
    _poiManager->OnPoiCancelButtonPress.Add(this, &EditModeQuestState::OnPoiCancelButton);
  }
  marker->SwitchToAlternateUI();
  marker->ChangeGroupsEnabledStatus(false);
  if (const auto hud = Hud()) {
    // A quest that costs 0 hides the whole HUD. One that costs 3 keeps the stars counter in view,
    // and a tap on that counter cancels.
    if (_owner->GetCompleteCost() < 1) {
      hud->NegateHudElements(this, HudElement::All);
    } else {
      hud->NegateHudElements(this, HudElement::All & ~HudElement::Stars);
      hud->StarsClicked.Add(this, &EditModeQuestState::OnStarsClicked);
    }
  }
}

void EditModeQuestState::OnOnPoiBubbleMarkerAction(std::string action) {
  if (action != IPoiBubbleConstants::POI_BUBBLE_ACCEPT_ACTION) return;
  ZuraService::SendGameInteraction(ZuraService::INTERACTION_TYPE_CLICK,
                                   std::string(FEATURE_COMPLETE_TASK));
  MoveToNextState();
}

// Releases the hidden HUD elements before leaving, since `Exit` does not; the two cancel handlers
// do the same. `HideHudForMeta` belongs to the affordable branch alone, and
// `CompleteQuestState::Exit` is where the HUD is restored.
void EditModeQuestState::MoveToNextState() {
  const auto hud = Hud();
  if (hud) hud->UnnegateHudElements(this);
  if (_owner->CanQuestBeCompleted()) {
    if (hud) hud->HideHudForMeta();
    _stateMachine->SetState(_owner->GetStateForStatus(QuestStatus::EnoughStars));
  } else {
    _stateMachine->SetState(_owner->GetStateForStatus(QuestStatus::NotEnoughStars));
  }
}

void EditModeQuestState::OnPoiCancelButton() {
  if (const auto hud = Hud()) hud->UnnegateHudElements(this);
  _stateMachine->SetState(_owner->GetStateForStatus(QuestStatus::Cancel));
}

void EditModeQuestState::OnStarsClicked() {
  const auto hud = Hud();
  if (hud) {
    hud->StarsClicked.Remove(this, &EditModeQuestState::OnStarsClicked);
    hud->UnnegateHudElements(this);
  }
  _stateMachine->SetState(_owner->GetStateForStatus(QuestStatus::Cancel));
}

// Shared by the accept and cancel paths, so it removes handlers that may already be gone, such as
// the stars handler, which a free quest does not add and `OnStarsClicked` removes by itself.
void EditModeQuestState::Exit() {
  if (_owner->marker) {
    _owner->marker->OnPoiBubbleAction.Remove(this, &EditModeQuestState::OnOnPoiBubbleMarkerAction);
  }
  if (_poiManager) {
    _poiManager->OnPoiCancelButtonPress.Remove(this, &EditModeQuestState::OnPoiCancelButton);
    _poiManager->ActivatePoiCancelButton(false);
  }
  if (const auto hud = Hud()) hud->StarsClicked.Remove(this, &EditModeQuestState::OnStarsClicked);
}

// Not enough stars: the store's popup.

void NotEnoughStarsQuestState::Enter() {
  // Opening the popup can fail and lead straight to another `SetState`, so it waits for the change
  // to be announced instead of running inside `Enter`.
  _stateMachine->StateChanged.Add(this, &NotEnoughStarsQuestState::OnEntered);
}

void NotEnoughStarsQuestState::OnEntered(Shared<State> state) {
  if (state.get() != this) return;
  _stateMachine->StateChanged.Remove(this, &NotEnoughStarsQuestState::OnEntered);
  // Hooked up before the navigation, so that an exit raised while the popup is being opened is not
  // missed.
  WindowLogic::OnExit.Add(this, &NotEnoughStarsQuestState::OnWindowClosed);
  const Ref<Window> popup = WindowManager::Instance()->NavigateTo(
      NOT_ENOUGH_STARS_WINDOW, nullptr, NavigationActionPriority::ExecuteWhenReady);
  // Without the popup nothing would ever close it: go back to the bubble at once.
  if (!popup) OnWindowClosed(std::string(NOT_ENOUGH_STARS_WINDOW));
}

void NotEnoughStarsQuestState::OnWindowClosed(const std::string& windowId) {
  // Exits of other windows arrive here too; they are ignored and the handler stays in place.
  if (windowId != NOT_ENOUGH_STARS_WINDOW) return;
  WindowLogic::OnExit.Remove(this, &NotEnoughStarsQuestState::OnWindowClosed);
  _stateMachine->SetState(_owner->GetStateForStatus(QuestStatus::Cancel));
}

void NotEnoughStarsQuestState::Exit() {
  _stateMachine->StateChanged.Remove(this, &NotEnoughStarsQuestState::OnEntered);
  WindowLogic::OnExit.Remove(this, &NotEnoughStarsQuestState::OnWindowClosed);
}

// Enough stars: into the cinematic.

void EnoughStarsQuestState::Enter() {
  InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::Animation);
  _stateMachine->StatePushed.Add(this, &EnoughStarsQuestState::OnPushed);
}

// Reacts once, to this state's own push, and lets the pushes of other states pass.
void EnoughStarsQuestState::OnPushed(Shared<State> state) {
  if (state.get() != this) return;
  _stateMachine->StatePushed.Remove(this, &EnoughStarsQuestState::OnPushed);
  _owner->BlockInput();
  if (const auto hud = Hud()) {
    if (const auto stars = hud->StarsHud()) {
      const auto inventory = Service::Get<InventoryService>();
      // This moves just the number on display: with 10 stars and a cost of 3 the counter runs to
      // 7, and the inventory is not touched here. Without the inventory service the counter's
      // present value is the starting point.
      const int balance = inventory ? inventory->stars() : stars->CounterValue();
      stars->AnimateCounterValue(balance - _owner->GetCompleteCost());
    }
  }
  _owner->marker->ExecuteCinematicTransitionAnimation(
      Bind(this, [this] { OnTransitionToCinematicCompleted(); }));
}

void EnoughStarsQuestState::OnTransitionToCinematicCompleted() {
  // Hidden under this state's own key, which `CompleteQuestState::Exit` finds again through the
  // owner.
  if (const auto hud = Hud()) hud->NegateHudElements(this, HudElement::Stars);
  _stateMachine->SetState(_owner->GetStateForStatus(QuestStatus::Complete));
}

void EnoughStarsQuestState::Exit() {
  _stateMachine->StatePushed.Remove(this, &EnoughStarsQuestState::OnPushed);
}

// Complete.

void CompleteQuestState::Exit() {
  // Also runs for a quest that came straight from `Intro`, whose HUD the confirm view did not
  // hide.
  if (const auto hud = Hud()) {
    // The stars hidden for the cinematic come back with the rest: the restore keeps what was
    // asked of the HUD while it was put aside, and that hiding has no release of its own.
    hud->UnnegateHudElements(_owner->GetStateForStatus(QuestStatus::EnoughStars).get());
    hud->RestoreHudForMeta();
  }
  // The confirm view put the room's buttons aside; a quest without a scene has nobody else to
  // bring them back.
  if (_owner->marker) _owner->marker->ChangeGroupsEnabledStatus(true);
  // Comes last, so that the HUD and the room's buttons are back before the camera and input are
  // released.
  _owner->ClearQuestResources();
}

// Cancel: back to the bubble.

void ResetQuestState::Enter() {
  // `OnPushed` ends in another `SetState`, so it waits for the push to be announced instead of
  // running inside `Enter`.
  _stateMachine->StatePushed.Add(this, &ResetQuestState::OnPushed);
  InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::Animation);
}

// Puts the camera, counter, quest resources and room buttons back before the change to `Intro`.
// That change has to be last, because it hooks up the tap again and the next attempt can start
// from there.
void ResetQuestState::OnPushed(Shared<State> /*state*/) {
  _stateMachine->StatePushed.Remove(this, &ResetQuestState::OnPushed);
  if (const auto camera = MetaCamera::Get()) camera->LockCamera(false);
  if (const auto hud = Hud()) {
    if (const auto stars = hud->StarsHud()) stars->RefreshUi();
  }
  _owner->ClearQuestResources();
  if (_owner->marker) _owner->marker->ChangeGroupsEnabledStatus(true);
  _stateMachine->SetState(_owner->GetStateForStatus(QuestStatus::Intro));
}

void ResetQuestState::Exit() {
  _stateMachine->StatePushed.Remove(this, &ResetQuestState::OnPushed);
}

}  // namespace quillmoor
