/*
 * Shows the player's lives in one of three states: full, waiting for the next life, or unlimited
 * for a time. Inventory events lead to EvaluateStatus, which has ShowStatus read the state and
 * switch the widgets, then starts or stops the countdown to match. The countdown keeps its own
 * copy of the seconds left and refreshes it from the inventory. While updates are disabled it runs
 * on that copy until it reaches zero.
 */
#include "game/economy/counters/LivesUIController.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/lives/LivesManager.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(LivesUIController) {
  ENGINE_FIELDS(livesTimer, unlimitedLivesTimer, livesTransform, unlimitedLivesTransform,
                _punchScale, _punchTime, _punchVibrato, _punchElasticity);
}

void LivesUIController::InitUi() {
  SetCounterValue(_inventoryService->currentLives());
  EvaluateStatus();
}

void LivesUIController::RefreshUi() {
  // The count matters also while it is hidden: it shows again when the unlimited time is over.
  OnLivesChanged(_inventoryService->currentLives());
  if (_inventoryService->HasUnlimitedLives()) OnUnlimitedLivesChanged(true);
}

void LivesUIController::EnableUpdate() {
  _inventoryService->OnLivesValueChanged.Add(this, &Self::OnLivesChanged);
  _inventoryService->OnInfiniteLivesChanged.Add(this, &Self::OnUnlimitedLivesChanged);
  // CountDown also checks this subscription to learn whether the counter is live, so removing it
  // changes more than the event handling.
  LivesManager::LifeRegeneratedEvent.Add(this, &Self::InitUi);
}

void LivesUIController::DisableUpdate() {
  RemoveAll(this, _inventoryService->OnLivesValueChanged, _inventoryService->OnInfiniteLivesChanged,
            LivesManager::LifeRegeneratedEvent);
}

void LivesUIController::OnApplicationPause(bool paused) {
  // Going into the background needs nothing, and before the inventory is set there is nothing to
  // show.
  if (paused || !_inventoryService) return;
  // By the next frame the inventory has caught up with the time away.
  CallAfter(this, NextFrame(), [this] {
    // No evaluated state equals None, so EvaluateStatus sees a change and replaces the old
    // countdown with one that has the current time.
    _lifeTextStatus = LifeTextStatus::None;
    EvaluateStatus();
  });
}

void LivesUIController::OnLivesChanged(int lives) {
  AnimateCounterValue(lives);
  // Reaching the maximum makes the timer label, which then reads "full", jump.
  if (lives == _inventoryService->maxLives()) Punch(livesTimer);
  EvaluateStatus();
}

void LivesUIController::OnUnlimitedLivesChanged(bool unlimited) {
  EvaluateStatus();
  Punch(unlimited ? unlimitedLivesTimer : livesTimer);
  Punch(unlimited ? unlimitedLivesTransform : livesTransform);
}

void LivesUIController::Punch(Ref<SceneNode> target) const {
  // Completing the running punch first puts the scale back; a new one begun midway would take a
  // distorted scale as its rest.
  tween::Kill(target->transform, /*complete=*/true);
  tween::PunchScale(target, kOne * _punchScale, _punchTime, _punchVibrato, _punchElasticity);
}

void LivesUIController::EvaluateStatus() {
  const LifeTextStatus before = _lifeTextStatus;
  ShowStatus();
  // A countdown whose state is unchanged keeps running, so frequent events do not restart its
  // wait.
  if (_lifeTextStatus != before) _countdown.Stop();
  // Full has no time to count, and an inactive component cannot run a routine.
  if (_lifeTextStatus != LifeTextStatus::Full && !_countdown && IsActiveAndEnabled())
    _countdown = StartRoutine(CountDown());
}

void LivesUIController::ShowStatus() {
  if (_inventoryService->HasUnlimitedLives()) {
    _lifeTextStatus = LifeTextStatus::UnlimitedLives;
    _unlimitedLivesCachedTime = _inventoryService->GetNumberOfSecondsLeftOfUnlimitedLives();
  } else if (_inventoryService->AreLivesMaxed()) {
    _lifeTextStatus = LifeTextStatus::Full;
    livesTimer->SetText(Localized("full"));
  } else {
    _lifeTextStatus = LifeTextStatus::AwaitingLives;
    _unlimitedLivesCachedTime = _inventoryService->GetNumberOfSecondsForNextLife();
  }
  // The label livesTimer is for "full" alone; unlimitedLivesTimer shows both countdowns, to the
  // next life and to the end of unlimited lives.
  livesTimer->sceneObject->SetActive(_lifeTextStatus == LifeTextStatus::Full);
  unlimitedLivesTimer->sceneObject->SetActive(_lifeTextStatus != LifeTextStatus::Full);
  livesTransform->SetActive(_lifeTextStatus != LifeTextStatus::UnlimitedLives);
  unlimitedLivesTransform->SetActive(_lifeTextStatus == LifeTextStatus::UnlimitedLives);
}

// Calls ShowStatus and not EvaluateStatus, which would stop this very routine on a change of
// state. When unlimited time runs out with lives missing, the same loop goes on with the time to
// the next life.
Routine LivesUIController::CountDown() {
  while (_lifeTextStatus != LifeTextStatus::Full) {
    // Takes off one wait before showing the time and stops at 0, so no negative time appears.
    const float seconds = std::max(_unlimitedLivesCachedTime - UNLIMITED_LIVES_PROCESS_DELAY, 0.f);
    _unlimitedLivesCachedTime = seconds;
    // Rounded up, so 0.4 seconds still reads as 1 and 0 appears once the time is really over.
    unlimitedLivesTimer->SetText(
        LivesManager::GetSecondsAsString(static_cast<int>(std::ceil(seconds))));
    co_await RealSeconds(UNLIMITED_LIVES_PROCESS_DELAY);
    // Each wait is a little long, so the time is read again rather than counted; but a frozen
    // counter must not give away a reward that is still on its way.
    if (_unlimitedLivesCachedTime <= 0 ||
        LivesManager::LifeRegeneratedEvent.Contains(this, &Self::InitUi))
      ShowStatus();
  }
}

}  // namespace quillmoor
