/*
 * Finds packs by store id, credits a bought one to the wallet and copies store prices into the
 * packs.
 */
#include "game/economy/wallet/CurrencyManager.h"

namespace quillmoor {

// The pointer leads into CurrencyPacks, so adding or removing packs can leave it dangling. With
// duplicate ids the first pack is found.
CurrencyPack* CurrencyManager::GetCurrencyPackWithStoreInternalID(
    const std::string& storeInternalID) {
  const auto pack =
      std::ranges::find(CurrencyPacks, storeInternalID, &CurrencyPack::StoreInternalId);
  return pack == CurrencyPacks.end() ? nullptr : &*pack;
}

void CurrencyManager::RewardPurchase(const std::string& sku) {
  const CurrencyPack* pack = GetCurrencyPackWithStoreInternalID(sku);
  // An unknown sku credits nothing and raises no event.
  if (!pack) return;
  Wallet.AddCurrency(pack->CurrencyType, pack->Amount);
  UpdateWalletTextEvent();
}

void CurrencyManager::OnProductsReceived(const Prices& internalIDsToFormattedPrices) {
  if (configured) UpdatePackCostsWithIAPPrices(internalIDsToFormattedPrices);
}

void CurrencyManager::UpdatePackCostsWithIAPPrices(const Prices& internalIDsToFormattedPrices) {
  for (const auto& [id, price] : internalIDsToFormattedPrices) {
    if (CurrencyPack* pack = GetCurrencyPackWithStoreInternalID(id)) pack->Cost = price;
  }
}

}  // namespace quillmoor
