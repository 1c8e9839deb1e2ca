#include "game/services/rateme/RateMeService.h"

#include "engine/reflect/Describe.h"
#include "game/save/record/ServiceSaveData.h"

namespace quillmoor {

ENGINE_DESCRIBE(RateMeServiceConfig) { ENGINE_FIELDS(state); }

RateMeService::RateMeService(Shared<RateMeServiceConfig> config,
                             Shared<RateMeServiceSaveData> saveData)
    : serviceConfig(std::move(config)), _saveData(std::move(saveData)) {}

bool RateMeService::UserWasRatedOrSurvey() const {
  return _saveData && _saveData->userWasRatedOrSurvey;
}

bool RateMeService::HasPopupForLocation(PopupLocation /*popupLocation*/) {
  NotBuiltYet("services");
  return false;
}

Shared<PopupInfoConfig> RateMeService::GetPopupInfoConfig() {
  NotBuiltYet("services");
  return nullptr;
}

void RateMeService::DisplayPopup(Action<bool> onDisplayCompleted) {
  NotBuiltYet("services");
  if (onDisplayCompleted) onDisplayCompleted(false);
}

}  // namespace quillmoor
