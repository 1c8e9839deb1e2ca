#pragma once

#include "game/economy/inventory/BoostQuantity.h"

namespace quillmoor {

class BoostConfigList;

/// Where the table of boosts is kept.
class IBoostsPersistenceStrategy {
 public:
  virtual ~IBoostsPersistenceStrategy() = default;
  virtual Shared<BoostTable> Load() = 0;
  virtual void Save(Shared<BoostTable> boostsDictionary, bool saveToCloud) = 0;
};

/// In the save, whose file it writes each time.
class BoostsPersistenceStrategyMemoryCard : public IBoostsPersistenceStrategy {
 public:
  explicit BoostsPersistenceStrategyMemoryCard(Shared<MemoryCard> memoryCard)
      : _memoryCard(std::move(memoryCard)) {}

  Shared<BoostTable> Load() override;
  void Save(Shared<BoostTable> boostsDictionary, bool saveToCloud) override;

 private:
  Shared<MemoryCard> _memoryCard;
};

/// The boosts that the player owns, by count and as periods of unlimited use. A period runs on the
/// time service's clock, but stands still while its kind is locked.
class BoostManager : public Object {
 public:
  static constexpr char PRE_LEVEL_BOOST_CONFIG_PATH[] =
      "Assets/Data/Quillmoor/Match3/Config/Boosts/PreLevelBoostConfigList.asset";
  static constexpr char IN_LEVEL_BOOST_CONFIG_PATH[] =
      "Assets/Data/Quillmoor/Match3/Config/Boosts/InLevelBoostConfigList.asset";

  explicit BoostManager(Shared<IBoostsPersistenceStrategy> boostsPersistenceStrategy);

  void AddBoost(const std::string& boostId, int boostsToAdd);
  void SetBoostQuantity(const std::string& boostID, int quantity);
  void ConsumeBoost(const std::string& boostID, bool unlimitedBoost);
  /// The stored record, or an empty one that is not in the table.
  Shared<BoostQuantity> GetBoostQuantity(const std::string& boostID) const;

  void AddUnlimitedBoosts(const std::string& boostID, int secondsToGive);
  /// Lets the stored seconds run from now.
  void RefreshBoostTime(const std::string& boostID);
  /// 0 or less once it is over.
  int GetUnlimitedBoostTime(const std::string& boostID) const;
  bool HasUnlimitedBoost(const std::string& boostID) const {
    return GetUnlimitedBoostTime(boostID) > 0;
  }

  /// The pre-level kinds, then the in-level ones, as far as their lists have arrived.
  std::vector<Shared<BoostConfig>> AllConfigs() const;
  std::string GetZuraResourceIdFromBoostType(const std::string& boostType) const;
  std::string GetBoostTypeFromZuraResourceId(const std::string& zuraResourceId) const;

  void Save(bool saveToCloud);
  /// Measures the running periods anew from now, and saves.
  void SaveLastUpdateTime(bool saveToCloud);
  void OnApplicationPause(bool paused);
  void OnApplicationQuit() { SaveLastUpdateTime(false); }

  Shared<BoostConfigList> preLevelBoostConfigList;
  Shared<BoostConfigList> inLevelBoostConfigList;
  Event<const std::string&, int> OnBoostQuantityChanged;
  Event<const std::string&, int> OnUnlimitedBoostAdded;

 private:
  BoostQuantity& RecordOf(const std::string& boostID);

  Shared<IBoostsPersistenceStrategy> _strategy;
  Shared<BoostTable> _boosts;
  Shared<TimeService> _timeService;
};

}  // namespace quillmoor
