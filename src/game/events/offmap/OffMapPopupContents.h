#pragma once

#include "game/events/popups/EventMatch3Popup.h"

namespace quillmoor {

class EventInstanceMatch3OffMap;

/// A journey's popup.
class EventMatch3OffMapPopupContent : public EventMatch3PopupContent {
  ENGINE_TYPE(EventMatch3OffMapPopupContent, EventMatch3PopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;
  void ExitButton(bool closeButtonPressed) override;

  Shared<EventInstanceMatch3OffMap> eventInstance;

 protected:
  Ref<Text> _headerText, _detailsBoxText;
  Ref<TimerWidget> _timerWidget;
  Ref<Image> _eventMiddleImage;
  Ref<SceneObject> _characterContainer;
};

/// Sends the player back from a journey's map once its end popup is left.
class OffMapEventEndPopupButtonHandler : public Component, public IEventMatch3PopupButtonHandler {
  ENGINE_TYPE(OffMapEventEndPopupButtonHandler, Component)

 public:
  void OnClose(Action<> callback) override;
  void OnConfirm(Action<> callback) override;
};

}  // namespace quillmoor
