#pragma once

#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

class LanguageService;
class SurveyPopupInfoConfig;

/// Offers, at places of the popup queue, the best survey that the player has not been shown yet.
class SurveyService : public Object, public IPopupProvider {
 public:
  void Init(Shared<PopupService> popupService, Shared<MemoryCard> memoryCard,
            Shared<LanguageService> languageService,
            std::vector<Shared<SurveyPopupInfoConfig>> surveys);

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  /// Opens the survey's popup, and counts the survey as done at once.
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  std::vector<Shared<SurveyPopupInfoConfig>> GetUncompletedSurveyPopupInfoConfigs() const;
  /// The number of the highest level completed on the main map; 0 before any.
  int GetHighestLevelCompleted() const;

 private:
  Shared<PopupService> _popupService;
  Shared<MemoryCard> _memoryCard;
  Shared<LanguageService> _languageService;
  std::vector<Shared<SurveyPopupInfoConfig>> _surveys;  ///< The enabled ones, in asset order.
  Shared<SurveyPopupInfoConfig> _chosen;
};

}  // namespace quillmoor
