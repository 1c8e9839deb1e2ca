#include "game/economy/flights/HudDestinations.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

namespace quillmoor {

ENGINE_DESCRIBE(CoinHudPrizeAnimation) {}
ENGINE_DESCRIBE(StarHudPrizeAnimation) {}
ENGINE_DESCRIBE(HeartHudPrizeAnimation) {}
ENGINE_DESCRIBE(BoostReminderHudPrizeAnimation) {}
ENGINE_DESCRIBE(RaceEventWinPopupHudPrizeAnimation) {}
ENGINE_DESCRIBE(CoinObjectiveHudPrizeAnimation) {}
ENGINE_DESCRIBE(DebugHudPrizeAnimation) {}

Ref<Transform> CoinHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->CoinsHud()->hudAnimationTarget();
}

Ref<Transform> StarHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->StarsHud()->hudAnimationTarget();
}

Ref<Transform> HeartHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->LivesHud()->hudAnimationTarget();
}

Ref<Transform> BoostReminderHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->TopLeftTransform();
}

Ref<Transform> RaceEventWinPopupHudPrizeAnimation::GetDestinationTransform() {
  return TopHudController::instance()->BottomCenterTransform();
}

Ref<Transform> CoinObjectiveHudPrizeAnimation::GetDestinationTransform() {
  const Ref<GameUiController> hud = ZRGame::IsInstanceValid() ? ZRGame::Instance()->UI() : nullptr;
  return hud ? hud->coinCounterParent : nullptr;
}

Ref<Transform> DebugHudPrizeAnimation::GetDestinationTransform() {
  if (!destination) destination = SceneObject::FindWithTag("Player");
  return destination ? destination->transform : nullptr;
}

}  // namespace quillmoor
