/*
 * Counts the player's boosts and times their periods of unlimited use, in a table shared with the
 * save. Changes of count run through `SetBoostQuantity`, which announces and saves them, while a
 * period is a start time plus seconds whose end is worked out on each query. Whether a period runs
 * is asked of the inventory service, which looks the kind up in the config lists held here, so
 * periods stand still until those lists arrive. Pausing and quitting store what is left of each
 * running period.
 */
#include "game/economy/inventory/BoostManager.h"

#include "engine/core/LastingMemory.h"
#include "game/config/overrides/GameConfigService.h"
#include "game/economy/Amounts.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/match3/specials/boosts/BoostConfig.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

Shared<BoostTable> BoostsPersistenceStrategyMemoryCard::Load() {
  // A save without boosts gets an empty table here, so that the manager and the save work on the
  // same object from the start.
  if (!_memoryCard->boosts) _memoryCard->boosts = MakeShared<BoostTable>();
  return _memoryCard->boosts;
}

void BoostsPersistenceStrategyMemoryCard::Save(Shared<BoostTable> boostsDictionary,
                                               bool saveToCloud) {
  _memoryCard->boosts = std::move(boostsDictionary);
  _memoryCard->SaveGame(saveToCloud);
}

// The table is loaded through `_strategy`, not the parameter, which has been moved from by then.
// This relies on `_strategy` being declared before `_boosts`.
BoostManager::BoostManager(Shared<IBoostsPersistenceStrategy> boostsPersistenceStrategy)
    : _strategy(std::move(boostsPersistenceStrategy)),
      _boosts(_strategy->Load()),
      _timeService(Service::Get<TimeService>()) {
  const auto configs = Service::Get<GameConfigService>();
  configs->GetConfig<BoostConfigList>(
      PRE_LEVEL_BOOST_CONFIG_PATH,
      Bind(this, [this](Shared<BoostConfigList> list) { preLevelBoostConfigList = list; }));
  configs->GetConfig<BoostConfigList>(
      IN_LEVEL_BOOST_CONFIG_PATH,
      Bind(this, [this](Shared<BoostConfigList> list) { inLevelBoostConfigList = list; }));
}

void BoostManager::AddBoost(const std::string& boostId, int boostsToAdd) {
  // The sum stops at the limit of int instead of wrapping to a negative count, which
  // `SetBoostQuantity` would refuse.
  if (boostsToAdd >= 0)
    SetBoostQuantity(boostId, SaturatedSum(GetBoostQuantity(boostId)->boostCount, boostsToAdd));
}

void BoostManager::SetBoostQuantity(const std::string& boostID, int quantity) {
  if (quantity < 0) return;
  RecordOf(boostID).boostCount = quantity;
  // Listeners run before the save is written, and already see the new count.
  OnBoostQuantityChanged(boostID, quantity);
  Save(true);
}

void BoostManager::ConsumeBoost(const std::string& boostID, bool unlimitedBoost) {
  const int count = GetBoostQuantity(boostID)->boostCount;
  if (!unlimitedBoost && count > 0) SetBoostQuantity(boostID, count - 1);
}

Shared<BoostQuantity> BoostManager::GetBoostQuantity(const std::string& boostID) const {
  const Shared<BoostQuantity> stored = _boosts->GetOr(boostID);
  // A stored record is the live one, so writing to it changes the table. The substitute for a
  // missing record is detached, and changes to it are lost.
  return stored ? stored : MakeShared<BoostQuantity>();
}

BoostQuantity& BoostManager::RecordOf(const std::string& boostID) {
  const LastingMemory lasting;  // Kept for the run, from whichever level gave the boost.
  // An id already in the table keeps its record; the new one is used only for a missing id.
  return *_boosts->try_emplace(boostID, MakeShared<BoostQuantity>()).first->second;
}

