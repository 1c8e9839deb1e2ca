/*
 * Backs the default strategies with the inventory, the save and the map configuration. The life
 * strategy hands each request to the inventory service. The level strategy takes its level count
 * from the map configuration and goes through MetaMatch3Bridge to read and write progress, using
 * one map name throughout.
 */
#include "game/meta/world/launch/Match3Strategies.h"

#include "game/economy/inventory/InventoryService.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

bool Match3LifeStrategyDefault::HasLife() const { return _inventoryService->HasALife(); }
int Match3LifeStrategyDefault::numLives() const { return _inventoryService->currentLives(); }
int Match3LifeStrategyDefault::maxLives() const { return _inventoryService->maxLives(); }

void Match3LifeStrategyDefault::AddLives(int lives, bool allowOverflow) {
  _inventoryService->GainLives(lives, allowOverflow);
}

void Match3LifeStrategyDefault::ConsumeLife() { _inventoryService->ConsumeLife(); }

void Match3LifeStrategyDefault::ShowOutOfLivesPopup() {
  WindowManager::Instance()->NavigateTo("NivoraOutOfLivesPopup");
}

// The fallback is chosen once here, so the other methods can pass mapName() on without testing for
// an empty name.
Match3LevelStrategyDefault::Match3LevelStrategyDefault(Shared<MemoryCard> memoryCard,
                                                       std::string alternativeMapName)
    : _memoryCard(std::move(memoryCard)),
      _mapName(alternativeMapName.empty() ? QuillmoorConstants::PRIMARY_MAP_NAME
                                          : alternativeMapName) {}

// Worked out from the save on each call, so progress written by SetLevelProgress counts the next
// time.
int Match3LevelStrategyDefault::nextLevelNumber() const {
  return MetaMatch3Bridge::GetNextLevelNumberForMap(_memoryCard, mapName());
}

int Match3LevelStrategyDefault::numLevels() const {
  return LevelDataController::GetCoreLevelsCount(GameManager::Instance()->mapConfig, mapName());
}

// The number is that of the level being recorded, not of the one to play next: 7 is stored at
// index 6.
void Match3LevelStrategyDefault::SetLevelProgress(int newLevel) {
  MetaMatch3Bridge::UpdateLevelProgress(_memoryCard, mapName(), newLevel);
}

void Match3LevelStrategyDefault::ShowEndOfLevelsPopup() {
  WindowManager::Instance()->NavigateTo("NivoraOutOfLevelsPopup");
}

}  // namespace quillmoor
