// The sweepstakes' progress widget: its ticket, its meter and the prize's animation.
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/events/match3/EventMatch3SkinData.h"
#include "game/events/popups/EventMatch3RewardPopupProvider.h"
#include "game/events/prizetrack/PrizeTrackData.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/ui/hud/widgets/ProgressBar.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/RootFor3DGeometry.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3SweepstakesProgressWidget) {
  ENGINE_FIELDS(_button, _prizeAnimatorStartRect, _ticketBackgroundImagedFilled, _meterIconImage,
                _progressBarPrizeImage);
}

// The ticket stays empty until the bar passes the threshold, then fills over what is left of the
// bar. A value halfway between the threshold and 1 gives 0.5, and a full bar gives 1.
float EventMatch3SweepstakesProgressWidget::TicketFill(float value) {
  return value > TICKET_BACKGROUND_ANIMATION_THRESHOLD
             ? (value - TICKET_BACKGROUND_ANIMATION_THRESHOLD) /
                   (1 - TICKET_BACKGROUND_ANIMATION_THRESHOLD)
             : 0.f;
}

void EventMatch3SweepstakesProgressWidget::Init(int currentProgress, int maxItems,
                                                DateTime deadline, bool interactable,
                                                Shared<EventInstanceMatch3> eventInstance) {
  // The cast gives null for an event of another kind. The sweepstakes setup is then skipped, but
  // the base Init below still runs.
  _sweepstakesEventInstance = eventInstance.As<EventInstanceMatch3Sweepstakes>();
  if (const auto draw = _sweepstakesEventInstance) {
    const auto data = draw->progressionEventData;
    const auto node =
        draw->prizeTrackProcessor ? draw->prizeTrackProcessor->GetCurrentPrizeTrackNode() : nullptr;
    // When the first win's prize needs a single item, a bar would have no steps to show, so it is
    // hidden and its prize image left alone. Without a track processor the node is null and the
    // bar stays.
    const bool noBar = data && data->firstTimeWin && node && node->currencyToObtain == 1;
    if (noBar && _progressBar) {
      _progressBar->sceneObject->SetActive(false);
    } else if (_progressBar) {
      // Attached before the base Init below, so a bar value set during that call already reaches
      // the ticket.
      _progressBar->OnValueUpdated.Add(this, &EventMatch3SweepstakesProgressWidget::OnBarValue);
    }
    if (const auto skin = draw->progressionSkinData()) {
      if (_meterIconImage) _meterIconImage->SetSprite(skin->eventIconMainSprite());
      if (_progressBarPrizeImage && !noBar)
        _progressBarPrizeImage->SetSprite(skin->eventIconMainSprite());
    } else {
      Log::Error("Skin data null for event");
    }
  }
  EventMatch3ProgressWidget::Init(currentProgress, maxItems, deadline, interactable, eventInstance);
  if (_button) _button->SetInteractable(interactable);
  if (_sweepstakesEventInstance && _sweepstakesEventInstance->eventDataMatch3Sweepstakes)
    _prefabRef =
        _sweepstakesEventInstance->eventDataMatch3Sweepstakes->collectTicketAnimationObjectRef;
}

// The signal's argument is ignored. The fill comes from the bar's normalized value, which is the 0
// to 1 scale that TicketFill expects.
void EventMatch3SweepstakesProgressWidget::OnBarValue(float) {
  if (_ticketBackgroundImagedFilled && _progressBar)
    _ticketBackgroundImagedFilled->fillAmount = TicketFill(_progressBar->normalizedValue());
}

void EventMatch3SweepstakesProgressWidget::OnProgressBarAnimationFinished(float value) {
  EventMatch3ProgressWidget::OnProgressBarAnimationFinished(value);
  if (_progressBar && _progressBar->normalizedValue() >= 1 && _animator)
    _animator->SetTrigger(METER_FULL_TRIGGER);
}

void EventMatch3SweepstakesProgressWidget::AnimatePrizeUnlock(int prizeIndex) {
  PlayTicket(prizeIndex);
}

// Runs as a coroutine that AnimatePrizeUnlock does not wait for. The early exits go through
// FinishTicket too, so the unlock event is sent even when there is no ticket to show.
Task<> EventMatch3SweepstakesProgressWidget::PlayTicket(int prizeIndex) {
  const Ref<WindowManager> windows = WindowManager::Instance();
  if (!_prefabRef || !windows || !windows->rootFor3dGeo) {
    FinishTicket();
    co_return;
  }
  _prizeAnimatorObject = co_await _prefabRef.InstantiateAsync(windows->rootFor3dGeo->transform);
  _prizeAnimator =
      _prizeAnimatorObject
          ? _prizeAnimatorObject->GetComponentInChildren<EventMatch3CollectRewardAnimator>()
          : nullptr;
  if (!_prizeAnimator) {
    FinishTicket();
    co_return;
  }
  if (_prizeAnimatorStartRect)
    windows->rootFor3dGeo->PositionOverRectTransform(_prizeAnimatorStartRect, _prizeAnimatorObject);
  // The handler is in place before AnimateShow starts, so the end of the animation cannot be
  // missed.
  _prizeAnimator->OnShown.Add(this,
                              [this](Ref<EventMatch3CollectRewardAnimator>) { FinishTicket(); });
  _prizeAnimator->AnimateShow();
  // Only the first prize plays the sound, so several prizes unlocked together do not repeat it.
  if (prizeIndex == 0) _prizeAnimator->PlayTicketAnimationSFX();
}

// The handler is removed and both references are cleared before the event goes out, so a listener
// that starts the next ticket finds no trace of this one.
void EventMatch3SweepstakesProgressWidget::FinishTicket() {
  if (_prizeAnimator) _prizeAnimator->OnShown.RemoveAll(this);
  if (_prizeAnimatorObject) Destroy(_prizeAnimatorObject);
  _prizeAnimatorObject = nullptr;
  _prizeAnimator = nullptr;
  SendPrizeUnlockedEvent();
}

// A ticket still on screen is destroyed here without sending the unlock event, unlike in
// FinishTicket.
void EventMatch3SweepstakesProgressWidget::Cleanup() {
  EventMatch3ProgressWidget::Cleanup();
  if (_progressBar) _progressBar->OnValueUpdated.RemoveAll(this);
  if (_prizeAnimatorObject) Destroy(_prizeAnimatorObject);
  _prizeAnimatorObject = nullptr;
}

}  // namespace quillmoor
