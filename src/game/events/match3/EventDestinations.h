#pragma once

#include "engine/assets/Assets.h"
#include "game/economy/flights/HudPrizeAnimation.h"

namespace quillmoor {

class EventInstanceMatch3Progression;

/// To a progression event's widget on the win popup. It lands harder the further the track has
/// come.
class EventProgressHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(EventProgressHudPrizeAnimation, HudPrizeAnimation)

 public:
  Ref<EventInstanceMatch3Progression> progressionEventInstance;

 private:
  Ref<Transform> GetDestinationTransform() override;
  void ChooseImpacts();

  std::vector<AssetReference> _smallImpactBursts, _bigImpactBursts;  ///< By node of the track.
};

}  // namespace quillmoor
