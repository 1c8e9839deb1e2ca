#pragma once

#include "game/economy/prizes/PrizePopup.h"

namespace quillmoor {

/// Announces a finished room or chapter, and grants its reward without a chest.
class RoomUnlockedPopup : public PrizePopup {
  ENGINE_TYPE(RoomUnlockedPopup, PrizePopup)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ConsumeRewardCompletedSuccessfully() override;
  void ConsumeRewardCompletedFailure() override { GiveUp(); }
  void ScrimPressed() override;
  /// Shows or hides the garlands of the header.
  void ShowRosemaling(bool shown);

 private:
  std::vector<Ref<Animator>> _rosemalingHeaders;
  float _rosemalingPreShowDelay = 0.25f;
};

}  // namespace quillmoor
