#include "game/services/surveys/SurveyService.h"

#include "game/match3/levels/LevelDataController.h"
#include "game/save/areas/player/User.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/surveys/SurveyPopupInfoConfig.h"
#include "game/ui/screens/localization/LanguageConfig.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

void SurveyService::Init(Shared<PopupService> popupService, Shared<MemoryCard> memoryCard,
                         Shared<LanguageService> languageService,
                         std::vector<Shared<SurveyPopupInfoConfig>> surveys) {
  _popupService = std::move(popupService);
  _memoryCard = std::move(memoryCard);
  _languageService = std::move(languageService);
  if (_popupService && _memoryCard && _memoryCard->user->IsMinimumCOPPAAge())
    _popupService->RegisterPopupProvider(SharedFrom<SurveyService>(this));
  for (Shared<SurveyPopupInfoConfig>& survey : surveys) {
    if (survey && survey->isEnabled) _surveys.push_back(std::move(survey));
  }
}

std::vector<Shared<SurveyPopupInfoConfig>> SurveyService::GetUncompletedSurveyPopupInfoConfigs()
    const {
  std::vector<Shared<SurveyPopupInfoConfig>> open;
  const auto& done = _memoryCard->surveyServiceSaveData->completedSurveys;
  for (const Shared<SurveyPopupInfoConfig>& survey : _surveys) {
    if (std::ranges::find(done, survey->surveyUID) == done.end()) open.push_back(survey);
  }
  return open;
}

int SurveyService::GetHighestLevelCompleted() const {
  return _memoryCard->planetProgression->FarthestLevelFinished(Match3LevelList::kPrimaryMap,
                                                               "levelNodes") +
         1;
}

bool SurveyService::HasPopupForLocation(PopupLocation popupLocation) {
  const auto language = _languageService ? _languageService->GetCurrentLanguage() : nullptr;
  const bool english = language && language->id == "en";
  const int highest = GetHighestLevelCompleted();
  std::vector<Shared<SurveyPopupInfoConfig>> candidates;
  for (const Shared<SurveyPopupInfoConfig>& survey : GetUncompletedSurveyPopupInfoConfigs()) {
    if (survey->levelRequirement <= highest && survey->AllowsLocation(popupLocation) &&
        (!survey->isEnglishOnly || english))
      candidates.push_back(survey);
  }
  // Ties keep the assets' order. A query that finds nothing forgets an earlier choice, which
  // may not suit this place or language.
  std::ranges::stable_sort(candidates, {}, &SurveyPopupInfoConfig::surveyPriority);
  _chosen = candidates.empty() ? nullptr : candidates.front();
  return _chosen != nullptr;
}

Shared<PopupInfoConfig> SurveyService::GetPopupInfoConfig() { return _chosen; }

void SurveyService::DisplayPopup(Action<bool> onDisplayCompleted) {
  if (!_chosen) {
    if (onDisplayCompleted) onDisplayCompleted(false);
    return;
  }
  WindowManager::Instance()->NavigateTo(
      "NivoraSurveyPopup",
      WindowViewConfiguration::With(
          {{"surveyConfig", Value(_chosen)}, {"callback", Value(std::move(onDisplayCompleted))}}));
  _memoryCard->surveyServiceSaveData->completedSurveys.push_back(_chosen->surveyUID);
  _chosen = nullptr;
}

}  // namespace quillmoor
