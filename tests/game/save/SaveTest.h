#pragma once

#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "platform/Sandbox.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace quillmoor {

/// A device with an empty save folder and a running clock.
class SaveTest : public EngineTest {
 protected:
  SaveTest() { Service::Set<TimeService>(MakeShared<TimeService>()); }

  /// The save as a new start of the game would find it.
  static Shared<MemoryCard> Load(const std::string& text = {}) {
    const auto card = MakeShared<MemoryCard>(Service::Get<TimeService>());
    card->Initialize(text);
    return card;
  }

  static Shared<MemoryCard> SaveAndReload(const Shared<MemoryCard>& card) {
    card->SaveGame(false);
    return Load();
  }

  static std::string MainFile() {
    return QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGame.json";
  }
  static std::string BackupFile() {
    return QuillmoorConstants::JSON_PERSISTENT_FULL_PATH() + "SaveGameB.json";
  }

 private:
  platform::Sandbox _sandbox;
};

}  // namespace quillmoor
