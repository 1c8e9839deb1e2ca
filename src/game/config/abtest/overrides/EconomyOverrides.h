#pragma once

#include "game/config/abtest/ABTestData.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"

namespace quillmoor {

class CoinRewardData;
class RoomReward;

/// Pays another amount of coins for one reward.
class RewardDataABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(RewardDataABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<CoinRewardData> rewardData;
  int replacementQuantity = 0;
};

/// Grants another reward for one room.
class RoomRewardABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(RoomRewardABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  Shared<RoomReward> roomRewardToOverride;
  Shared<RewardData> replacementRewardData;
};

/// Offers other choices for one decoration set, unless the player already keeps a set of them.
class DecoSetChoicesABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(DecoSetChoicesABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  std::string _decoSetUid;
  std::string _decoSetChoicesOverrideDataKey;
};

class MetaDecoServiceConfigABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(MetaDecoServiceConfigABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  DecoChoiceSortingTechnique storefrontSortingTechniqueOverride = DecoChoiceSortingTechnique::All;
};

class AppRaterV2ABTestOverrideData : public ABTestOverrideData {
  ENGINE_TYPE(AppRaterV2ABTestOverrideData, ABTestOverrideData)

 public:
  void PerformOverrides(Ref<Object> data) const override;

  bool _rateMeV2Enabled = false;
};

}  // namespace quillmoor
