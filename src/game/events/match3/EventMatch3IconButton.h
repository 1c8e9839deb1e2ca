#pragma once

#include "game/ui/windows/widgets/IconButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmoor {

class EventInstanceMatch3;

/// The side button of a match-3 event, dressed in the event's skin, with a countdown to its end.
class EventMatch3IconButton : public IconButton {
  ENGINE_TYPE(EventMatch3IconButton, IconButton)

 public:
  virtual void Init(std::string titleText, DateTime deadline,
                    Shared<EventInstanceMatch3> eventInstance);
  /// Shows the button and restarts its countdown to the event's end.
  virtual void Show();
  Shared<EventInstanceMatch3> eventInstance() const { return _eventInstance.Lock(); }

 protected:
  void Start() override;

  Ref<EventInstanceMatch3> _eventInstance;
  Ref<Image> _mainIconImage;
  Ref<Image> _timerBackgroundImage;
  Ref<Text> _timerText;
};

/// The small badge that pops up on a widget or button to draw the eye.
class EventMatch3AttentionMarker : public Component {
  ENGINE_TYPE(EventMatch3AttentionMarker, Component)

 public:
  void ShowMarker();
  void ResetToDefaultState();

  Ref<Image> attentionMarker;
  float scaleTweenDuration = 0.3f;
};

}  // namespace quillmoor
