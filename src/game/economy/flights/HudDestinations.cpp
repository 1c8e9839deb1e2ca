#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/economy/flights/HudPrizeAnimation.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

/// To the top HUD's coins.
QUILLMOOR_HUD_DESTINATION(CoinHudPrizeAnimation)
Ref<Transform> CoinHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->CoinsHud()->hudAnimationTarget();
}

/// To the top HUD's stars.
QUILLMOOR_HUD_DESTINATION(StarHudPrizeAnimation)
Ref<Transform> StarHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->StarsHud()->hudAnimationTarget();
}

/// To the top HUD's lives. It is heard only when it lands.
class HeartHudPrizeAnimation : public HudPrizeAnimation {
  ENGINE_TYPE(HeartHudPrizeAnimation, HudPrizeAnimation)
  void PreAnimationRun() override {}
  Ref<Transform> GetDestinationTransform() override {
    return TopHudController::instance()->LivesHud()->hudAnimationTarget();
  }
};
ENGINE_DESCRIBE(HeartHudPrizeAnimation) {}

/// To the top left corner.
QUILLMOOR_HUD_DESTINATION(BoostReminderHudPrizeAnimation)
Ref<Transform> BoostReminderHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->TopLeftTransform();
}

/// To the middle of the lower edge.
QUILLMOOR_HUD_DESTINATION(RaceEventWinPopupHudPrizeAnimation)
Ref<Transform> RaceEventWinPopupHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->BottomCenterTransform();
}

/// To the coin counter of the running level.
QUILLMOOR_HUD_DESTINATION(CoinObjectiveHudPrizeAnimation)
Ref<Transform> CoinObjectiveHudPrizeAnimation::GetDestinationTransform() {
  const Ref<GameUiController> hud = ZRGame::CurrentUI();
  return hud ? hud->coinCounterParent : nullptr;
}

/// To the object tagged "Player", found once.
QUILLMOOR_HUD_DESTINATION(DebugHudPrizeAnimation)
Ref<Transform> DebugHudPrizeAnimation::GetDestinationTransform() {
  static Ref<SceneObject> destination;
  if (!destination) destination = SceneObject::FindWithTag("Player");
  return destination ? destination->transform : nullptr;
}

}  // namespace quillmoor
