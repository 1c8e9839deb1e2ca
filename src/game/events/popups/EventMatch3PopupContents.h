#pragma once

#include "game/events/popups/EventMatch3Popup.h"

namespace quillmoor {

class EventInstanceMatch3CollectibleSpawner;
class EventMatch3CollectibleSpawnerEventProgress;
class PrizeDisplay;

/// The details line, a progress widget and the countdown of a progression event's popup.
class EventMatch3ProgressionPopupContent : public EventMatch3PopupContent {
  ENGINE_TYPE(EventMatch3ProgressionPopupContent, EventMatch3PopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;
  void Terminate() override;

 protected:
  Ref<Text> _detailsBoxText;
  Ref<SceneObject> _progressWidget;
  Ref<RectTransform> _progressWidgetAnchor;
  Ref<TimerWidget> _timerWidget;
};

/// The first-try-win popup: the next prize and the tiers that follow it.
class EventMatch3ProgressionFirstTimeWinPopupContent : public EventMatch3ProgressionPopupContent {
  ENGINE_TYPE(EventMatch3ProgressionFirstTimeWinPopupContent, EventMatch3ProgressionPopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;

 protected:
  Ref<PrizeDisplay> _prizeDisplay;
  std::vector<Ref<Image>> _prizeNodes;
};

/// The end of a first-try-win event, with its own words for a player who did not finish it.
class EventMatch3ProgressionFirstTimeWinPopupContentEnd
    : public EventMatch3ProgressionPopupContent {
  ENGINE_TYPE(EventMatch3ProgressionFirstTimeWinPopupContentEnd, EventMatch3ProgressionPopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;

 protected:
  std::string _eventLoseTextKey;
};

/// A draw's popup, whose countdown may run to the winner's deadline instead of the event's end.
class SweepstakesEventMatch3ProgressionPopupContent : public EventMatch3ProgressionPopupContent {
  ENGINE_TYPE(SweepstakesEventMatch3ProgressionPopupContent, EventMatch3ProgressionPopupContent)

 public:
  static constexpr char EXPIRATION[] = "expiration";

  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;
};

/// A collectible event's popup, whose tracker animates only what is new since it was last shown.
class EventMatch3CollectibleSpawnerPopupContent : public EventMatch3ProgressionPopupContent {
  ENGINE_TYPE(EventMatch3CollectibleSpawnerPopupContent, EventMatch3ProgressionPopupContent)

 public:
  void Initialize(Ref<EventMatch3Popup> windowLogic, const ValueMap& parameters) override;

  Shared<EventInstanceMatch3CollectibleSpawner> collectibleSpawnerEventInstance;

 protected:
  Ref<Image> _backgroundImage;
  Ref<EventMatch3CollectibleSpawnerEventProgress> _eventProgressTracker;
};

}  // namespace quillmoor
