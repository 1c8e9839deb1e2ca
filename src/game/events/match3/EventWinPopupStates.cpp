/*
 * Runs the steps that live events add to the end of the win popup: waiting for late progress
 * animations, playing earned prizes in turn, and hiding the meters. Each step works on the events
 * captured at its construction and finishes through Done, which asks the popup to update its
 * state. A step with nothing to wait for calls Done from within Enter. The others continue from
 * widget and window events, whose handlers Exit takes off again.
 */
#include "game/events/match3/EventWinPopupStates.h"

#include "game/events/EventService.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/ui/hud/win/WinPanelWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {
constexpr char kClaimGiftPopup[] = "NivoraClaimGiftPopup";
}  // namespace

EventWinPopupState::EventWinPopupState(Ref<WinPanelWindowLogic> popup,
                                       Shared<EventService> eventService)
    : WinPopupState(popup), _match3Instances(eventService->GetActiveMatch3Events(false)) {}

// The popup may be gone by the time an animation reports, hence the check.
void EventWinPopupState::Done() {
  if (_popup) _popup->UpdateState();
}

void WaitForDelayedEventProgressAnimationState::Enter() {
  for (const Shared<EventInstanceMatch3>& event : _match3Instances) {
    const Ref<EventMatch3ProgressWidget> widget = event->winPopupProgressWidget;
    if (!event->delayProgressWidgetAnimation() || event->GetProgressMade() < 1 || !widget) continue;
    // Counts the reports still due. With two late widgets it goes from 2 to 1 to 0, and only the
    // second report calls Done.
    ++_eventsWithDelayedProgress;
    _widgets.push_back(widget);
    widget->OnProgressAnimationComplete.Add(this, [this, widget](float) {
      widget->OnProgressAnimationComplete.RemoveAll(this);
      if (--_eventsWithDelayedProgress <= 0) Done();
    });
  }
  if (_eventsWithDelayedProgress < 1) Done();
}

void WaitForDelayedEventProgressAnimationState::Exit() {
  // Covers widgets that have not reported yet, so that none calls into a step that has been left.
  for (const Ref<Component>& widget : _widgets)
    if (const auto progress = widget.As<EventMatch3ProgressWidget>())
      progress->OnProgressAnimationComplete.RemoveAll(this);
}

void AnimatePrizesCollectState::Enter() {
  for (const Shared<EventInstanceMatch3>& event : _match3Instances)
    if (event->winPopupProgressWidget && event->awardedPrizeTrackPrize())
      _eventsGivingAReward.push_back(event);
  GiveNextReward();
}

void AnimatePrizesCollectState::Exit() {
  for (const Shared<EventInstanceMatch3>& event : _eventsGivingAReward)
    if (event->winPopupProgressWidget)
      event->winPopupProgressWidget->OnPrizeUnlocked.RemoveAll(this);
  if (const Ref<WindowManager> windows = WindowManager::Instance())
    windows->OnWindowHidden.RemoveAll(this);
}

void AnimatePrizesCollectState::GiveNextReward() {
  // The front event stays in the queue while its prize plays, so that Exit still finds its widget
  // and can take the handler off.
  if (_eventsGivingAReward.empty()) return Done();
  const Shared<EventInstanceMatch3> event = _eventsGivingAReward.front();
  const Ref<EventMatch3ProgressWidget> widget = event->winPopupProgressWidget;
  // Subscribed before the animation starts, since a widget may raise OnPrizeUnlocked from within
  // AnimatePrizeUnlock.
  widget->OnPrizeUnlocked.Add(
      this, [this](Shared<EventInstanceMatch3> unlocked) { OnProgressAnimateComplete(unlocked); });
  widget->AnimatePrizeUnlock(event->GetUnlockedRewardIndex());
}

void AnimatePrizesCollectState::OnProgressAnimateComplete(Shared<EventInstanceMatch3> event) {
  if (_eventsGivingAReward.empty()) return;
  const Shared<EventInstanceMatch3> current = _eventsGivingAReward.front();
  // Taken off the queue before anything else runs, so that the next GiveNextReward moves on to the
  // following event.
  _eventsGivingAReward.erase(_eventsGivingAReward.begin());
  if (current->winPopupProgressWidget)
    current->winPopupProgressWidget->OnPrizeUnlocked.RemoveAll(this);
  current->NotifyRewardAnimationComplete(current->GetUnlockedRewardIndex());
  const Ref<WindowManager> windows = WindowManager::Instance();
  // Asked after the notification, so that a claim popup that is open by then holds back the next
  // prize until a window is hidden.
  if (windows && windows->currentPopup && windows->currentPopup->windowId == kClaimGiftPopup) {
    windows->OnWindowHidden.Add(this, [this](Ref<Window>) { OnWindowHidden(); });
    return;
  }
  GiveNextReward();
}

void AnimatePrizesCollectState::OnWindowHidden() {
  // The handler goes first; left in place, each later hidden window would start another prize.
  if (const Ref<WindowManager> windows = WindowManager::Instance())
    windows->OnWindowHidden.RemoveAll(this);
  GiveNextReward();
}

void HideWidgetsState::Enter() {
  for (const Shared<EventInstanceMatch3>& event : _match3Instances)
    if (event->winPopupProgressWidget) event->winPopupProgressWidget->AnimateHide();
  // The step does not wait for the hide animations to finish.
  Done();
}

}  // namespace quillmoor
