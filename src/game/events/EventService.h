#pragma once

#include "game/events/match3/EventInstanceMatch3.h"

namespace quillmoor {

class ABTestService;
class GrantSweepstakesWinnerRewardData;
class IconButtonService;
class InventoryService;
class MemoryCard;
class MetaGameService;
class ObjectivesViewer;
class PlayerStratificationService;
class PlayFabRequestService;
class PopupService;
class TimeService;
class ZuraService;
class WinPanelWindowLogic;
class WinPopupState;

/// Runs the live events.
class EventService : public Object {
 public:
  /// Loads the built-in event configurations and, online, the downloaded ones, sorts them and
  /// applies the player's variants.
  Task<> Init(Shared<TimeService> /*timeService*/, Shared<InventoryService> /*inventoryService*/,
              Shared<PopupService> /*popupService*/, Shared<IconButtonService> /*iconButtons*/,
              Shared<MemoryCard> /*memoryCard*/, Shared<PlayFabRequestService> /*backend*/,
              Shared<ZuraService> /*analytics*/, Shared<ABTestService> /*abTestService*/,
              Shared<MetaGameService> /*metaGameService*/,
              Shared<PlayerStratificationService> /*stratification*/) {
    NotBuiltYet("events");
    return CompletedTask();
  }
  Shared<EventInstanceMatch3> GetActiveEventInstance(const std::string& eventId) const {
    NotBuiltYet("events");
    return nullptr;
  }
  void UpdateEvents() { NotBuiltYet("events"); }
  /// The first running event whose levels start from the main play button; none when there is none.
  Shared<EventInstanceMatch3> GetFirstActiveEventInstanceThatUsesNormalPlayButton() {
    NotBuiltYet("events");
    return nullptr;
  }
  /// Whether the events asked for by `UpdateEvents` have loaded.
  bool AreEventsDoneLoading() const {
    NotBuiltYet("events");
    return true;
  }
  /// Unless `noFilter` is set, only those that are available and may run together.
  std::vector<Shared<EventInstanceMatch3>> GetActiveMatch3Events(bool /*noFilter*/ = false) {
    NotBuiltYet("events");
    return {};
  }

  void GetAdditionalWinPopupStates(Ref<WinPanelWindowLogic> /*popup*/,
                                   std::deque<Shared<WinPopupState>>& /*queue*/) {
    NotBuiltYet("events");
  }

  std::vector<Shared<EventInstanceMatch3>> GetSortedActiveMatch3Events() {
    return GetActiveMatch3Events();
  }
  void CreateEventObjectives(Ref<ObjectivesViewer> /*viewer*/) { NotBuiltYet("events"); }
  /// Shows the win of a draw; `onComplete` follows once the player has seen it.
  void NotifySweepstakesWinner(Shared<GrantSweepstakesWinnerRewardData> /*winner*/,
                               DateTime /*expiration*/, Action<> onComplete) {
    NotBuiltYet("events");
    if (onComplete) onComplete();
  }

  template <class Kind>
  Shared<Kind> GetActiveEventOfGivenType(bool noFilter = false) {
    for (const Shared<EventInstanceMatch3>& event : GetActiveMatch3Events(noFilter)) {
      if (event.Is<Kind>()) return event.As<Kind>();
    }
    return nullptr;
  }
};

}  // namespace quillmoor
