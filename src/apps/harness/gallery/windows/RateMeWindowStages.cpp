// The questions that ask a player to rate the game, each as the flow reaches it.
#include "apps/harness/gallery/windows/WindowStage.h"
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

// The chain with the survey, which the configuration picks instead.
void OpenInTheChain(const char* windowId) {
  if (const auto service = RateMeService::Instance) service->GetConfig()->rateMeV2Enabled = true;
  WindowManager::Instance()->NavigateTo(windowId);
}
const Registered<WindowStage> kEnjoying({
    .name = "QuillmoorRateMePopup",
    .backdrop = Backdrop::village,
    .open = [](apps::HeadlessGame&) { OpenInTheChain("QuillmoorRateMePopup"); },
});
const Registered<WindowStage> kHelpUs({
    .name = "QuillmoorRateMeHelpUsPopup",
    .backdrop = Backdrop::village,
    .open = [](apps::HeadlessGame&) { OpenInTheChain("QuillmoorRateMeHelpUsPopup"); },
});
// Two reasons ticked, so that the send button is lit.
const Registered<WindowStage> kSurvey({
    .name = "QuillmoorRateMeSurveyElementsPopup",
    .backdrop = Backdrop::village,
    .open =
        [](apps::HeadlessGame& game) {
          OpenInTheChain("QuillmoorRateMeSurveyElementsPopup");
          game.StepSeconds(1);
          apps::Player(game).Tap("QuillmoorRateMeSurveyElementsPopup/Lives");
          apps::Player(game).Tap("QuillmoorRateMeSurveyElementsPopup/Story");
        },
});
const Registered<WindowStage> kThanks({
    .name = "QuillmoorRateMeRewardPopup",
    .backdrop = Backdrop::village,
    .open = [](apps::HeadlessGame&) { OpenInTheChain("QuillmoorRateMeRewardPopup"); },
});

}  // namespace
}  // namespace harness
