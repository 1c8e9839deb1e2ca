#pragma once

#include "game/Game.h"
#include "game/economy/inventory/BoostQuantity.h"

namespace quillmoor {

class BoostConfigList;
class BoostManager;
class CurrencyManager;
class LivesManager;

/// Everything the player owns: coins, stars, event currencies, lives and boosts. Negative amounts
/// are refused, and times are in seconds.
class InventoryService : public Object {
 public:
  static constexpr char COINS_CURRENCY_TYPE[] = "COINS";
  static constexpr char STARS_CURRENCY_TYPE[] = "STARS";

  InventoryService(Shared<MemoryCard> memoryCard, Shared<SocialService> socialService);
  /// Starts over from the save. Event currencies must be loaded again.
  void ReInitializeInventoryService();
  void Update();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  // Currencies. A change reaches the save file with the next save.
  int coins() const;
  int stars() const;
  void SetCoins(int amount);
  void SetStars(int amount);
  void AddCoins(int amount);
  void AddStars(int amount);
  bool PayWithCoins(int amount);
  bool PayWithStars(int amount);

  void LoadEventCurrency(const std::string& currencyType);
  /// -1 when it is not loaded.
  int GetEventCurrencyQuantity(const std::string& currencyType) const;
  void SetEventCurrencyQuantity(const std::string& currencyType, int amount);
  void AddEventCurrencyQuantity(const std::string& currencyType, int amount);
  bool PayWithEventCurrency(const std::string& currencyType, int amount);
  void RemoveEventCurrency(const std::string& currencyType);

  // Lives.
  int currentLives() const;
  int maxLives() const;
  /// Also true while lives are unlimited.
  bool HasALife() const;
  bool AreLivesMaxed() const;
  bool HasUnlimitedLives() const;
  void ConsumeLife();
  void GainLife(bool allowOverMax = false) { GainLives(1, allowOverMax); }
  void GainLives(int livesToAdd, bool allowOverMax = false);
  void GainUnlimitedLives(float secondsToGive);
  void ConsumeUnlimitedLives();
  float GetSecondsUntilFullLives() const;
  float GetNumberOfSecondsForNextLife() const;
  float GetNumberOfSecondsLeftOfUnlimitedLives() const;
  std::string GetSecondsToNextLifeAsString() const;
  std::string GetSecondsRemainingOfUnlimitedLifeAsString() const;
  std::string GetNumberOfSecondsLeftOfUnlimitedLivesAsString(int seconds) const;

  // Boosts. Every change writes the save file.
  /// Empty for the first frames, until they have loaded.
  Shared<BoostConfigList> preLevelBoostConfigList() const;
  Shared<BoostConfigList> inLevelBoostConfigList() const;
  /// From the pre-level list, else the in-level one; empty for an unknown kind.
  Shared<BoostConfig> FindBoostConfig(const std::string& boostID) const;
  void AddBoost(const std::string& boostID, int quantity);
  void SetBoostQuantity(const std::string& boostID, int quantity);
  void AddUnlimitedBoost(const std::string& boostID, int timeInSeconds);
  void RefreshBoostTime(const std::string& boostID);
  /// Takes nothing when `unlimitedBoost` is set.
  void ConsumeBoost(const std::string& boostID, bool unlimitedBoost);
  /// The stored record, or an empty one; never null.
  Shared<BoostQuantity> GetBoostQuantity(const std::string& boostID) const;
  int GetBoostQuantityByZuraResourceId(const std::string& zuraResourceId) const;
  bool HasUnlimitedBoost(const std::string& boostID) const;
  bool HasBoostAvailable(const std::string& boostID) const;
  /// Throws for a kind that is not a pre-level boost.
  int GetUnlimitedBoostTime(const std::string& boostID) const;
  bool IsBoostUnlocked(const Shared<BoostConfig>& config) const;
  bool IsBoostUnlocked(const std::string& boostID) const;
  bool WillBoostUnlockAfterCurrentLevel(const Shared<BoostConfig>& config) const;
  /// A reward of one purchase's worth; empty for a kind that has none.
  static Shared<RewardData> CreateRewardForBoostTutorial(const Shared<BoostConfig>& config);
  /// After a win: grants the boost that it unlocks, and moves on to the next level number.
  void AwardPrizesBackEnd();

  /// The boost that the last win unlocked, until the win popup has shown it.
  Shared<BoostConfig> boostConfig;

  Event<int> OnCoinValueChanged;
  Event<int> OnStarValueChanged;
  Event<const std::string&, int> OnEventCurrencyChanged;
  /// Not for lives that come back with time: see `LivesManager::LifeRegeneratedEvent`.
  Event<int> OnLivesValueChanged;
  Event<bool> OnInfiniteLivesChanged;
  Event<const std::string&, int> OnBoostQuantityChanged;
  Event<const std::string&, int> OnUnlimitedBoostAdded;

 private:
  void OnCurrencyValueChanged(const std::string& currencyType);
  void OnLifeRegeneratedEvent();
  int NextLevelIndex() const;
  Task<> GrantUnlockedBoost();

  Shared<MemoryCard> _memoryCard;
  Shared<BoostManager> _boostManager;
  Shared<CurrencyManager> _currencyManager;
  Shared<LivesManager> _livesManager;
};

}  // namespace quillmoor
