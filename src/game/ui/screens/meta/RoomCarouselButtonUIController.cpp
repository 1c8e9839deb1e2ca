/*
 * Shows the gold ribbon on the carousel button when at least one choice in a premium decoration
 * set is in the Unlocked state.
 */
#include "game/ui/screens/meta/RoomCarouselButtonUIController.h"

#include "engine/reflect/Describe.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

ENGINE_DESCRIBE(RoomCarouselButtonUIController) {
  ENGINE_FIELDS(_goldRibbon);
  ENGINE_METHODS(CheckPremiumDecos);
}

Task<> RoomCarouselButtonUIController::CheckPremiumDecos() {
  // Hidden first, so that each early return and a search without a match leave it off.
  if (_goldRibbon) _goldRibbon->SetActive(false);
  const auto service = Service::Get<MetaDecoService>();
  if (!service) co_return;
  for (const Shared<DecoSet>& set : service->GetAllDecoSets()) {
    if (!set || !set->isPremium) continue;
    // The set is loaded before its choices are read, and the search waits for each premium set in
    // turn.
    co_await set->LoadDecoSet(service);
    for (const Shared<DecoChoice>& choice : set->GetDecoChoices()) {
      if (!choice || choice->GetState(*service) != DecoChoiceState::Unlocked) continue;
      if (_goldRibbon) _goldRibbon->SetActive(true);
      // One match is enough; the remaining sets are not loaded.
      co_return;
    }
  }
}

}  // namespace quillmoor
