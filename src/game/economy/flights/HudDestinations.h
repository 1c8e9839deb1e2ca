#pragma once

#include "game/economy/flights/HudPrizeAnimation.h"

namespace quillmoor {

/// To the top HUD's coins.
class CoinHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(CoinHudPrizeAnimation, HudPrizeAnimation)
  Ref<Transform> GetDestinationTransform() override;
};

/// To the top HUD's stars.
class StarHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(StarHudPrizeAnimation, HudPrizeAnimation)
  Ref<Transform> GetDestinationTransform() override;
};

/// To the top HUD's lives. It is heard only when it lands.
class HeartHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(HeartHudPrizeAnimation, HudPrizeAnimation)
  void PreAnimationRun() override {}
  Ref<Transform> GetDestinationTransform() override;
};

/// To the top left corner.
class BoostReminderHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(BoostReminderHudPrizeAnimation, HudPrizeAnimation)
  Ref<Transform> GetDestinationTransform() override;
};

/// To the middle of the lower edge.
class RaceEventWinPopupHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(RaceEventWinPopupHudPrizeAnimation, HudPrizeAnimation)
  Ref<Transform> GetDestinationTransform() override;
};

/// To the coin counter of the running level.
class CoinObjectiveHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(CoinObjectiveHudPrizeAnimation, HudPrizeAnimation)
  Ref<Transform> GetDestinationTransform() override;
};

/// To the object tagged "Player".
class DebugHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(DebugHudPrizeAnimation, HudPrizeAnimation)
  Ref<Transform> GetDestinationTransform() override;

  static inline Ref<SceneObject> destination;
};

}  // namespace quillmoor
