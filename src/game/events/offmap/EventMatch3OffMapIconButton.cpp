#include "game/events/offmap/EventMatch3OffMapIconButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/typography/TextStyle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3OffMapAttentionMarker) {}
ENGINE_DESCRIBE(EventMatch3OffMapIconButton) {
  ENGINE_FIELDS(_attentionMarker);
  ENGINE_METHODS(OnButtonClick);
}

namespace {

/// Tints a label and its outline; the outline belongs to the label's style, which is shared, so
/// the label gets a copy of its own.
void Tint(Ref<Text> text, Color color, Color outline) {
  if (!text) return;
  text->color = color;
  const Shared<TextStyle>& style = text->Style();
  if (!style || style->outlineColor == outline) return;
  auto own = MakeShared<TextStyle>(*style);
  own->outlineColor = outline;
  text->SetStyle(own);
}

}  // namespace

// The marker.

void EventMatch3OffMapAttentionMarker::Init(Shared<EventInstanceMatch3OffMap> journey) {
  _offMapEventInstance = journey;
  const auto skin = journey ? journey->offMapSkinData() : nullptr;
  if (attentionMarker && skin && skin->meterAttentionBackgroundSprite())
    attentionMarker->SetSprite(skin->meterAttentionBackgroundSprite());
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
  _localizationService = Service::Get<LocalizationService>();
  const auto journey = eventInstance.As<EventInstanceMatch3OffMap>();
  _offMapEventInstance = journey;
  if (journey && _attentionMarker) _attentionMarker->Init(journey);
}

void EventMatch3OffMapIconButton::Show() {
  EventMatch3IconButton::Show();
  UpdateStateIfNeeded();
}

void EventMatch3OffMapIconButton::Hide() {
  ResetToDefaultState();
  IconButton::Hide();
}

void EventMatch3OffMapIconButton::OnButtonClick() {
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
  if (_timer) _timer->PauseTimer();
  _showsClaimText = true;
  const auto journey = _offMapEventInstance.Lock().As<EventInstanceMatch3OffMap>();
  const auto skin = journey ? journey->offMapSkinData() : nullptr;
  if (!_timerText) return;
  if (skin) Tint(_timerText, skin->claimTextColor(), skin->claimTextOutlineColor());
  _timerText->SetText(_localizationService
                          ? _localizationService->Localize(CLAIM_TEXT_LOCALIZATION_TOKEN)
                          : std::string(CLAIM_TEXT_LOCALIZATION_TOKEN));
}

void EventMatch3OffMapIconButton::ResetToDefaultState() {
  if (_attentionMarker) _attentionMarker->ResetToDefaultState();
  const auto journey = _offMapEventInstance.Lock().As<EventInstanceMatch3OffMap>();
  if (journey && journey->skinData)
    Tint(_timerText, journey->skinData->timerTextColor(),
         journey->skinData->timerTextOutlineColor());
  _showsClaimText = false;
  // Resumed first, so that the restart shows the countdown at once rather than at its next tick.
  if (_timer) _timer->ResumeTimer();
  if (_timer && journey && journey->config)
    _timer->StartTimer(journey->config->activeDateTime.endTime);
}

}  // namespace quillmoor
