#include "engine/reflect/Describe.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/scenes/MainFSM.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

/// Asks for the terms to be accepted, then goes on to the next start window that applies.
class TermsOfServiceWindowLogic : public NivoraWindowLogic {
  ENGINE_TYPE(TermsOfServiceWindowLogic, NivoraWindowLogic)

 public:
  void ConfirmButtonPressed() {
    Service::Get<MemoryCard>()->user->SetUserAcceptedTOS();
    WindowManager::Instance()->NavigateTo(MainFSM::FirstWindow());
  }
};

ENGINE_DESCRIBE(TermsOfServiceWindowLogic) { ENGINE_METHODS(ConfirmButtonPressed); }

}  // namespace quillmoor
