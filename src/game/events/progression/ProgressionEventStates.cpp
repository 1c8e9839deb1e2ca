// A progression event's first-run and in-progress states: the popups they show, the boot promo
// once a day among them.
#include "game/events/progression/EventInstanceMatch3Progression.h"

namespace quillmoor {

void ProgressionMatch3FirstRunEventState::Enter() {
  Match3FirstRunEventState::Enter();
  // The event's offers start afresh with the event: the store clears what it kept of them.
  if (const auto event = instance(); event && event->config)
    EventInstanceMatch3Progression::OnBegunAfresh(event->config->idRoot);
}

// The boot question is answered here without the base: the promo must be due today and the popup's
// config must already be loaded and allow the location. A config that is still loading gives
// false, so this check does not wait for it.
bool ProgressionMatch3FirstRunEventState::HasPopupForLocation(PopupLocation location) {
  if (location == PopupLocation::Boot) {
    const auto event = _eventInstance.Lock().As<EventInstanceMatch3Progression>();
    const auto config = _popup.LoadedConfig();
    return event && config && event->IsBootPromoDue() && config->AllowsLocation(location);
  }
  return Match3FirstRunEventState::HasPopupForLocation(location);
}

void ProgressionMatch3FirstRunEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  if (const auto event = _eventInstance.Lock().As<EventInstanceMatch3Progression>())
    event->StoreBootPromoShownToday();
  Match3FirstRunEventState::DisplayPopup(std::move(onDisplayCompleted));
}

ProgressionMatch3InProgressEventState::ProgressionMatch3InProgressEventState(
    Shared<EventInstance> eventInstance)
    : Match3InProgressEventState(eventInstance) {
  // Loading starts as the state is built, because the boot check can use the start popup only once
  // its config has loaded. Exit releases it again.
  if (const auto data = eventInstance->config.As<EventDataMatch3>())
    _startPopup.Load(data->startPopupRef);
}

void ProgressionMatch3InProgressEventState::Exit() {
  Match3InProgressEventState::Exit();
  _startPopup.Release();
}

bool ProgressionMatch3InProgressEventState::HasPopupForLocation(PopupLocation location) {
  // Cleared with each query, so that a boot answer from an earlier query cannot make
  // DisplayProgression treat another location's popup as the promo.
  _currentPopupLocation = PopupLocation::None;
  if (location == PopupLocation::Boot) {
    const auto event = _eventInstance.Lock().As<EventInstanceMatch3Progression>();
    // ReadyPopup picks the boot popup by the same flag; if the two choices differed, the config
    // checked here would not be the one shown.
    const auto config =
        useStartPopupAsBootPromo ? _startPopup.LoadedConfig() : _popup.LoadedConfig();
    if (event && config && event->IsBootPromoDue() && config->AllowsLocation(location)) {
      _currentPopupLocation = PopupLocation::Boot;
      return true;
    }
    return false;
  }
  return Match3InProgressEventState::HasPopupForLocation(location);
}

Shared<PopupInfoConfig> ProgressionMatch3InProgressEventState::GetPopupInfoConfig() {
  return useStartPopupAsBootPromo ? _startPopup.LoadedConfig() : _popup.LoadedConfig();
}

void ProgressionMatch3InProgressEventState::DisplayPopup(Action<bool> onDisplayCompleted) {
  DisplayProgression(std::move(onDisplayCompleted));
}

Task<> ProgressionMatch3InProgressEventState::DisplayProgression(Action<bool> onDisplayCompleted) {
  const auto event = _eventInstance.Lock().As<EventInstanceMatch3Progression>();
  _onPopupDisplayCompleteCallback = onDisplayCompleted;
  // Read before the wait, since another HasPopupForLocation call may change the field while the
  // popup loads.
  const bool boot = _currentPopupLocation == PopupLocation::Boot;
  const Match3PopupEventStateCore* chosen = co_await ReadyPopup(event, boot, onDisplayCompleted);
  // ReadyPopup has already passed false to the callback, so calling it again here would report the
  // same failure twice.
  if (!chosen) co_return;
  if (boot) {
    // Stored after the wait, so a popup that fails to load does not use up the day's promo.
    event->StoreBootPromoShownToday();
    _currentPopupLocation = PopupLocation::None;
  }
  const Shared<EventPopupConfig> config = chosen->LoadedConfig();
  config->showDecoBadge = true;
  // The confirm handler holds a shared pointer, which keeps the state alive for as long as the
  // popup keeps the handler.
  const Shared<ProgressionMatch3InProgressEventState> self =
      SharedFrom(this).As<ProgressionMatch3InProgressEventState>();
  event->ShowPopup(config, [self] { self->OnConfirmed(); }, onDisplayCompleted);
}

Task<const Match3PopupEventStateCore*> ProgressionMatch3InProgressEventState::ReadyPopup(
    Shared<EventInstanceMatch3> event, bool boot, Action<bool> onDisplayCompleted) {
  // The start popup stands in for boot alone, and only with the flag set; other locations get the
  // state's own popup.
  const Match3PopupEventStateCore& chosen = boot && useStartPopupAsBootPromo ? _startPopup : _popup;
  if (!event ||
      !co_await Match3PopupEventStateCore::WaitUntilReady(event, chosen._popupConfigAsyncOp)) {
    if (onDisplayCompleted) onDisplayCompleted(false);
    co_return nullptr;
  }
  co_return &chosen;
}

void ProgressionMatch3InProgressEventState::OnConfirmed() {
  // The close that follows the confirmation calls the queue back; here the level starts.
  if (const auto event = _eventInstance.Lock().As<EventInstanceMatch3>()) event->PlayMatch3();
}

}  // namespace quillmoor
