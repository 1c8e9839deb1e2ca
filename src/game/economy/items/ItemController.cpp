/*
 * Turns item names into calls on the player's save and into lookups in the legacy configuration.
 * Power-up counts pass through GetPowerUpSaveGameName on their way to the save, so several names
 * can end in one entry, while infinite mode is kept in memory under the name as given.
 * InitComponent has to run before a method touches the save; the static lookups need only the
 * configuration. Methods that report or change uses call RequirePowerUp first and so throw for an
 * unknown name.
 */
#include "game/economy/items/ItemController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/save/areas/player/Items.h"
#include "game/save/areas/player/PowerUps.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

// Without a registered configuration this yields an empty set of items, so lookups find nothing
// instead of failing. The empty set is static because a reference to it is returned.
const legacy::Items& ConfiguredItems() {
  static const legacy::Items none;
  const auto configuration = Service::Get<LegacyConfiguration>();
  return configuration ? configuration->items : none;
}

// The first match wins when a name occurs twice. The pointer goes into the vector itself, so it
// holds only as long as that vector is neither changed nor destroyed.
template <class Item>
const Item* FindNamed(const std::vector<Item>& items, const std::string& name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

ENGINE_DESCRIBE(ItemController) {}

void ItemController::Awake() {
  Scenes::OnLoaded.Add(this, [this] { powerUpKeysInfiniteMode.clear(); });
}

void ItemController::InitComponent() { _memoryCard = Service::Get<MemoryCard>(); }

// An unconfigured name comes back unchanged. Two names of type GIZMETPOWERUP give the same save
// name, so adding 3 to one also shows as 3 more on the other.
std::string ItemController::GetPowerUpSaveGameName(const std::string& name) {
  const BasicItemDataJson* item = FindNamed(ConfiguredItems().powerUps, name);
  const bool isShared = item && item->itemType == BasicItemType::GIZMETPOWERUP;
  return isShared ? ConfiguredItems().gizmetsPowerUpNameForSaveGame : name;
}

bool ItemController::ExistsPowerUp(const std::string& name) const {
  return _memoryCard->items->powerUps->ExistsPowerUp(GetPowerUpSaveGameName(name));
}

bool ItemController::AddPowerUp(const std::string& name) {
  return _memoryCard->items->powerUps->AddPowerUp(GetPowerUpSaveGameName(name));
}

// The quantity counts only for a new entry. On false nothing was added, and a caller that wants to
// top up must call IncrementPowerUp itself.
bool ItemController::NewPowerUp(const std::string& name, int quantity) {
  if (!AddPowerUp(name)) return false;
  IncrementPowerUp(name, quantity);
  return true;
}

// Adding first makes sure there is an entry to set; the result is ignored because an existing one
// is just as good.
void ItemController::SetPowerUp(const std::string& key, int quantity) {
  AddPowerUp(key);
  _memoryCard->items->powerUps->SetPowerUp(GetPowerUpSaveGameName(key), quantity);
}

void ItemController::IncrementPowerUp(const std::string& name, int quantity) {
  _memoryCard->items->powerUps->IncrementPowerUp(GetPowerUpSaveGameName(name), quantity);
}

void ItemController::DecrementPowerUp(const std::string& name, int quantity) {
  _memoryCard->items->powerUps->DecrementPowerUp(GetPowerUpSaveGameName(name), quantity);
}

PowerUp ItemController::GetPowerUp(const std::string& name) const {
  return _memoryCard->items->powerUps->GetPowerUp(GetPowerUpSaveGameName(name));
}

void ItemController::RequirePowerUp(const std::string& key) const {
  if (!ExistsPowerUp(key))
    throw std::invalid_argument("ItemController error: " + key + "doesn't exist");
}

// The count is asked first, so an unknown power-up throws even if its key is in the infinite set.
bool ItemController::CanUsePowerUp(const std::string& key) const {
  return GetPowerUpUsesLeft(key) >= 1 || IsInInfiniteMode(key);
}

int ItemController::GetPowerUpUsesLeft(const std::string& key) const {
  RequirePowerUp(key);
  return GetPowerUp(key).quantity;
}

void ItemController::IncrementUsesOfPowerUp(const std::string& key, int quantity) {
  RequirePowerUp(key);
  IncrementPowerUp(key, quantity);
}

// Takes one use whether or not infinite mode is on; sparing it is up to the caller.
void ItemController::ReduceUsesOfPowerUp(const std::string& key) {
  RequirePowerUp(key);
  DecrementPowerUp(key, 1);
}

void ItemController::ActivatePowerUpInfiniteMode(const std::string& key) {
  // Only a newly created entry calls for a save, since the infinite set itself lives in memory.
  if (AddPowerUp(key)) GameManager::Instance()->SaveGame(false);
  powerUpKeysInfiniteMode.insert(key);
}

void ItemController::AddConsumible(const std::string& key, int value) {
  _memoryCard->items->AddConsumible(key, value);
}
void ItemController::RemoveConsumible(const std::string& key, int value) {
  _memoryCard->items->RemoveConsumible(key, value);
}
int ItemController::GetConsumibleQuantiy(const std::string& key) const {
  return _memoryCard->items->GetConsumibleQuantity(key);
}
int ItemController::GetKeys(const std::string& chapter) const {
  return _memoryCard->items->GetKey(chapter);
}
void ItemController::AddKey(const std::string& chapter) {
  // The save is handed the new total, not an increment: with 2 keys it gets 3. ClearKeys relies on
  // the same by passing 0.
  _memoryCard->items->AddKey(chapter, GetKeys(chapter) + 1);
}
void ItemController::ClearKeys(const std::string& chapter) {
  _memoryCard->items->AddKey(chapter, 0);
}

std::vector<std::string> ItemController::GetAllPowerUpsNames() {
  std::vector<std::string> names;
  for (const BasicItemDataJson& item : ConfiguredItems().powerUps) names.push_back(item.name);
  return names;
}

const BoxesJson* ItemController::GetBox(const std::string& name) {
  return FindNamed(ConfiguredItems().boxes, name);
}

// An item without a reward entry gives 0, the same as one configured to be worth 0.
int ItemController::GetHardCoinsValueForAnItem(const std::string& name) {
  const ItemReward* reward = FindNamed(ConfiguredItems().itemRewards, name);
  return reward ? reward->valueInHardCoins : 0;
}

}  // namespace quillmoor
