/*
 * Wipes the player's data from the device in a fixed order: save files, loaded record, downloads,
 * then preferences. ResetData takes the save from the service registry, while the static methods
 * work without a component.
 */
#include "game/save/container/AccountDeletion.h"

#include "engine/assets/Downloads.h"
#include "engine/reflect/Describe.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

ENGINE_DESCRIBE(AccountDeletion) { ENGINE_METHODS(ResetData); }

void AccountDeletion::ResetData() {
  const auto memoryCard = Service::Get<MemoryCard>();
  // Copied first, because the reset below clears the record that the id is read from.
  _playFabId = memoryCard->user->GetPlayFabId();
  ResetLocalData(*memoryCard);
}

void AccountDeletion::ResetLocalData(MemoryCard& memoryCard) {
  Guarded("AccountDeletion.DeleteJson", &DeleteJson);
  memoryCard.ResetData();
  Downloads::ClearCache();
  platform::Preferences::DeleteAll();
  // Has to come before StopSaving, or the emptied preferences would not be stored.
  platform::Preferences::Save();
  // Services still running may set preferences; the next start must find none.
  platform::Preferences::StopSaving();
}

void AccountDeletion::DeleteJson() {
  const std::string folder = QuillmoorConstants::JSON_PERSISTENT_FULL_PATH();
  platform::files::Delete(folder + MemoryCard::SAVEGAME_KEY + QuillmoorConstants::JSON_EXTENSION);
  platform::files::DeleteFolder(folder);
}

}  // namespace quillmoor
