#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/surveys/SurveyPopupInfoConfig.h"
#include "game/services/surveys/SurveyService.h"
#include "game/startup/boot/Service.h"
#include "game/startup/init/InitAction.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/popups/PopupService.h"

namespace quillmoor {

/// Creates the survey service.
class InitActionSurveyService : public InitAction {
  ENGINE_TYPE(InitActionSurveyService, InitAction)

 public:
  InitActionSurveyService()
      : InitAction({"InitActionPopupService", "InitActionMemoryCard", "InitActionLocalization"}) {}

  Routine Perform() override;
};

ENGINE_DESCRIBE(InitActionSurveyService) {
  type.FullName("Pelvar.Quillmoor.Surveys.InitActionSurveyService");
}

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
