/*
 * Grants a reward under animated headers, without a chest or flying prizes. The headers come in
 * before the window is shown, and a tap sends them away before it reaches the states.
 */
#include "game/economy/prizes/RoomUnlockedPopup.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/economy/prizes/PrizePopupStates.h"
#include "game/economy/prizes/Prizes.h"
#include "game/economy/rewards/RewardData.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomUnlockedPopup) { ENGINE_FIELDS(_rosemalingHeaders, _rosemalingPreShowDelay); }

void RoomUnlockedPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  ShowRosemaling(true);
}

void RoomUnlockedPopup::ConsumeRewardCompletedSuccessfully() {
  Base::ConsumeRewardCompletedSuccessfully();
  // No prize lands here to move the counters.
  for (const auto& prize : PrizesOf(_popupConfig->rewardToGrant))
    TopHudController::instance()->UpdateCounter(prize->GetTransactionType());
  // PreparePrizeData is not called here, so rewardData() is null and no items are spawned. The tap
  // hint therefore shows at once, and after the tap the later states run straight through to
  // Finish.
  _stateMachine->SetState(MakeShared<ShowPrizesPrizePopupState>(this));
}

void RoomUnlockedPopup::ScrimPressed() {
  ShowRosemaling(false);
  // The base tests for a running tutorial after this delay, not at the tap.
  CallAfter(this, RealSeconds(_rosemalingPreShowDelay), [this] { PrizePopup::ScrimPressed(); });
}

void RoomUnlockedPopup::ShowRosemaling(bool shown) {
  for (const auto& header : _rosemalingHeaders) header->SetBool("Show", shown);
}

}  // namespace quillmoor
