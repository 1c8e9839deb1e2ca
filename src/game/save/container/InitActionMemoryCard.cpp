#include "engine/reflect/Describe.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/init/InitAction.h"

namespace quillmoor {

/// Loads the save, counts the boot and writes it back.
class InitActionMemoryCard : public InitAction {
  ENGINE_TYPE(InitActionMemoryCard, InitAction)

 public:
  InitActionMemoryCard() : InitAction({"InitActionTimeService"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionMemoryCard) {
  type.FullName("Pelvar.Quillmoor.Init.InitActionMemoryCard");
}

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
