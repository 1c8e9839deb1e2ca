#pragma once

#include <optional>

#include "game/ui/windows/widgets/IconButton.h"

namespace quillmoor {

class EventInstanceMatch3;

/// The side button of a match-3 event, dressed in the event's skin, with a countdown to its end.
/// An event with a prize to claim may show a claim text in place of the countdown.
class EventMatch3IconButton : public IconButton {
  ENGINE_TYPE(EventMatch3IconButton, IconButton)

 public:
  static constexpr char CLAIM_TEXT_LOCALIZATION_TOKEN[] = "event.challenge_claim";

  virtual void Init(std::string titleText, DateTime deadline,
                    Shared<EventInstanceMatch3> eventInstance);
  /// Shows the button and restarts its countdown to the event's end.
  virtual void Show();
  /// Drops the claim text first.
  void Hide() override;
  /// Pauses the countdown and shows the claim text in its place.
  virtual void SetTimerTextToClaimText();
  /// Drops the claim text; the event's button shows its own state again.
  virtual void ResetToDefaultState() { _showsClaimText = false; }
  bool showsClaimText() const { return _showsClaimText; }
  Shared<EventInstanceMatch3> eventInstance() const { return _eventInstance.Lock(); }

 protected:
  void Start() override;
  /// Tints the timer's label, and its outline where one is given; the outline belongs to the
  /// label's style, which is shared, so the label then gets a copy of its own.
  void TintTimerText(Color color, std::optional<Color> outline = std::nullopt);

  Ref<EventInstanceMatch3> _eventInstance;
  Ref<Image> _mainIconImage;
  Ref<Image> _timerBackgroundImage;
  Ref<Text> _timerText;
  bool _showsClaimText = false;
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
