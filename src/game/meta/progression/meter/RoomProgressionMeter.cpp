/*
 * Connects the prize track's manager to the bar on screen. Start looks for the current room's
 * manager and otherwise waits for one to announce itself; Init then draws the saved progress and
 * registers the meter with that manager. A spend enters through RoomProgressStarCountUpdated,
 * which switches the state machine, while FillMeter animates the bar and reports back through
 * events. OnDestroy undoes the registrations. Awake must have run before the other calls that use
 * the state machine.
 */
#include "game/meta/progression/meter/RoomProgressionMeter.h"

#include "engine/animation/Animator.h"
#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/progression/meter/RoomProgressBar.h"
#include "game/meta/progression/meter/RoomProgressionMeterAnimator.h"
#include "game/meta/progression/meter/RoomProgressionMeterPrize.h"
#include "game/meta/progression/meter/RoomProgressionMeterStates.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ChapterData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/record/MetaGameStateSlot.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomProgressionMeter) {
  ENGINE_FIELDS(_initOnStart, _roomProgressionMeterAnimator, _leftUndersideOfFill, _roomProgressBar,
                _buttons, _animator);
  ENGINE_METHODS(RoomProgressionMeterPressed, OnTopHudAnimationDown, OnTopHudAnimationUp, Show,
                 Hide);
}

namespace {

// Share of the room's stars already spent, for example 6 of 24 gives 0.25. A missing manager or
// record, or a total of 0, gives 0, which also avoids dividing by zero.
float Progress(const Shared<RoomProgressionManager>& manager) {
  const auto record = manager ? manager->metaRoomProgressData() : nullptr;
  if (!record || record->totalNumberOfStarsInRoom == 0) return 0;
  return float(record->totalNumberOfStarsPreviouslySpentInRoom) /
         float(record->totalNumberOfStarsInRoom);
}

}  // namespace

void RoomProgressionMeter::Awake() { _stateMachine = MakeShared<StateMachine>(); }

void RoomProgressionMeter::Start() {
  if (!_initOnStart) return;
  // Subscribed before the setup below, because SetupWithManager removes this handler again once it
  // finds an initialised manager. In the opposite order the handler would stay on after a
  // successful setup.
  RoomProgressionManager::OnRoomProgressionManagerInitialized.Add(
      this, &RoomProgressionMeter::OnRoomProgressionManagerInitialized);
  _subscribedToManagers = true;
  SetupWithManager(CurrentRoomManager());
}

// Gives a manager only while the last visited chapter is also the active one. Otherwise the result
// is null and the meter stays subscribed until a manager announces itself.
Shared<RoomProgressionManager> RoomProgressionMeter::CurrentRoomManager() {
  const auto controller = MetaGameController::Find();
  const auto quests = controller ? controller->questManager : nullptr;
  if (!quests || !quests->activeChapterData) return nullptr;
  return controller->lastVisitedChapter() == quests->activeChapterData
             ? quests->progressionManager()
             : nullptr;
}

void RoomProgressionMeter::Update() { _stateMachine->Update(Time::DeltaTime()); }

void RoomProgressionMeter::OnDestroy() {
  // The states are popped first, while the manager and the bar are still connected.
  ClearStateMachine();
  if (_roomProgressionManager) _roomProgressionManager->ClearRoomProgressionMeter(this);
  if (_roomProgressBar)
    _roomProgressBar->OnAnimationFinished.Remove(
        this, &RoomProgressionMeter::ProgressBarAnimationFinished);
  // The event is static and outlives the meter, so the handler has to be taken off here if no
  // setup did so.
  RoomProgressionManager::OnRoomProgressionManagerInitialized.Remove(
      this, &RoomProgressionMeter::OnRoomProgressionManagerInitialized);
}

void RoomProgressionMeter::SetupWithManager(Shared<RoomProgressionManager> manager) {
  if (manager && manager->isInitialized()) {
    _roomProgressionManager = manager;
    Init();
    RoomProgressionManager::OnRoomProgressionManagerInitialized.Remove(
        this, &RoomProgressionMeter::OnRoomProgressionManagerInitialized);
  }
  if (_roomProgressBar) {
    // Removing before adding keeps a single registration when setup runs more than once; a doubled
    // one would report each finished animation twice.
    _roomProgressBar->OnAnimationFinished.Remove(
        this, &RoomProgressionMeter::ProgressBarAnimationFinished);
    _roomProgressBar->OnAnimationFinished.Add(this,
                                              &RoomProgressionMeter::ProgressBarAnimationFinished);
  }
  // Reached without a manager too, so the state machine has a state from the first setup on.
  _stateMachine->SetState(MakeShared<ExpandedRoomProgressionMeterState>(this));
}

