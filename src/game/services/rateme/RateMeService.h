#pragma once

#include "game/ui/screens/popups/IPopupProvider.h"

namespace quillmoor {

struct RateMeServiceSaveData;

/// How the prompt that asks for a rating behaves.
class RateMeServiceConfig : public Asset {
  ENGINE_TYPE(RateMeServiceConfig, Asset)

 public:
  int numberOfBootsToDisplay = 10;               ///< Boots to wait after a display.
  int numberOfDaysAppleRequirement = 365;        ///< Whole days from the first store prompt.
  int numberOfTimesCanShowAppleRequirement = 3;  ///< Store prompts in one such period.
  int playerLevelToUnlockFeature = 5;            ///< The prompt unlocks past this level.
  std::string urlForAndroidRateMe;               ///< The game's page in the store; a setting.
  bool rateMeV2Enabled = false;                  ///< Selects the chain with the survey.
  bool state = true;                             ///< The feature's switch.
  int minSurveyChoices = 2;
  int maxSurveyChoices = 3;
  int surveyReward = 500;  ///< The coins that the survey promises.
  Shared<RewardData> surveyRewardData;
  Shared<Sprite> enjoyingNivoraVuzevudizoSprite;
  Shared<Sprite> helpUsImproveSprite;
  Shared<Sprite> wouldYouLikeToRateMe;
  Shared<Sprite> frame;

  /// The store page: the setting "rateMe.storeUrl", else the configured one.
  std::string StoreUrl() const;
};

/// Asks a player who enjoys the game, now and then, to rate it or to answer a short survey.
class RateMeService : public Object, public IPopupProvider {
 public:
  /// The service last built; the windows reach it here even when it is not registered.
  static inline Shared<RateMeService> Instance;

  /// The save area may be none. Starts the period afresh once it is over, else counts a boot.
  RateMeService(Shared<RateMeServiceConfig> config, Shared<RateMeServiceSaveData> saveData);
  ~RateMeService() override;

  bool HasPopupForLocation(PopupLocation popupLocation) override;
  Shared<PopupInfoConfig> GetPopupInfoConfig() override;
  void DisplayPopup(Action<bool> onDisplayCompleted) override;

  /// The player agreed to rate: counts the prompt and opens the store's page.
  void ShowHardPrompt();
  void UserDidRateOrSurvey();
  bool DidPlayerJustUnlockRateMeService() const;
  void OnMatch3PlayerLevelCalculated(int level);
  Shared<RateMeServiceConfig> GetConfig() const { return _serviceConfig; }

  bool HasValidSaveData() const { return _saveData != nullptr; }
  bool IsAllowedToSurfaceHardPrompt() const;
  bool IsRateMeServiceFeatureUnlocked() const;
  bool CanShowRateMeFeatureThisBoot() const;
  bool UserWasRatedOrSurvey() const;
  bool HasSurfacedHardPromptElapsedNumberOfDays() const;
  bool HasSurfacedHardPromptBeenSeenPreviously() const;
  void SetSurfacedHardPromptDateToToday();
  void IncrementSurfacedHardPrompt();
  void ResetBootCount();
  void DecrementBootCount();
  void ResetSaveData();

 private:
  Shared<RateMeServiceSaveData> _saveData;
  Shared<RateMeServiceConfig> _serviceConfig;
  int _currentPlayerLevel = 0;
};

}  // namespace quillmoor
