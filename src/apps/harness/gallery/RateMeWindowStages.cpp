// The questions that ask a player to rate the game, each as the flow reaches it.
#include "apps/harness/gallery/WindowStage.h"
#include "apps/shared/Player.h"
#include "engine/render/Sprite.h"
#include "game/services/rateme/RateMeService.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/rateme/NivoraRateMe.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace harness {
namespace {

using namespace quillmoor;

// The host opens the first question itself.
const Registered<WindowStage> kHost({
    .name = "NivoraRateMe",
    .backdrop = Backdrop::village,
    .open = [](apps::HeadlessGame&) { WindowManager::Instance()->NavigateTo("NivoraRateMe"); },
});
// The second question, after a yes to the first.
const Registered<WindowStage> kQuestion({
    .name = "NivoraRateMeGeneric",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame&) {
          const auto service = RateMeService::Instance;
          const auto config = service ? service->GetConfig() : nullptr;
          ValueMap question;
          question[NivoraRateMe::HEADER_TEXT] = Value(Localized("rate_me_rate_question"));
          question[NivoraRateMe::LEFT_BUTTON_TEXT] = Value(Localized("rate_me_later"));
          question[NivoraRateMe::RIGHT_BUTTON_TEXT] = Value(Localized("rate_me_rate_now"));
          if (config) {
            question[NivoraRateMe::SPRITE] = Value(config->wouldYouLikeToRateMe);
            question[NivoraRateMe::FRAME] = Value(config->frame);
          }
          WindowManager::Instance()->NavigateTo(
              "NivoraRateMeGeneric", WindowViewConfiguration::WithList({Value(question)}));
        },
});

}  // namespace
}  // namespace harness
