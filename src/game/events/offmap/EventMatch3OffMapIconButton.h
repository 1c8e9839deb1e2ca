#pragma once

#include "game/events/match3/EventMatch3IconButton.h"

namespace quillmoor {

class EventInstanceMatch3OffMap;

/// The journey's badge on its side button, shown while a chest waits on the map.
class EventMatch3OffMapAttentionMarker : public EventMatch3AttentionMarker {
  ENGINE_TYPE(EventMatch3OffMapAttentionMarker, EventMatch3AttentionMarker)

 public:
  void Init(Shared<EventInstanceMatch3OffMap> challengeEventInstance);
  void UpdateState();

 private:
  Ref<EventInstanceMatch3OffMap> _offMapEventInstance;
};

/// The journey's side button: a claim text in place of the countdown while a chest waits.
class EventMatch3OffMapIconButton : public EventMatch3IconButton {
  ENGINE_TYPE(EventMatch3OffMapIconButton, EventMatch3IconButton)

 public:
  void Init(std::string titleText, DateTime deadline,
            Shared<EventInstanceMatch3> eventInstance) override;
  void Show() override;
  void OnButtonClick();
  void UpdateStateIfNeeded();
  /// Also restarts the countdown to the journey's end.
  void ResetToDefaultState() override;
  void SetTimerTextToClaimText() override;

 private:
  Ref<EventInstanceMatch3OffMap> _offMapEventInstance;
  Ref<EventMatch3OffMapAttentionMarker> _attentionMarker;
};

}  // namespace quillmoor
