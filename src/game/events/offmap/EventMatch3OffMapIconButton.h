#pragma once

#include "game/events/match3/EventMatch3IconButton.h"

namespace quillmoor {

class EventInstanceMatch3OffMap;
class LocalizationService;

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
  static constexpr char CLAIM_TEXT_LOCALIZATION_TOKEN[] = "event.challenge_claim";

  void Init(std::string titleText, DateTime deadline,
            Shared<EventInstanceMatch3> eventInstance) override;
  void Show() override;
  void Hide() override;
  void OnButtonClick();
  void UpdateStateIfNeeded();
  void ResetToDefaultState();
  void SetTimerTextToClaimText();
  bool showsClaimText() const { return _showsClaimText; }

 private:
  Shared<LocalizationService> _localizationService;
  Ref<EventInstanceMatch3OffMap> _offMapEventInstance;
  Ref<EventMatch3OffMapAttentionMarker> _attentionMarker;
  bool _showsClaimText = false;
};

}  // namespace quillmoor
