#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Where a wallet keeps its amounts.
class IWalletPersistenceStrategy {
 public:
  virtual ~IWalletPersistenceStrategy() = default;
  virtual void Initialize(Shared<MemoryCard> memoryCard) = 0;
  virtual bool HasCurrency(const std::string& currencyType) const = 0;
  virtual int Load(const std::string& currencyType) const = 0;
  virtual void Unload(const std::string& currencyType) = 0;
  virtual void Save(const std::string& currencyType, int amount) = 0;
};

/// Keeps them in the save record.
class WalletPersistenceStrategyMemoryCard : public IWalletPersistenceStrategy {
 public:
  explicit WalletPersistenceStrategyMemoryCard(Shared<MemoryCard> memoryCard)
      : _memoryCard(std::move(memoryCard)) {}

  void Initialize(Shared<MemoryCard> memoryCard) override { _memoryCard = std::move(memoryCard); }
  bool HasCurrency(const std::string& currencyType) const override;
  int Load(const std::string& currencyType) const override;
  void Unload(const std::string& currencyType) override;
  void Save(const std::string& currencyType, int amount) override;

 private:
  Shared<MemoryCard> _memoryCard;
};

/// The player's currencies by id; every change is written straight through. Negative amounts and
/// currencies that were not loaded are refused.
class Wallet {
 public:
  explicit Wallet(Shared<IWalletPersistenceStrategy> strategy) : _strategy(std::move(strategy)) {}

  /// Takes the stored amount; where there is none, stores the one held, or else `initialAmount`.
  void LoadCurrency(const std::string& currencyType, int initialAmount = 0);
  bool HasCurrency(const std::string& currencyType) const {
    return _amounts.contains(currencyType);
  }
  /// -1 when it is not loaded.
  int GetAmount(const std::string& currencyType) const { return _amounts.GetOr(currencyType, -1); }
  bool HasEnough(const std::string& currencyType, int amount) const;
  void AddCurrency(const std::string& currencyType, int amount);
  void SetCurrency(const std::string& currencyType, int amount);
  bool Pay(const std::string& currencyType, int amount);
  void RemoveCurrency(const std::string& currencyType);
  void SaveCurrency(const std::string& currencyType);
  void SaveWallet();

  /// After every write, with the currency's id.
  Event<const std::string&> CurrencyValueChanged;

 private:
  OrderedMap<std::string, int> _amounts;
  Shared<IWalletPersistenceStrategy> _strategy;
};

}  // namespace quillmoor
