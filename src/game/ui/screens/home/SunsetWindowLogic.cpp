#include "engine/reflect/Describe.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/scenes/MainFSM.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Tells the player, once, that the game is winding down, then goes on to the next start window
/// that applies.
class SunsetWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(SunsetWindowLogic, NivoraWindowLogic)

 public:
  void ConfirmButtonPressed() {
    Service::Get<MemoryCard>()->user->SetUserViewedSunsetModal(true);
    WindowManager::Instance()->NavigateTo(MainFSM::FirstWindow());
  }
};

ENGINE_DESCRIBE(SunsetWindowLogic) { ENGINE_METHODS(ConfirmButtonPressed); }

}  // namespace quillmoor
