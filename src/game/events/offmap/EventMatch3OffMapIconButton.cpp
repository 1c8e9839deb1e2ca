/*
 * Switches the journey's side button between a countdown and a claim text, depending on whether
 * the journey has an uncollected prize. Init ties the button and its marker to the journey, and
 * Show and UpdateStateIfNeeded then read the prize state afresh. The journey is held by a Ref that
 * is locked at each use, so a journey that has gone leaves the button without journey colours or a
 * restarted countdown.
 */
#include "game/events/offmap/EventMatch3OffMapIconButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/ui/hud/widgets/TimerWidget.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3OffMapAttentionMarker) {}
ENGINE_DESCRIBE(EventMatch3OffMapIconButton) {
  ENGINE_FIELDS(_attentionMarker);
  ENGINE_METHODS(OnButtonClick);
}

// The marker.

void EventMatch3OffMapAttentionMarker::Init(Shared<EventInstanceMatch3OffMap> journey) {
  _offMapEventInstance = journey;
  const auto skin = journey ? journey->offMapSkinData() : nullptr;
  if (attentionMarker && skin && skin->meterAttentionBackgroundSprite())
    attentionMarker->SetSprite(skin->meterAttentionBackgroundSprite());
  // The marker starts at scale zero, so it stays invisible until it is shown.
  if (attentionMarker) attentionMarker->transform->SetLocalScale(Vec3(0));
}

void EventMatch3OffMapAttentionMarker::UpdateState() {
  if (!_offMapEventInstance.Lock()) return;
  attentionMarker ? ShowMarker() : ResetToDefaultState();
}

// The button.

void EventMatch3OffMapIconButton::Init(std::string titleText, DateTime deadline,
                                       Shared<EventInstanceMatch3> eventInstance) {
  EventMatch3IconButton::Init(std::move(titleText), deadline, eventInstance);
  const auto journey = eventInstance.As<EventInstanceMatch3OffMap>();
  // An event of another type leaves this reference empty, and the marker is then not initialised.
  _offMapEventInstance = journey;
  if (journey && _attentionMarker) _attentionMarker->Init(journey);
}

void EventMatch3OffMapIconButton::Show() {
  EventMatch3IconButton::Show();
  UpdateStateIfNeeded();
}

void EventMatch3OffMapIconButton::OnButtonClick() {
  // A click drops the claim look even if the prize is still waiting; the next UpdateStateIfNeeded,
  // which Show also calls, brings it back.
  ResetToDefaultState();
  if (const auto journey = _offMapEventInstance.Lock().As<EventInstanceMatch3OffMap>())
    journey->SendZuraEventGameInteraction("click");
  IconButton::OnButtonClick();
}

void EventMatch3OffMapIconButton::UpdateStateIfNeeded() {
  const auto journey = _offMapEventInstance.Lock().As<EventInstanceMatch3OffMap>();
  if (!journey) return;
  if (journey->GetUncollectedPrize()) {
    SetTimerTextToClaimText();
    if (_attentionMarker) _attentionMarker->UpdateState();
  } else {
    ResetToDefaultState();
  }
}

void EventMatch3OffMapIconButton::SetTimerTextToClaimText() {
  // The base sets the claim text first, and the journey's claim colours are then laid over it.
  EventMatch3IconButton::SetTimerTextToClaimText();
  const auto journey = _offMapEventInstance.Lock().As<EventInstanceMatch3OffMap>();
  const auto skin = journey ? journey->offMapSkinData() : nullptr;
  if (skin) TintTimerText(skin->claimTextColor(), skin->claimTextOutlineColor());
}

void EventMatch3OffMapIconButton::ResetToDefaultState() {
  if (_attentionMarker) _attentionMarker->ResetToDefaultState();
  const auto journey = _offMapEventInstance.Lock().As<EventInstanceMatch3OffMap>();
  // Undoes the claim tint with the skin's ordinary timer colours.
  if (journey && journey->skinData)
    TintTimerText(journey->skinData->timerTextColor(), journey->skinData->timerTextOutlineColor());
  EventMatch3IconButton::ResetToDefaultState();
  // Resumed first, so that the restart shows the countdown at once rather than at its next tick.
  if (_timer) _timer->ResumeTimer();
  // The countdown runs to the end of the event, not to the refill of its lives.
  if (_timer && journey && journey->config)
    _timer->StartTimer(journey->config->activeDateTime.endTime);
}

}  // namespace quillmoor
