#pragma once

#include "engine/time/DateTime.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/meta/world/launch/IMatch3GameMode.h"

namespace quillmoor {

class EventMatch3ProgressWidget;

/// A live event that takes part in levels, and a game mode of its own.
class EventInstanceMatch3 : public Object, public IMatch3GameMode {
 public:
  std::string zuraId;
  /// The id of the event's configuration, which its round ends carry.
  virtual std::string GetEventId() const {
    NotBuiltYet("events");
    return {};
  }
  Ref<Component> iconButton;
  Ref<Component> winPopupProgressWidget;
  bool delayProgressWidgetAnimation = false;
  virtual int GetProgressMade() const {
    NotBuiltYet("events");
    return 0;
  }
  virtual void AddProgressCurrency(int amount) { NotBuiltYet("events"); }
  Shared<PrizeTrackProcessor> prizeTrackProcessor;  ///< Empty for an event without a track.

  virtual bool DoesPreventTheLostALifeMessageOnLevelExtender() const = 0;
  virtual bool HasEventReachedMaxProgress() const = 0;
  virtual bool HasProgressWidget(bool forDebugging) const = 0;
  virtual Ref<EventMatch3ProgressWidget> InstantiateProgressWidget(Ref<Transform> parent,
                                                                   bool showPopup) = 0;
  virtual void DisplayPopup() = 0;
  virtual bool HasEventCompleted(DateTime utcNow) const = 0;
  virtual bool HasProgressMeterAssociatedWithEndOfMatch3Round() const = 0;
  virtual void AttachProgressWidgetToWinPopup(Ref<Transform> anchor,
                                              Ref<Transform> prizeSpawnPoint) = 0;
  virtual void AnimateProgressWidgetOnWinPopup() = 0;
  virtual std::string GetMapName() const = 0;
  virtual bool ShouldShowEventExtender() const = 0;
  virtual bool DoesGrantStarPrizeAfterMatch3Round() const = 0;
  virtual bool CanEventRewardProgressOnLevelWin() const = 0;
  virtual void AwardProgressBackEnd() = 0;

  /// Whether it has its own words and action for the out-of-levels popup.
  virtual bool DoesOverrideOutOfLevelsPopup() const {
    NotBuiltYet("events");
    return false;
  }
  virtual std::string GetOutOfLevelsPopupHeader() const { return {}; }
  virtual std::string GetOutOfLevelsPopupDescriptionText() const { return {}; }
  virtual std::string GetOutOfLevelsPopupConfirmationText() const { return {}; }
  virtual Action<> GetOutOfLevelsPopupConfirmationAction() { return {}; }
  /// For a close by any other way than the exit button; may be empty.
  virtual Action<> GetOutOfLevelsPopupCloseCallback() { return {}; }
};

}  // namespace quillmoor
