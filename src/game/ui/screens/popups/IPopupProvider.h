#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// The places of the flow at which popups are shown. Flags.
enum class PopupLocation {
  None = 0,
  Boot = 1,
  AfterMatch3Game = 2,
  Room = 4,
  OffMapBoot = 8,
  OffMap = 16,
  All = -1
};

/// Lower shows first.
enum class PopupPriority {
  TopmostPriority,
  VyReward,
  AgeUpdate,
  PendingIAPTransaction,
  IntroNewDecoSet,
  DailyPrizeCalendar,
  AllowNotifications,
  GameUpdateReward,
  EndoOfEventReward,
  Events,
  DecoSetPromo,
  Sales,
  OrvaneInsiders,
  RateMe,
  Survey,
  FacebookLoginIncentive,
  Generic
};

/// Where and how urgently one kind of popup is shown.
class PopupInfoConfig : public Asset {
  ENGINE_TYPE(PopupInfoConfig, Asset)

 public:
  /// That of `Generic` for an unknown name.
  int priority() const;
  void SetPriority(PopupPriority priority);
  bool AllowsLocation(PopupLocation location) const {
    return (int(popupLocation) & int(location)) != 0;
  }

  bool ignoresPopupQueueCount = false;  ///< Neither needs nor uses the place's budget.
  std::string seralizedPopupPriority;   ///< The name of a `PopupPriority`.
  PopupLocation popupLocation = PopupLocation::All;
};

/// An object that has a popup for the queue now and then.
class IPopupProvider {
 public:
  virtual ~IPopupProvider() = default;
  /// Must change nothing: it is also asked when no display follows.
  virtual bool HasPopupForLocation(PopupLocation popupLocation) = 0;
  virtual Shared<PopupInfoConfig> GetPopupInfoConfig() = 0;
  /// Calls back exactly once, however the popup closes; with true to end the whole sequence.
  virtual void DisplayPopup(Action<bool> onDisplayCompleted) = 0;
};

}  // namespace quillmoor
