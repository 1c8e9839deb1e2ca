#include "game/economy/prizes/Prizes.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardProcessor.h"
#include "game/economy/rewards/RewardService.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/store/offers/OffersService.h"

namespace quillmoor {

namespace {

/// A purchase that is consumed in the store is gone, so this is asked first.
bool CanDeliver(const Shared<Product>& product) {
  if (!product || !Service::IsSet<RewardService>()) return false;
  const Shared<RewardData> reward = product->GetRewardData();
  return reward && std::ranges::all_of(PrizesOf(reward), RewardService::CanProcess);
}

/// The order goes into the save before the store consumes it, and leaves it in the same save as
/// its goods: a start ended in between finds it, and grants it if the store holds it no more.
Task<bool> ConsumeAndDeliver(Shared<Product> product, std::function<Task<bool>()> consume) {
  const auto store = Service::Get<Store>();
  const auto memoryCard = Service::Get<MemoryCard>();
  if (!store || !memoryCard || !CanDeliver(product)) co_return false;
  const OrderBeingGranted order = store->BeginGrantOfOrder(product);
  if (!co_await consume()) {
    store->EndGrantOfOrder(order, false);
    co_return false;
  }
  // A reward of several prizes saves after each; they are written as one, with the order's end.
  const MemorySystemBase::SaveHold hold(memoryCard);
  const bool granted =
      co_await Service::Get<RewardService>()->ConsumeReward(product->GetRewardData(), false);
  store->EndGrantOfOrder(order, granted);
  co_return granted;
}

Task<bool> GrantProduct(Shared<Product> product) {
  const auto store = Service::Get<Store>();
  if (!store) co_return false;
  co_return co_await ConsumeAndDeliver(product,
                                       [store, product] { return store->ConsumeProduct(product); });
}

Task<bool> GrantOffer(Shared<Offer> offer) {
  const auto offers = Service::Get<OffersService>();
  if (!offers) co_return false;
  co_return co_await ConsumeAndDeliver(offer->GetProduct(),
                                       [offers, offer] { return offers->ConsumeOffer(offer); });
}

const RewardProcessor kProcessors[] = {
    {TransactionType::Product, GrantProduct},
    {TransactionType::Offer, GrantOffer},
};

}  // namespace

}  // namespace quillmoor
