#include "game/save/record/ServiceSaveData.h"

#include "game/save/record/StoredFields.h"

namespace quillmoor {

RateMeServiceSaveData::RateMeServiceSaveData(const Json& jsonDict) {
  StoredFields(jsonDict["rateMeServiceSaveData"])
      .Read("initialDateTimeOfSurfacedHardPrompt", initialDateTimeOfSurfacedHardPrompt)
      .Read("numberOfTimesHardPromptSurfacedSinceInitialDateTime",
            numberOfTimesHardPromptSurfacedSinceInitialDateTime)
      .Read("hasRateMeServiceBeenUnlocked", hasRateMeServiceBeenUnlocked)
      .Read("numberOfTimesGameHasBootSinceLastDisplayCountDown",
            numberOfTimesGameHasBootSinceLastDisplayCountDown)
      .Read("userWasRatedOrSurvey", userWasRatedOrSurvey);
}

FacebookServiceSaveData::FacebookServiceSaveData(const Json& jsonDict) {
  StoredFields(jsonDict["facebookServiceSaveData"])
      .Read("hasLoggedIntoFacebookPreviously", hasLoggedIntoFacebookPreviously)
      .Read("hasReceivedLoginPrize", hasReceivedLoginPrize)
      .Read("shouldAttemptAutoLogIn", shouldAttemptAutoLogIn)
      .Read("logInPromptLastShownDate", logInPromptLastShownDate);
}

SurveyServiceSaveData::SurveyServiceSaveData(const Json& jsonDict) {
  StoredFields(jsonDict["surveyServiceSaveData"]).Read(COMPLETED_SURVEYS_KEY, completedSurveys);
}

}  // namespace quillmoor
