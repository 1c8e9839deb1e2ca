#pragma once

#include "game/save/areas/player/Inbox.h"
#include "game/save/areas/player/PowerUps.h"
#include "game/save/areas/progress/LevelFlowCounters.h"
#include "game/save/legacy/ZRSlot_None.h"

/// The areas of the earlier game's record. Each is built like a current one, from the record and
/// the whole stored object.
namespace quillmoor::save::none {

/// The player's age.
class User {
 public:
  User(const Shared<ZRSlot_None>& slot, const Json& jsonDict);

  int GetAge() const { return _user->age; }
  void SetAge(int age) { _user->age = age; }

 private:
  Shared<UserSlot> _user;
};

/// The same as the current inbox.
class Inbox : public save::Inbox {
 public:
  Inbox(const Shared<ZRSlot_None>& slot, const Json& jsonDict)
      : save::Inbox(Member(slot, slot->inbox), jsonDict) {}
};

/// Power-up counts, read from the object that holds "powerUps".
class PowerUps : public save::PowerUps {
 public:
  PowerUps(const Shared<ZRSlot_None>& slot, const Json& storedItems)
      : save::PowerUps(Member(slot, slot->items.powerUps), storedItems) {}

  bool ExistPowerUp(std::string_view name) const { return ExistsPowerUp(name); }
};

/// The products that are active and the bundles that were bought.
class Store {
 public:
  Store(const Shared<ZRSlot_None>& slot, const Json& jsonDict);

  void SaveProductIdActive(std::string_view productId) {
    AddUnique(_store->productIdsActives, productId);
  }
  bool IsProductIdActive(std::string_view productId) const {
    return Holds(_store->productIdsActives, productId);
  }
  void SaveBundleIdPurchased(std::string_view productId) {
    AddUnique(_store->bundlesProductIdsPurchased, productId);
  }
  bool IsBundleIdPurchased(std::string_view productId) const {
    return Holds(_store->bundlesProductIdsPurchased, productId);
  }

 private:
  Shared<StoreSlot> _store;
};

/// The tutorials that have run.
class Tutorials {
 public:
  Tutorials(const Shared<ZRSlot_None>& slot, const Json& jsonDict);

  std::vector<std::string>& ExecutedTutorialItems() { return _tutorials->executedTutorialItems; }
  std::vector<std::string>& ExecutedTutorialGroups() { return _tutorials->executedTutorialGroups; }

 private:
  Shared<TutorialsSlot> _tutorials;
};

/// The level-flow counters, and those of a new player's first steps.
class Analytics : public LevelFlowCounters {
 public:
  Analytics(const Shared<ZRSlot_None>& slot, const Json& jsonDict);

  bool& FtueFinished() { return _analytics->ftueFinished; }
  int& FtueNextStep() { return _analytics->ftueNextStep; }

  void SetFTUELevelButtonTimes(std::string_view objectName, int levelNumber, int times);
  int GetFTUELevelButtonTimes(std::string_view objectName, int levelNumber) const;
  void SetFTUEPlayButtonTimes(std::string_view objectName, int levelNumber, int times);
  int GetFTUEPlayButtonTimes(std::string_view objectName, int levelNumber) const;

 private:
  Shared<AnalyticsSlot> _analytics;
};

}  // namespace quillmoor::save::none
