#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// Lists the prizes of a chest; any other reward changes nothing.
class PrizeDisplay : public Component {
  ENGINE_TYPE(PrizeDisplay, Component)

 public:
  Task<> InitializePrizePopup(Shared<RewardData> rewardData);

 private:
  AssetReference _nonStoreOfferScreenRewardElement;
  Ref<Transform> _content;
};

}  // namespace quillmoor
