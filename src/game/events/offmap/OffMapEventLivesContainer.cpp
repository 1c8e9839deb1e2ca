/*
 * Draws a journey's lives as a row of hearts and keeps the row and the refill countdown in step
 * with the running journey. While enabled, the widget listens to the journey's timer and lives
 * events; timer events start or stop the countdown, and a lives change goes to the container,
 * which redraws hearts it has already made. Reaching full lives takes a slower path with a pause,
 * a sound and a burst.
 */
#include "game/events/offmap/OffMapEventLivesContainer.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/audio/AudioManager.h"
#include "game/events/EventService.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/hud/widgets/TimerWidget.h"

namespace quillmoor {

ENGINE_DESCRIBE(OffMapEventLive) { ENGINE_FIELDS(heartImage, raysGameobject, animator); }
ENGINE_DESCRIBE(OffMapEventLivesContainer) { ENGINE_FIELDS(offmapLivePrefab); }
ENGINE_DESCRIBE(OffMapEventLivesWidget) {
  ENGINE_FIELDS(_livesContainer, _timerWidget, _timerAnimator);
}

// Serves both new hearts and redrawn ones. Both animator flags are written on each call, so a
// highlight or burst left from the previous state is cleared.
void OffMapEventLive::Init(Shared<Sprite> heart, bool burst, bool highlight, bool showRays) {
  if (heartImage) heartImage->SetSprite(std::move(heart));
  if (raysGameobject) raysGameobject->SetActive(showRays);
  if (animator) {
    animator->SetBool("Highlight", highlight);
    animator->SetBool("Refill", burst);
  }
}

void OffMapEventLivesContainer::Initialize(int lives, int currentLives, Shared<Sprite> broken,
                                           Shared<Sprite> healthy, bool highlightCurrent,
                                           bool showRays) {
  // CreateLives reads these fields, so they are set first; ResetWidget later reuses the sprites
  // and flags.
  maxLives = lives;
  offmapBrokenHeartImage = std::move(broken);
  offmapHealtyHeartImage = std::move(healthy);
  _highlightCurrent = highlightCurrent;
  _showRays = showRays;
  CreateLives(currentLives);
}

void OffMapEventLivesContainer::CreateLives(int currentLives) {
  for (const Ref<OffMapEventLive>& live : _lives)
    if (live) Destroy(live->sceneObject);
  _lives.clear();
  // Counts from 1 so that the position compares directly with the lives: with 5 hearts and 3
  // lives, hearts 1 to 3 are whole, 4 and 5 broken, and heart 3 is the one that may be
  // highlighted. With 0 lives none is.
  for (int i = 1; i <= maxLives; ++i) {
    const Ref<SceneObject> made = Instantiate(offmapLivePrefab, transform, false);
    const auto live = made ? made->GetComponent<OffMapEventLive>() : nullptr;
    if (!live) continue;
    live->Init(i > currentLives ? offmapBrokenHeartImage : offmapHealtyHeartImage, false,
               _highlightCurrent && i == currentLives, _showRays);
    _lives.push_back(live);
  }
}

void OffMapEventLivesContainer::ResetWidget(int currentLives, bool burst) {
  for (std::size_t n = 0; n < _lives.size(); ++n) {
    const int i = int(n) + 1;
    if (!_lives[n]) continue;
    // A broken heart gets neither highlight nor rays here, whatever Initialize was given.
    if (i > currentLives)
      _lives[n]->Init(offmapBrokenHeartImage, burst, false, false);
    else
      _lives[n]->Init(offmapHealtyHeartImage, burst, _highlightCurrent && i == currentLives,
                      _showRays);
  }
}

// The widget on the map.

// Set up each time it shows: the map's window is kept between visits, and the hearts must follow
// what happened to the lives while it was away.
void OffMapEventLivesWidget::OnEnable() {
  _timeService = Service::Get<TimeService>();
  _eventInstance = EventService::ActiveEventOfType<EventInstanceMatch3OffMap>();
  if (!_eventInstance) return;
  const auto skin = _eventInstance->offMapSkinData();
  if (_livesContainer)
    _livesContainer->Initialize(_eventInstance->maxLives(), _eventInstance->currentLives(),
                                skin ? skin->offmapBrokenHeartSprite : nullptr,
                                skin ? skin->offmapHealtyHeartSprite : nullptr, false, false);
  // The countdown may already be running when the widget shows, and no start event would come for
  // it, so it is read once here.
  UpdateTimer();
  _eventInstance->OnLivesTimerStopped.Add(this, &OffMapEventLivesWidget::UpdateTimer);
  _eventInstance->OnLivesTimerStarted.Add(this, &OffMapEventLivesWidget::UpdateTimer);
  _eventInstance->OnLivesAmountChanged.Add(this, &OffMapEventLivesWidget::ResetLivesContainer);
}

// Detaches from the same instance OnEnable attached to. Without this a hidden widget would still
// be called, and showing it again would attach it to the events anew.
void OffMapEventLivesWidget::OnDisable() {
  if (!_eventInstance) return;
  _eventInstance->OnLivesTimerStopped.Remove(this, &OffMapEventLivesWidget::UpdateTimer);
  _eventInstance->OnLivesTimerStarted.Remove(this, &OffMapEventLivesWidget::UpdateTimer);
  _eventInstance->OnLivesAmountChanged.Remove(this, &OffMapEventLivesWidget::ResetLivesContainer);
}

void OffMapEventLivesWidget::UpdateTimer() {
  // MinValue marks that no countdown is running.
  if (_eventInstance && _eventInstance->TimerLivesRemainingTime() != TimeSpan::MinValue())
    StartTimer();
  else
    StopTimer();
}

// Hands the timer its deadline: at 12:00 with a remaining time of minus 10 minutes, the
// subtraction gives 12:10.
void OffMapEventLivesWidget::StartTimer() {
  // The remaining time is now minus the deadline: negative while the timer runs.
  if (_timerWidget && _timeService)
    _timerWidget->StartTimer(_timeService->UtcNow() - _eventInstance->TimerLivesRemainingTime());
  if (_timerWidget) _timerWidget->sceneObject->SetActive(true);
  if (_timerAnimator) _timerAnimator->SetBool("Show", true);
}

void OffMapEventLivesWidget::StopTimer() {
  if (_timerWidget) {
    _timerWidget->StopTimer();
    _timerWidget->sceneObject->SetActive(false);
  }
  if (_timerAnimator) _timerAnimator->SetBool("Show", false);
}

void OffMapEventLivesWidget::ResetLivesContainer() {
  if (!_eventInstance || !_livesContainer) return;
  // With a maximum of 5, a change to 4 redraws at once without a burst, while 5 starts the refill
  // sequence.
  if (_eventInstance->currentLives() < _eventInstance->maxLives())
    _livesContainer->ResetWidget(_eventInstance->currentLives(), false);
  else
    LivesRefilledSequence();
}

Task<> OffMapEventLivesWidget::LivesRefilledSequence() {
  const Ref<OffMapEventLivesWidget> self = this;
  co_await RealSeconds(0.6);
  // The widget may have been destroyed during the wait, so the weak reference is tested before any
  // member is read.
  if (!self || !_eventInstance || !_livesContainer) co_return;
  if (const auto data = _eventInstance->offMapEventData(); data && !data->livesRefillSFX.empty())
    AudioManager::Play(data->livesRefillSFX);
  // The lives are read after the wait, so a change made meanwhile is shown.
  _livesContainer->ResetWidget(_eventInstance->currentLives(), true);
}

}  // namespace quillmoor
