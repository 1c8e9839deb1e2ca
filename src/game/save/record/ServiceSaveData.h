#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

// Three services own a member of the save outright. Each reads itself from the whole stored record.

/// When and how often the player has been asked to rate the game.
struct RateMeServiceSaveData {
  RateMeServiceSaveData() = default;
  explicit RateMeServiceSaveData(const Json& jsonDict);

  DateTime initialDateTimeOfSurfacedHardPrompt;
  int numberOfTimesHardPromptSurfacedSinceInitialDateTime = 0;
  bool hasRateMeServiceBeenUnlocked = false;
  int numberOfTimesGameHasBootSinceLastDisplayCountDown = 0;
  bool userWasRatedOrSurvey = false;
};

/// The state of the social-network login.
struct FacebookServiceSaveData {
  FacebookServiceSaveData() = default;
  explicit FacebookServiceSaveData(const Json& jsonDict);

  bool hasLoggedIntoFacebookPreviously = false;
  bool hasReceivedLoginPrize = false;
  bool shouldAttemptAutoLogIn = false;
  DateTime logInPromptLastShownDate;
};

/// The surveys that the player has answered.
struct SurveyServiceSaveData {
  static constexpr char COMPLETED_SURVEYS_KEY[] = "completedSurveys";

  SurveyServiceSaveData() = default;
  explicit SurveyServiceSaveData(const Json& jsonDict);

  std::vector<std::string> completedSurveys;
};

}  // namespace quillmoor
