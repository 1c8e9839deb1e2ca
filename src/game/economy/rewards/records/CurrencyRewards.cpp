/*
 * Describes the quantity rewards to reflection and supplies the two answers that take more than a
 * field: accepting a quantity from the backend, and counting the piggy bank's coins.
 */
#include "game/economy/rewards/records/CurrencyRewards.h"

#include "engine/reflect/Describe.h"
#include "game/economy/PiggyBank.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuantityRewardData) { ENGINE_FIELDS(quantity); }
ENGINE_DESCRIBE(CoinRewardData) {}
ENGINE_DESCRIBE(PiggyBankCoinRewardData) {}
ENGINE_DESCRIBE(StarRewardData) {}
ENGINE_DESCRIBE(LifeRewardData) {}
ENGINE_DESCRIBE(CoinDebitTransactionData) {}

void QuantityRewardData::ApplyParameters(const Parameters& parameters) {
  // Runs on the copy that `Deserialize` made. A class that answers false keeps its quantity even
  // when the entry is present.
  if (HasCustomQuantity()) ReadQuantity(parameters, quantity);
}

int PiggyBankCoinRewardData::GetRewardCount() const {
  const auto piggyBank = Service::Get<PiggyBank>();
  // Asked anew on each call; the inherited `quantity` plays no part. Without a piggy bank the
  // count is 0.
  return piggyBank ? piggyBank->GetPurchasedCoins() : 0;
}

}  // namespace quillmoor