void BoostManager::AddUnlimitedBoosts(const std::string& boostID, int secondsToGive) {
  if (secondsToGive < 0) return;
  BoostQuantity& record = RecordOf(boostID);
  // A running period is extended: 600 seconds plus 300 become 900 from the same start. One that is
  // over starts afresh, as its old 600 seconds would otherwise count again.
  if (!HasUnlimitedBoost(boostID)) {
    record.unlimitedBoostStartTime = _timeService->UtcNow();
    record.unlimitedBoostRemainingTimer = 0;
  }
  record.unlimitedBoostRemainingTimer =
      SaturatedSum(record.unlimitedBoostRemainingTimer, secondsToGive);
  OnUnlimitedBoostAdded(boostID, secondsToGive);
  Save(true);
}

void BoostManager::RefreshBoostTime(const std::string& boostID) {
  GetBoostQuantity(boostID)->unlimitedBoostStartTime = _timeService->UtcNow();
}

int BoostManager::GetUnlimitedBoostTime(const std::string& boostID) const {
  const Shared<BoostQuantity> record = _boosts->GetOr(boostID);
  if (!record) return 0;
  const auto inventory = Service::Get<InventoryService>();
  // A locked kind returns its stored seconds untouched, which is how its period stands still. The
  // same holds while no inventory service is registered.
  if (!inventory || !inventory->IsBoostUnlocked(boostID))
    return record->unlimitedBoostRemainingTimer;
  const DateTime end =
      record->unlimitedBoostStartTime.AddSeconds(record->unlimitedBoostRemainingTimer);
  // With a start at 12:00:00 and 600 seconds, 12:04:00 gives 360 and 12:11:00 gives -60. Less than
  // a whole second left gives 0, which counts as over.
  return Saturated((end - _timeService->UtcNow()).Ticks() / TimeSpan::TicksPerSecond);
}

std::vector<Shared<BoostConfig>> BoostManager::AllConfigs() const {
  std::vector<Shared<BoostConfig>> configs;
  for (const auto& list : {preLevelBoostConfigList, inLevelBoostConfigList}) {
    if (list) configs.insert(configs.end(), list->boostConfigs.begin(), list->boostConfigs.end());
  }
  return configs;
}

std::string BoostManager::GetZuraResourceIdFromBoostType(const std::string& boostType) const {
  for (const auto& config : AllConfigs()) {
    if (config->boostType == boostType && !config->zuraResourceId.empty())
      return config->zuraResourceId;
  }
  return {};
}

std::string BoostManager::GetBoostTypeFromZuraResourceId(const std::string& zuraResourceId) const {
  for (const auto& config : AllConfigs()) {
    if (config->zuraResourceId == zuraResourceId && !config->boostType.empty())
      return config->boostType;
  }
  return {};
}

void BoostManager::Save(bool saveToCloud) { _strategy->Save(_boosts, saveToCloud); }

void BoostManager::SaveLastUpdateTime(bool saveToCloud) {
  // Without the list every kind seems locked, and a period that is over would start again.
  if (preLevelBoostConfigList) {
    for (const auto& [id, record] : *_boosts) {
      const int secondsLeft = GetUnlimitedBoostTime(id);
      // A period that is over keeps its old start and seconds, so it stays over.
      if (secondsLeft < 1) continue;
      // Seconds and start must change together: 600 from 12:00 become 360 from 12:04, with the
      // same end. Changing one alone would move the end.
      record->unlimitedBoostRemainingTimer = secondsLeft;
      record->unlimitedBoostStartTime = _timeService->UtcNow();
    }
  }
  Save(saveToCloud);
}

void BoostManager::OnApplicationPause(bool paused) {
  if (paused) return SaveLastUpdateTime(false);
  // Setting the clock back must not lengthen a period.
  for (const auto& record : _boosts->Values()) {
    // If the start is 12:00 and the clock now says 11:00, the start becomes 11:00. A period of 600
    // seconds then has 600 left, not 4200.
    record->unlimitedBoostStartTime =
        std::min(record->unlimitedBoostStartTime, _timeService->UtcNow());
  }
}

}  // namespace quillmoor
