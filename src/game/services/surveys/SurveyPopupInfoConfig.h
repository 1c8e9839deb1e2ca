#pragma once

#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

/// One survey that the popup queue offers: its page and the popup's texts.
class SurveyPopupInfoConfig : public PopupInfoConfig {
  ENGINE_TYPE(SurveyPopupInfoConfig, PopupInfoConfig)

 public:
  std::string surveyUID;
  std::string surveyURL;  ///< The player's backend id is added as "?device=".
  std::string headerText;
  std::string bodyText;
  std::string buttonText;
  int levelRequirement = 0;
  int surveyPriority = 0;
  bool isEnabled = true;
  bool isEnglishOnly = false;
};

}  // namespace quillmoor
