#include "engine/assets/Assets.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/surveys/SurveyPopupInfoConfig.h"
#include "game/services/surveys/SurveyService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/StartUpStep.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

/// Creates the survey service.
QUILLMOOR_START_UP_STEP_NAMED(InitActionSurveyService,
                              "Pelvar.Quillmoor.Surveys.InitActionSurveyService",
                              "InitActionPopupService", "InitActionMemoryCard",
                              "InitActionLocalization")

Routine InitActionSurveyService::Perform() {
  std::vector<Shared<SurveyPopupInfoConfig>> surveys;
  for (const auto& survey : co_await Assets::LoadLabel<SurveyPopupInfoConfig>("Surveys")) {
    if (survey) surveys.push_back(survey);
  }
  const auto service = MakeShared<SurveyService>();
  service->Init(Service::Get<PopupService>(), Service::Get<MemoryCard>(),
                Service::Get<LanguageService>(), std::move(surveys));
  Service::Set<SurveyService>(service);
  OnComplete();
}

}  // namespace quillmoor
