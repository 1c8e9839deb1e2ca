#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Plays a chest's timeline: it arrives, opens, idles until the player collects, and leaves.
class GrantRewardPopupChestController : public Component {
  ENGINE_TYPE(GrantRewardPopupChestController, Component)

 public:
  void ShowChest();
  void ReceiveInput() { _inputReceived = true; }
  bool ShouldTimeMachineJump() const { return !_inputReceived; }

  // Signals of the timeline.
  void ShowPrizes() { OnShowPrizes(); }
  void BeginHideChest() { OnBeginHide(); }
  /// At the end of the idle stretch, with the time at which that begins.
  void RepeatFrom(float seconds);

  Event<> OnShowPrizes, OnBeginHide, OnChestComplete;

 private:
  void OnStopped();

  Ref<PlayableDirector> _director;
  bool _inputReceived = false;
};

}  // namespace quillmoor
