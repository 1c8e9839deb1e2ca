#pragma once

#include "game/ui/hud/win/WinPopupState.h"

namespace quillmoor {

class EventInstanceMatch3;
class EventService;

/// A step that live events add to the win popup's ending.
class EventWinPopupState : public WinPopupState {
 public:
  EventWinPopupState(Ref<WinPanelWindowLogic> popup, Shared<EventService> eventService);

 protected:
  void Done();

  std::vector<Shared<EventInstanceMatch3>> _match3Instances;  ///< Taken when the step is made.
};

/// Waits for the widgets that animate late.
class WaitForDelayedEventProgressAnimationState : public EventWinPopupState {
 public:
  using EventWinPopupState::EventWinPopupState;
  void Enter() override;
  void Exit() override;

 private:
  int _eventsWithDelayedProgress = 0;
  std::vector<Ref<Component>> _widgets;
};

/// Lets each event that earned a prize play it, one after the other.
class AnimatePrizesCollectState : public EventWinPopupState {
 public:
  using EventWinPopupState::EventWinPopupState;
  void Enter() override;
  void Exit() override;

 private:
  void GiveNextReward();
  void OnProgressAnimateComplete(Shared<EventInstanceMatch3> event);
  void OnWindowHidden();

  std::vector<Shared<EventInstanceMatch3>> _eventsGivingAReward;
};

class HideWidgetsState : public EventWinPopupState {
 public:
  using EventWinPopupState::EventWinPopupState;
  void Enter() override;
};

}  // namespace quillmoor
