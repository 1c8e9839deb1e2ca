#pragma once

#include "game/economy/prizes/PrizePopup.h"

namespace quillmoor {

class GrantRewardPopupChestController;

/// Shows a reward as a chest that opens and spills its prizes.
class GrantRewardPopup : public PrizePopup {
  ENGINE_TYPE(GrantRewardPopup, PrizePopup)

 public:
  void WindowHidden(Ref<Window> window) override;
  void ConsumeRewardCompletedSuccessfully() override;
  void ConsumeRewardCompletedFailure() override { GiveUp(); }
  void CollectPrizes() override;

  Ref<GrantRewardPopupChestController> chestController;

 private:
  Task<> SpawnChest(Shared<RewardData> reward);
  Task<Ref<GrantRewardPopupChestController>> LoadChest();
  void CleanUpChest();

  Vec3 iPadScale{0.8f, 0.8f, 1};  ///< Of the prizes, when they are many.
  std::string _openAudioEvent;
  std::string _prizeRevealedAudioEvent;
};

}  // namespace quillmoor