void RoomProgressionMeter::Init() {
  // Without a record there is nothing to draw, and the meter is not registered with the manager
  // either.
  if (!_roomProgressionManager || !_roomProgressionManager->metaRoomProgressData()) return;
  const float progress = Progress(_roomProgressionManager);
  if (_roomProgressBar)
    _roomProgressBar->Init(progress, _roomProgressionManager->GetTotalStars(),
                           _roomProgressionManager->GetRoomRewardProgressionData());
  ShowLeftSideIfNeeded(progress);
  _roomProgressionManager->SetRoomProgressionMeter(this);
  if (_roomProgressionMeterAnimator) _roomProgressionMeterAnimator->Collapse();
}

void RoomProgressionMeter::OnRoomProgressionManagerInitialized(
    Shared<RoomProgressionManager> manager) {
  _roomProgressionManager = manager;
  Init();
}

// Only switches state; the filling itself is done by FillMeter.
void RoomProgressionMeter::RoomProgressStarCountUpdated() {
  _stateMachine->SetState(MakeShared<RoomProgressionStarCountUpdatedState>(this));
}

// Plays nothing and raises the completion event within the call, so a listener must be subscribed
// beforehand.
void RoomProgressionMeter::RoomProgressPrePrizeSequence() {
  OnRoomProgressionPrePrizeAnimationComplete();
}

// Completion arrives through ProgressBarAnimationFinished, either when the bar's animation ends
// or, without a bar, before this method returns. The direct call keeps a waiting listener from
// being stuck.
void RoomProgressionMeter::FillMeter() {
  const float progress = Progress(_roomProgressionManager);
  ShowLeftSideIfNeeded(progress);
  if (_roomProgressBar)
    _roomProgressBar->AnimateValue(progress);
  else
    ProgressBarAnimationFinished(progress);
}

// Passes the bar's event on as the meter's own, so listeners need not know the bar. The new value
// is dropped.
void RoomProgressionMeter::ProgressBarAnimationFinished(float) { OnProgressBarAnimationFinished(); }

void RoomProgressionMeter::RoomProgressionMeterPressed() { OnRoomProgressionMeterPressed(); }

// Only ever switches the piece on; a progress that falls back to 0 does not hide it again.
void RoomProgressionMeter::ShowLeftSideIfNeeded(float progress) {
  if (progress > 0 && _leftUndersideOfFill) _leftUndersideOfFill->SetActive(true);
}

Ref<RoomProgressionMeterPrize> RoomProgressionMeter::GetUIForCurrentPrize() const {
  if (!_roomProgressionManager || !_roomProgressBar ||
      !_roomProgressionManager->metaRoomProgressData())
    return nullptr;
  return _roomProgressBar->GetMeterPrizeByIndex(_roomProgressionManager->GetNextPrizeIndex());
}

void RoomProgressionMeter::Show() {
  _hidden = false;
  if (_animator) {
    // The target is set before the trigger, so the transition finds the right direction when it
    // starts.
    _animator->SetBool(IS_ON_SCREEN_BOOL_NAME, true);
    _animator->SetTrigger(DO_TRANSITION_TRIGGER_NAME);
  }
}

void RoomProgressionMeter::Hide() {
  _hidden = true;
  if (_animator) {
    _animator->SetBool(IS_ON_SCREEN_BOOL_NAME, false);
    _animator->SetTrigger(DO_TRANSITION_TRIGGER_NAME);
  }
  // Raised as hiding begins, not when the animation ends, and also when there is no animator.
  OnProgressBarMeterHiding();
}

void RoomProgressionMeter::OnTopHudAnimationDown() { ChangeVisibility(true); }

void RoomProgressionMeter::OnTopHudAnimationUp() { ChangeVisibility(false); }

// Stores the value before raising the event, so listeners that ask IsMeterAvailable get the new
// answer. The event is raised even if nothing changed.
void RoomProgressionMeter::ChangeVisibility(bool isAvailable) {
  _isAvailable = isAvailable;
  OnRoomProgressionMeterVisibilityChanged();
}

// Creates the controller on first use and binds it to the buttons, so a meter whose interactivity
// is never set does without one.
InteractableImplementation& RoomProgressionMeter::Interactable() {
  if (!_interactableController)
    _interactableController = MakeShared<InteractableImplementation>(
        Bind(this, [this](bool interactable) { SetButtonsInteractable(interactable); }));
  return *_interactableController;
}

bool RoomProgressionMeter::isInteractable() const {
  // No controller means nobody has restricted the meter yet, so it counts as interactable.
  return !_interactableController || _interactableController->isInteractable();
}

void RoomProgressionMeter::SetInteractable(bool interactable) {
  Interactable().SetInteractable(interactable);
}

void RoomProgressionMeter::ForceInteractable(bool interactable) {
  Interactable().ForceInteractable(interactable);
}

void RoomProgressionMeter::SetButtonsInteractable(bool interactable) {
  for (const auto& button : _buttons)
    if (button) button->SetInteractable(interactable);
}

// Pops until no state is left, and does nothing if Awake has not created the machine.
void RoomProgressionMeter::ClearStateMachine() {
  while (_stateMachine && _stateMachine->GetState()) _stateMachine->PopState();
}

}  // namespace quillmoor
