/*
 * Fills a save with its starting content: power-ups from the configuration and an unlocked track
 * for each known map. Either source may be missing, in which case that part is skipped and the
 * rest still runs.
 */
#include "game/save/container/InitialDataLoader.h"

#include "game/economy/items/ItemController.h"
#include "game/match3/config/legacy/LegacyConfiguration.h"
#include "game/save/areas/player/Items.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

void InitialDataLoader::ReadInitialData(MemoryCard& memoryCard) {
  AddInitialPowerUps(memoryCard);
  AddMapProgressions(memoryCard);
  // One local save after both steps; false keeps this starting data from being sent to the cloud.
  memoryCard.SaveGame(false);
}

void InitialDataLoader::AddInitialPowerUps(MemoryCard& memoryCard) {
  const auto configuration = Service::Get<LegacyConfiguration>();
  if (!configuration) return;
  save::PowerUps& powerUps = *memoryCard.items->powerUps;
  for (const InitialPowerUp& initial : configuration->initial.powerUps) {
    const std::string name = ItemController::GetPowerUpSaveGameName(initial.name);
    // The amount is granted only when the power-up was newly added, so running this over a
    // restored record does not top up what the player already holds.
    if (powerUps.AddPowerUp(name)) powerUps.IncrementPowerUp(name, initial.initialAmmount);
  }
}

void InitialDataLoader::AddMapProgressions(MemoryCard& memoryCard) {
  if (!GameManager::IsInstanceValid()) return;
  for (const std::string& map : GameManager::Instance()->GetMaps()) {
    memoryCard.planetProgression->AddProgression(map, QuillmoorConstants::LEVEL_NODES);
    memoryCard.planetProgression->LockProgression(map, QuillmoorConstants::LEVEL_NODES, false);
  }
}

}  // namespace quillmoor
