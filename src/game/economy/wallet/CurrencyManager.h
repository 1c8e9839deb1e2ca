#pragma once

#include "game/economy/wallet/CurrencyWallet.h"

namespace quillmoor {

/// An amount of a currency that a store product credits.
struct CurrencyPack {
  std::string StoreInternalId;
  std::string CurrencyType;
  std::string Name;
  std::string Cost;  ///< The formatted price.
  int Amount = 0;
};

/// Owns the wallet. It can also sell packs, though this game's store grants rewards instead.
class CurrencyManager {
 public:
  using Prices = OrderedMap<std::string, std::string>;  ///< By store id.

  explicit CurrencyManager(Shared<IWalletPersistenceStrategy> strategy)
      : Wallet(std::move(strategy)) {}

  void LoadCurrencyToWallet(const std::string& currencyType) { Wallet.LoadCurrency(currencyType); }
  /// Null when there is none.
  CurrencyPack* GetCurrencyPackWithStoreInternalID(const std::string& storeInternalID);
  void RewardPurchase(const std::string& sku);
  void OnProductsReceived(const Prices& internalIDsToFormattedPrices);
  void UpdatePackCostsWithIAPPrices(const Prices& internalIDsToFormattedPrices);

  quillmoor::Wallet Wallet;
  std::vector<CurrencyPack> CurrencyPacks;
  bool configured = false;  ///< Whether it takes prices from the store.
  Event<> UpdateWalletTextEvent;
};

}  // namespace quillmoor
