/*
 * Keeps currency amounts in memory and passes each change on to a persistence strategy, here one
 * backed by the save record. AddCurrency and Pay both go through SetCurrency, which checks the
 * amount, and SaveCurrency, which writes it and then tells listeners.
 */
#include "game/economy/wallet/CurrencyWallet.h"

#include "game/economy/Amounts.h"
#include "game/save/areas/player/Wallet.h"
#include "game/save/container/MemoryCard.h"

namespace quillmoor {

bool WalletPersistenceStrategyMemoryCard::HasCurrency(const std::string& currencyType) const {
  return _memoryCard->wallet->HasCurrency(currencyType);
}

int WalletPersistenceStrategyMemoryCard::Load(const std::string& currencyType) const {
  return _memoryCard->wallet->GetCurrency(currencyType);
}

void WalletPersistenceStrategyMemoryCard::Unload(const std::string& currencyType) {
  _memoryCard->wallet->RemoveCurrency(currencyType);
}

void WalletPersistenceStrategyMemoryCard::Save(const std::string& currencyType, int amount) {
  _memoryCard->wallet->SetCurrency(currencyType, amount);
}

void Wallet::LoadCurrency(const std::string& currencyType, int initialAmount) {
  if (_strategy->HasCurrency(currencyType)) {
    _amounts[currencyType] = _strategy->Load(currencyType);
    return;
  }
  // An amount already held is kept, since try_emplace does not overwrite: with 5 held and nothing
  // stored, 5 is saved rather than initialAmount.
  _amounts.try_emplace(currencyType, initialAmount);
  SaveCurrency(currencyType);
}

bool Wallet::HasEnough(const std::string& currencyType, int amount) const {
  return HasCurrency(currencyType) && GetAmount(currencyType) >= amount;
}

void Wallet::AddCurrency(const std::string& currencyType, int amount) {
  // The sum is capped instead of overflowing. For a currency that is not loaded it starts from -1,
  // but SetCurrency then refuses the write.
  if (amount >= 0) SetCurrency(currencyType, SaturatedSum(GetAmount(currencyType), amount));
}

void Wallet::SetCurrency(const std::string& currencyType, int amount) {
  if (amount < 0 || !HasCurrency(currencyType)) return;
  _amounts[currencyType] = amount;
  SaveCurrency(currencyType);
}

bool Wallet::Pay(const std::string& currencyType, int amount) {
  // A negative price is refused, as subtracting it would add money. Paying exactly what is held
  // succeeds and leaves 0.
  if (amount < 0 || !HasEnough(currencyType, amount)) return false;
  SetCurrency(currencyType, GetAmount(currencyType) - amount);
  return true;
}

void Wallet::RemoveCurrency(const std::string& currencyType) {
  _amounts.erase(currencyType);
  // The stored amount goes too, or the next LoadCurrency would bring it back.
  if (_strategy->HasCurrency(currencyType)) _strategy->Unload(currencyType);
  SaveWallet();
}

void Wallet::SaveCurrency(const std::string& currencyType) {
  if (!HasCurrency(currencyType)) return;
  _strategy->Save(currencyType, GetAmount(currencyType));
  CurrencyValueChanged(currencyType);
}

void Wallet::SaveWallet() {
  for (const std::string& currencyType : _amounts.Keys()) SaveCurrency(currencyType);
}

}  // namespace quillmoor
