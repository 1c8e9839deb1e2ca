#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/StartUpStep.h"

namespace quillmoor {

/// Loads the save, counts the boot and writes it back.
QUILLMOOR_START_UP_STEP(InitActionMemoryCard, "InitActionTimeService")

Routine InitActionMemoryCard::Perform() {
  const auto memoryCard = MakeShared<MemoryCard>(Service::Get<TimeService>());
  memoryCard->Initialize();
  memoryCard->LoadInitialData();
  memoryCard->user->AddBoot();
  memoryCard->SaveGame(false);
  Service::Set<MemoryCard>(memoryCard);
  OnComplete();
  co_return;
}

}  // namespace quillmoor
