#pragma once

#include "game/match3/flow/states/EngineState.h"

namespace quillmoor {

class EventInstanceMatch3WinStreak;
class WinStreakEventPrizeBox;
class WinStreakEventPrizeTrackNode;

/// Opens the prize box of a win streak over the board, and flies its prizes to their places.
class ApplyWinStreakEventBoosts : public EngineState {
  ENGINE_TYPE(ApplyWinStreakEventBoosts, FSMState)

 public:
  static constexpr float WIN_STREAK_PRIZE_BOX_SCALE = 1.5f;
  static constexpr float WIN_STREAK_FLYER_LAUNCH_DELAY = 0.1f;
  static constexpr float WIN_STREAK_PRIZE_BOX_IDLE_ON_SCREEN_DELAY = 0.25f;

  void Init() override;
  void Enter(const ValueMap& parameters) override;

  /// The point of the window canvas that lies over the middle of the board.
  static Vec3 CalculatePrizeBoxPosition();

 private:
  void ShowPrizeBox(const Shared<WinStreakEventPrizeTrackNode>& tier);
  Routine ApplyWinStreakBoosts();
  void FinishIfDone();

  Shared<EventInstanceMatch3WinStreak> _winStreakEventInstance;
  Ref<WinStreakEventPrizeBox> _winStreakEventPrizeBox;
  int _flyersLaunched = 0;
  bool _isPrizeBoxDoneAnimating = false;
};

}  // namespace quillmoor
