/*
 * Applies the transactions that change the player's inventory: coins, lives, stars, boosts,
 * unlimited periods and coin payments, and also chests of several prizes. The inventory functions
 * wait a frame and fetch the service through `InventoryFor`, return false when that gives null,
 * and otherwise make their change. A chest touches no inventory itself but sends its prizes one by
 * one back through `RewardService`. The table registers the functions by type at static
 * initialisation.
 */
#include "game/economy/Amounts.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/RewardService.h"
#include "game/economy/rewards/processors/CoinTransactionProcessor.h"
#include "game/economy/rewards/records/BoostRewards.h"
#include "game/economy/rewards/records/CoinPayments.h"
#include "game/economy/rewards/records/MultiPrizeRewardData.h"
#include "game/economy/rewards/records/UnlimitedRewards.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

/// Waits the frame in which callers subscribe. Gives no inventory for a negative quantity.
Task<Shared<InventoryService>> InventoryFor(int quantity) {
  // Awaited before the quantity is looked at, so a refusal also arrives a frame later and not
  // during the call.
  co_await NextFrame();
  // Zero is let through: a grant of nothing succeeds and is announced like any other.
  co_return quantity >= 0 ? Service::Get<InventoryService>() : nullptr;
}

int SecondsOf(const DurationRewardData& reward) {
  // Multiplied in 64 bits because 40,000,000 minutes make 2,400,000,000 seconds, more than a
  // 32-bit int holds. An ordinary 90 minutes give 5400.
  return Saturated(std::int64_t{60} * reward.numberOfMinutes);
}

Task<bool> GrantStars(Shared<StarRewardData> reward) {
  const auto inventory = co_await InventoryFor(reward->quantity);
  if (!inventory) co_return false;
  inventory->AddStars(reward->quantity);
  co_return true;
}

Task<bool> GrantLives(Shared<LifeRewardData> reward) {
  const auto inventory = co_await InventoryFor(reward->quantity);
  if (!inventory) co_return false;
  // The inventory takes one life per call, so a quantity of 3 makes three calls.
  for (int i = 0; i < reward->quantity; ++i) inventory->GainLife(true);
  co_return true;
}

Task<bool> GrantUnlimitedLives(Shared<UnlimitedLivesRewardData> reward) {
  const auto inventory = co_await InventoryFor(reward->numberOfMinutes);
  if (!inventory) co_return false;
  inventory->GainUnlimitedLives(static_cast<float>(SecondsOf(*reward)));
  co_return true;
}

Task<bool> GrantUnlimitedBoosts(Shared<UnlimitedBoostsRewardData> reward) {
  const auto inventory = co_await InventoryFor(reward->numberOfMinutes);
  if (!inventory) co_return false;
  inventory->AddUnlimitedBoost(reward->boostId, SecondsOf(*reward));
  co_return true;
}

Task<bool> GrantBoosts(Shared<BoostRewardData> reward) {
  const auto inventory = co_await InventoryFor(reward->quantity);
  if (!inventory) co_return false;
  // The reward brings its own boost id, which is why one function can be registered for all the
  // boost types.
  inventory->AddBoost(reward->boostId(), reward->quantity);
  co_return true;
}

// Shared by both kinds of coin payment. The result is the inventory's own answer, and a negative
// amount is refused before it gets there, so a payment cannot become a credit.
Task<bool> TakeCoins(int amount) {
  const auto inventory = co_await InventoryFor(amount);
  co_return inventory && inventory->PayWithCoins(amount);
}

Task<bool> Pay(Shared<PayWithCoinsTransactionData> payment) {
  // The amount is read at once and `TakeCoins` holds it by value, so the record is not needed
  // while the payment is suspended.
  return TakeCoins(payment->debitAmount);
}
Task<bool> Debit(Shared<CoinDebitTransactionData> debit) { return TakeCoins(debit->quantity); }

/// Stops at the first prize that fails; those before it stay granted.
Task<bool> GrantEach(Shared<MultiPrizeRewardData> chest) {
  const auto rewards = Service::Get<RewardService>();
  if (!rewards) co_return false;
  for (const Shared<RewardData>& prize : chest->prizeRewardDatas) {
    // False marks the prize as nested, not a root. The service announces and saves one prize
    // before the next begins, and a chest without prizes succeeds.
    if (!co_await rewards->ConsumeReward(prize, false)) co_return false;
  }
  co_return true;
}

// The registry stores pointers to these elements, so they must live as long as it is used. If a
// type is registered twice, the first registration wins.
const RewardProcessor kProcessors[] = {
    {TransactionType::Coin, CoinTransactionProcessor::ProcessReward},
    {TransactionType::Life, GrantLives},
    {TransactionType::Star, GrantStars},
    {TransactionType::Multi, GrantEach},
    {TransactionType::UnlimitedLives, GrantUnlimitedLives},
    {TransactionType::UnlimitedBoosts, GrantUnlimitedBoosts},
    {TransactionType::BombPlusLineClear, GrantBoosts},
    {TransactionType::Rainbow, GrantBoosts},
    {TransactionType::CharacterPowerup, GrantBoosts},
    {TransactionType::Hammer, GrantBoosts},
    {TransactionType::CrossHammer, GrantBoosts},
    {TransactionType::DoubleButterfly, GrantBoosts},
    {TransactionType::ColorCollector, GrantBoosts},
    {TransactionType::ExtraMoves, GrantBoosts},
    {TransactionType::PayWithCoins, Pay},
    {TransactionType::CoinDebitTransaction, Debit},
};

}  // namespace

Task<bool> CoinTransactionProcessor::ProcessReward(Shared<CoinRewardData> reward) {
  const auto inventory = co_await InventoryFor(reward->GetRewardCount());
  if (!inventory) co_return false;
  // Read again after the wait, because a piggy bank works out its count on each call. The local
  // then serves both the grant and the event, so listeners hear the number that was added.
  const int coins = reward->GetRewardCount();
  inventory->AddCoins(coins);
  OnCoinTransactionExecuted(coins);
  co_return true;
}

}  // namespace quillmoor
