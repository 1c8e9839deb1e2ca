/*
 * Fills the popup of an off-map event and handles the buttons of its end popup. Initialize takes
 * texts, timer and skin from the popup's parameters and keeps the event, which ExitButton needs
 * later to report a close under the id of that event. The button handler runs the window's own
 * callback and then sends the event found on the BlackBoard back to the front end.
 */
#include "game/events/offmap/OffMapPopupContents.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/events/config/EventData.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/match3/config/BlackBoard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/TimerWidget.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

ENGINE_DESCRIBE(EventMatch3OffMapPopupContent) {
  ENGINE_FIELDS(_headerText, _detailsBoxText, _timerWidget, _eventMiddleImage, _characterContainer);
}
ENGINE_DESCRIBE(OffMapEventEndPopupButtonHandler) {}

namespace {

const Value* Find(const ValueMap& parameters, std::string_view key) {
  return parameters.Find(std::string(key));
}

}  // namespace

void EventMatch3OffMapPopupContent::Initialize(Ref<EventMatch3Popup>, const ValueMap& parameters) {
  if (const Value* header = Find(parameters, EventMatch3Popup::HEADER); header && _headerText)
    _headerText->SetText(Localized(header->As<std::string>()));
  if (const Value* details = Find(parameters, EventMatch3Popup::DETAILS);
      details && _detailsBoxText)
    _detailsBoxText->SetText(Localized(details->As<std::string>()));
  const Value* event = Find(parameters, EventMatch3Popup::EVENT_INSTANCE);
  const auto journey =
      event ? event->As<Shared<EventInstanceMatch3>>().As<EventInstanceMatch3OffMap>() : nullptr;
  // The texts are set by now, but without the event or a timer widget nothing else happens: no
  // view is reported, no skin is applied and eventInstance is not set, so a fresh content reports
  // no close either.
  if (!journey || !_timerWidget) return;
  eventInstance = journey;
  _timerWidget->StartTimer(journey->config->activeDateTime.endTime);
  ZuraService::SendGameInteraction("view", journey->GetZuraId());
  if (journey->skinData) {
    if (_eventMiddleImage && journey->skinData->eventPopupMiddleSprite())
      _eventMiddleImage->SetSprite(journey->skinData->eventPopupMiddleSprite());
    if (_characterContainer)
      _characterContainer->SetActive(journey->skinData->eventPopupShowCharacter());
  }
}

void EventMatch3OffMapPopupContent::ExitButton(bool closeButtonPressed) {
  // A confirmation arrives here as false and is not reported as a close.
  if (!closeButtonPressed || !eventInstance) return;
  ZuraService::SendGameInteraction("close", eventInstance->GetZuraId());
}

namespace {

void LeaveTheJourney() {
  const auto journey = BlackBoard::Instance()->gameMode.As<EventInstanceMatch3OffMap>();
  if (journey) journey->ReturnToFrontEnd();
}

}  // namespace

void OffMapEventEndPopupButtonHandler::OnClose(Action<> callback) {
  // The window's callback comes first, so the popup's own way out runs before the map is left.
  if (callback) callback();
  LeaveTheJourney();
}

void OffMapEventEndPopupButtonHandler::OnConfirm(Action<> callback) {
  if (callback) callback();
  LeaveTheJourney();
}

}  // namespace quillmoor
