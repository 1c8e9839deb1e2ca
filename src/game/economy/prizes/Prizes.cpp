/*
 * Holds the steps that the prize popups and their states share: listing a reward's prizes, finding
 * their counters, blocking the ways out and consuming a transaction.
 */
#include "game/economy/prizes/Prizes.h"

#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/meta/world/MetaGameUtil.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

std::vector<Shared<RewardData>> PrizesOf(const Shared<RewardData>& reward) {
  if (!reward) return {};
  const auto chest = reward.As<MultiPrizeRewardData>();
  // Opens one level only: a chest inside a chest comes back as a single prize. A null reward has
  // already given an empty list.
  return chest ? chest->prizeRewardDatas : std::vector{reward};
}

HudElement HudElementsOf(const Shared<RewardData>& reward) {
  HudElement elements = HudElement::None;
  // The flags are joined, so a chest with coins and lives yields both counters, and an empty one
  // yields None.
  for (const auto& prize : PrizesOf(reward))
    elements = elements | MetaGameUtil::TransactionTypeToHudElement(prize->GetTransactionType());
  return elements;
}

void LockWaysOut(bool locked) {
  constexpr auto kReason = AndroidBackButtonLockContext::UnsupportedByWindow;
  TopHudController::instance()->SetHudElementsInteractable(!locked, HudElement::All);
  const auto input = InputManager::Instance();
  // Locking and unlocking name the same reason, so that the release matches the lock.
  locked ? input->LockAndroidBackButton(kReason) : input->UnlockAndroidBackButton(kReason);
}

Task<bool> ConsumeBehindCounters(Shared<RewardService> service, Shared<ITransaction> transaction) {
  const auto hud = TopHudController::instance();
  hud->FreezeCounters();
  bool consumed = false;
  // The exception is caught here so that UnfreezeCounters is still reached; consumed then keeps
  // its false, as it does when there is no service.
  try {
    consumed = service && co_await service->ConsumeReward(transaction, true);
  } catch (...) {
    Log::Exception(std::current_exception(), "granting a prize");
  }
  hud->UnfreezeCounters();
  co_return consumed;
}

}  // namespace quillmoor
