#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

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
  NotBuiltYet("services");
  OnComplete();
  co_return;
}

}  // namespace quillmoor
