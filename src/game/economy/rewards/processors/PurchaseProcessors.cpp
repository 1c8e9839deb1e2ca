/*
 * Delivers products and offers from the store as rewards. Both paths first check that the contents
 * can be granted, then consume the purchase, and then pass the product's reward to `RewardService`
 * as a nested transaction.
 */
#include "game/economy/prizes/Prizes.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/RewardService.h"
#include "game/startup/boot/Service.h"
#include "game/store/offers/OffersService.h"

namespace quillmoor {

namespace {

/// A purchase that is consumed in the store is gone, so this is asked first.
bool CanDeliver(const Shared<Product>& product) {
  if (!product || !Service::IsSet<RewardService>()) return false;
  const Shared<RewardData> reward = product->GetRewardData();
  // One prize without a processor holds back the whole purchase, even if the others could be
  // granted. An empty list passes, as `all_of` is true for it.
  return reward && std::ranges::all_of(PrizesOf(reward), RewardService::CanProcess);
}

Task<bool> Deliver(const Shared<Product>& product) {
  // Needs an earlier `CanDeliver`, which makes sure that the service and the reward are there.
  return Service::Get<RewardService>()->ConsumeReward(product->GetRewardData(), false);
}

Task<bool> GrantProduct(Shared<Product> product) {
  const auto store = Service::Get<Store>();
  // The order of the conditions matters: `ConsumeProduct` runs only once the checks before it have
  // passed.
  if (!store || !CanDeliver(product) || !co_await store->ConsumeProduct(product)) co_return false;
  co_return co_await Deliver(product);
}

Task<bool> GrantOffer(Shared<Offer> offer) {
  const auto offers = Service::Get<OffersService>();
  if (!offers || !CanDeliver(offer->GetProduct()) || !co_await offers->ConsumeOffer(offer))
    co_return false;
  co_return co_await Deliver(offer->GetProduct());
}

const RewardProcessor kProcessors[] = {
    {TransactionType::Product, GrantProduct},
    {TransactionType::Offer, GrantOffer},
};

}  // namespace

}  // namespace quillmoor
