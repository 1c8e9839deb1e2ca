#pragma once

#include "game/economy/prizes/PrizePopupConfig.h"
#include "game/meta/world/groups/MetaGameObjectGroupManager.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class GrantRewardPopupPrize;
class MultiPrizeRewardData;
class PremiumDecoRewardData;

/// The base of the popups that grant a reward and show it. Its states (PrizePopupStates.h) lead
/// from there to the closing; until then the player cannot leave.
class PrizePopup : public NivoraWindowLogic {
  ENGINE_TYPE(PrizePopup, NivoraWindowLogic)

 public:
  using Prizes = std::vector<Ref<GrantRewardPopupPrize>>;

  static constexpr char DEFAULT_CHEST_RENDERER[] =
      "Assets/Data/Quillmoor/Rewards/RewardRenderers/PrizeChestRendererDataConfig_Silver.asset";
  static constexpr char PD_UNLOCKED_KEY[] = "premium_deco.obtain_label";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowShown(Ref<Window> window) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;

  virtual void ConsumeRewardCompletedSuccessfully();
  virtual void ConsumeRewardCompletedFailure() {}
  virtual void CollectPrizes() {}
  virtual void ScrimPressed();

  const Shared<PrizePopupConfig>& prizePopupConfig() const { return _popupConfig; }
  const Shared<MultiPrizeRewardData>& rewardData() const { return _rewardData; }
  /// Lets an item appear for each prize that is no decoration.
  const Prizes& SpawnPrizes();
  void SendRewardsToUIElements();
  void ToggleTapToCollect(bool shown);
  void SpawnPremiumDeco(const PremiumDecoRewardData& reward);
  void CollectPremiumDeco();

  Event<> OnScrimPressed;
  Prizes prizeList;

 protected:
  /// Makes the reward the one on show; one that is no chest is put into the default chest.
  Task<> PreparePrizeData(Shared<RewardData> reward);
  /// Closes without showing the prizes, of which some may have been granted.
  void GiveUp();

  Ref<Transform> _prizeDummyHolder;  ///< Its children are the slots.
  const Shared<StateMachine> _stateMachine = MakeShared<StateMachine>();
  Shared<PrizePopupConfig> _popupConfig;

 private:
  Task<> ConsumeReward();
  void SetOthersHidden(bool hidden);
  void ClearPrizes();

  Ref<Text> _popupTitle;
  Ref<SceneObject> _tapToCollect;
  Ref<GrantRewardPopupPrize> _prizePrefab;
  float _prizeDelayTime = 0.2f;
  MetaGameObjectGroupsMask _objectsToHide;
  Ref<Animator> _premiumDecoDisplayAnimator;
  Ref<Text> _premiumDecoTitle;
  Ref<Image> _premiumDecoSprite;
  Shared<MultiPrizeRewardData> _rewardData;
};

}  // namespace quillmoor
