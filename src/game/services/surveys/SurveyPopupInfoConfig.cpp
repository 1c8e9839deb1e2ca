#include "game/services/surveys/SurveyPopupInfoConfig.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(SurveyPopupInfoConfig) {
  ENGINE_FIELDS(surveyUID, surveyURL, headerText, bodyText, buttonText, levelRequirement,
                surveyPriority, isEnabled, isEnglishOnly);
}

}  // namespace quillmoor
