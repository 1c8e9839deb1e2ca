/*
 * Fills each service's data from its own member of the root record, whose name has to match the
 * field in `ZRSlot`. Fields hold their defaults before the read, and one that can't be read keeps
 * its default.
 */
#include "game/save/record/ServiceSaveData.h"

#include "game/save/record/StoredFields.h"

namespace quillmoor {

RateMeServiceSaveData::RateMeServiceSaveData(const Json& jsonDict) {
  QUILLMOOR_READ_STORED(
      StoredFields(jsonDict["rateMeServiceSaveData"]), *this, initialDateTimeOfSurfacedHardPrompt,
      numberOfTimesHardPromptSurfacedSinceInitialDateTime, hasRateMeServiceBeenUnlocked,
      numberOfTimesGameHasBootSinceLastDisplayCountDown, userWasRatedOrSurvey);
}

FacebookServiceSaveData::FacebookServiceSaveData(const Json& jsonDict) {
  QUILLMOOR_READ_STORED(StoredFields(jsonDict["facebookServiceSaveData"]), *this,
                        hasLoggedIntoFacebookPreviously, hasReceivedLoginPrize,
                        shouldAttemptAutoLogIn, logInPromptLastShownDate);
}

SurveyServiceSaveData::SurveyServiceSaveData(const Json& jsonDict) {
  // Takes the key from the constant, where the other two derive it from the field names.
  StoredFields(jsonDict["surveyServiceSaveData"]).Read(COMPLETED_SURVEYS_KEY, completedSurveys);
}

}  // namespace quillmoor
