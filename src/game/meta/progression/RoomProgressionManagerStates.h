/*
 * Declares the steps a prize track's presentation can be in, as states for a state machine:
 * idling, filling the meter, pointing at a prize, showing its popup, saving, and welcoming the
 * player to a new room. They share one manager, given at construction and reached through
 * Manager(). The steps that wait for a meter or a popup pair Enter with a completion handler and
 * drop their listeners in RemoveListeners. The two popup steps get their data through Setup, which
 * has to come before Enter.
 */
#pragma once

#include "game/meta/progression/RoomProgressionManager.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// A step of a prize track's presentation.
class RoomProgressionManagerState : public State {
 public:
  explicit RoomProgressionManagerState(Ref<RoomProgressionManager> manager) : _manager(manager) {}
  /// Drops what the state listens to; the manager calls it when it is disposed.
  virtual void RemoveListeners() {}

 protected:
  // Hands out a Shared although the state stores a Ref, so a step holds a share of the manager
  // while it works with it.
  Shared<RoomProgressionManager> Manager() const;

  Ref<RoomProgressionManager> _manager;
};

// Overrides nothing: it has no listeners, so the inherited empty RemoveListeners is enough.
class IdleRoomProgressionManagerState : public RoomProgressionManagerState {
 public:
  using RoomProgressionManagerState::RoomProgressionManagerState;
};

/// Fills the meter to the new stars.
class UpdateStarCountRoomProgressionManagerState : public RoomProgressionManagerState {
 public:
  using RoomProgressionManagerState::RoomProgressionManagerState;
  void Enter() override;
  void Exit() override;
  void RemoveListeners() override;

 private:
  void OnMeterAnimationComplete();

  Ref<RoomProgressionMeter> _roomProgressionMeter;
};

/// Points the meter at the prize just granted, if any.
class UpdatePrizeTrackRoomProgressionManagerState : public RoomProgressionManagerState {
 public:
  using RoomProgressionManagerState::RoomProgressionManagerState;
  void Enter() override;
  void Exit() override;
  void RemoveListeners() override;

 private:
  void OnPrePrizeAnimationComplete();

  Shared<RoomReward> _rewardToGive;
  Ref<RoomProgressionMeter> _roomProgressionMeter;
  Ref<RoomProgressionMeterPrize> _prizeIcon;
  std::string _popupText;
};

/// Shows the prize's popup.
class GrantRewardRoomProgressionManagerState : public RoomProgressionManagerState {
 public:
  using RoomProgressionManagerState::RoomProgressionManagerState;
  // The inherited constructor sets only the manager, so the reward, icon and text stay empty until
  // this is called.
  void Setup(Shared<RoomReward> rewardToGive, Ref<RoomProgressionMeterPrize> prizeIcon,
             std::string popupText);
  void Enter() override;
  // Leaving the step and disposing of it share one clean-up path.
  void Exit() override { RemoveListeners(); }
  void RemoveListeners() override;

 private:
  void OnGrantRewardPopupClosed();

  Shared<RoomReward> _rewardToGive;
  Ref<RoomProgressionMeterPrize> _prizeIcon;
  std::string _popupText;
  // Created together with the state, so it exists before Setup or Enter can run.
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardPopupEvents =
      MakeShared<CaptureGrantRewardPopupEvents>();
};

class SaveRoomProgressionManagerState : public RoomProgressionManagerState {
 public:
  using RoomProgressionManagerState::RoomProgressionManagerState;
  void Enter() override;
};

/// Welcomes the player to a room with its gift.
class NewRoomUnlockedRoomProgressionManagerState : public RoomProgressionManagerState {
 public:
  using RoomProgressionManagerState::RoomProgressionManagerState;
  // Takes the RewardData itself rather than a RoomReward, since the gift for opening a room has no
  // star threshold.
  void Setup(Shared<RewardData> unlockReward, Ref<RoomProgressionMeterPrize> prizeIcon,
             Action<> onComplete);
  void Enter() override;
  void Exit() override { RemoveListeners(); }
  void RemoveListeners() override;

 private:
  void OnGrantRewardPopupClosed();

  Shared<RewardData> _unlockReward;
  Ref<RoomProgressionMeterPrize> _prizeIcon;
  Action<> _onComplete;
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardPopupEvents =
      MakeShared<CaptureGrantRewardPopupEvents>();
};

}  // namespace quillmoor
