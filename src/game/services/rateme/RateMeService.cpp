/*
 * Decides when a player may be asked for a rating and keeps the count in the save area. Two limits
 * work together: a countdown of boots between displays, and a maximum of store prompts within a
 * period of days. Construction stands for one boot, so it either restarts an ended period or
 * lowers the countdown. HasPopupForLocation then checks the limits, DisplayPopup restarts the
 * countdown and ShowHardPrompt counts the visit to the store. The level event unlocks the feature.
 */
#include "game/services/rateme/RateMeService.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/system/Settings.h"
#include "game/economy/rewards/RewardData.h"
#include "game/meta/world/MetaGameController.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/OpenUrlHandler.h"

namespace quillmoor {

ENGINE_DESCRIBE(RateMeServiceConfig) {
  ENGINE_FIELDS(numberOfBootsToDisplay, numberOfDaysAppleRequirement,
                numberOfTimesCanShowAppleRequirement, playerLevelToUnlockFeature,
                urlForAndroidRateMe, rateMeV2Enabled, state, minSurveyChoices, maxSurveyChoices,
                surveyReward, surveyRewardData, enjoyingNivoraVuzevudizoSprite, helpUsImproveSprite,
                wouldYouLikeToRateMe, frame);
}

std::string RateMeServiceConfig::StoreUrl() const {
  return Settings::GetString("rateMe.storeUrl", urlForAndroidRateMe);
}

RateMeService::RateMeService(Shared<RateMeServiceConfig> config,
                             Shared<RateMeServiceSaveData> saveData)
    : _saveData(std::move(saveData)), _serviceConfig(std::move(config)) {
  if (_saveData) {
    // The first test guards the second: with no prompt yet the date is the minimum one, which
    // would look like a period long over. A reset sets the countdown to 0, so it needs no
    // decrement.
    if (HasSurfacedHardPromptBeenSeenPreviously() && HasSurfacedHardPromptElapsedNumberOfDays())
      ResetSaveData();
    else
      DecrementBootCount();
  }
  MetaGameController::OnMatch3PlayerLevelCalculated.Add(
      this, &RateMeService::OnMatch3PlayerLevelCalculated);
}

RateMeService::~RateMeService() {
  MetaGameController::OnMatch3PlayerLevelCalculated.RemoveAll(this);
}

// The level must be past the limit: with 5, level 6 unlocks. The saved flag stays set afterwards,
// even through ResetSaveData.
void RateMeService::OnMatch3PlayerLevelCalculated(int level) {
  _currentPlayerLevel = level;
  if (_saveData && level > _serviceConfig->playerLevelToUnlockFeature)
    _saveData->hasRateMeServiceBeenUnlocked = true;
}

bool RateMeService::HasPopupForLocation(PopupLocation popupLocation) {
  if (popupLocation == PopupLocation::OffMapBoot || popupLocation == PopupLocation::OffMap)
    return false;
  // Has to come before the checks below, since two of them read the save area without testing it.
  if (!_saveData) return false;
  const auto memoryCard = Service::Get<MemoryCard>();
  const bool oldEnough = !memoryCard || memoryCard->user->IsMinimumCOPPAAge();
  return IsAllowedToSurfaceHardPrompt() && IsRateMeServiceFeatureUnlocked() &&
         CanShowRateMeFeatureThisBoot() && oldEnough && EnvironmentManager::hasInternetConnection();
}

Shared<PopupInfoConfig> RateMeService::GetPopupInfoConfig() {
  const auto info = MakeShared<PopupInfoConfig>();
  info->SetPriority(PopupPriority::RateMe);
  return info;
}

// The countdown restarts on display, whatever the player answers. With 10 boots configured, nine
// more boots stay quiet and the tenth brings the count to 0. The callback runs right after
// navigation and does not wait for the window to close.
void RateMeService::DisplayPopup(Action<bool> onDisplayCompleted) {
  ResetBootCount();
  const auto windows = WindowManager::Instance();
  if (_serviceConfig->rateMeV2Enabled)
    windows->NavigateTo("QuillmoorRateMePopup");
  else
    windows->NavigateTo("NivoraRateMe", WindowViewConfiguration::WithList({}));
  if (onDisplayCompleted) onDisplayCompleted(false);
}

void RateMeService::ShowHardPrompt() {
  if (!_saveData) return;
  // Only the first prompt of a period sets its date; a later one must not move it, or the period
  // would never end.
  if (!HasSurfacedHardPromptBeenSeenPreviously()) SetSurfacedHardPromptDateToToday();
  IncrementSurfacedHardPrompt();
  OpenUrlHandler::Open(_serviceConfig->StoreUrl());
  // Going to the store counts as having rated, so the next startup does not register the service
  // until a reset clears the mark.
  UserDidRateOrSurvey();
}

void RateMeService::UserDidRateOrSurvey() {
  if (_saveData) _saveData->userWasRatedOrSurvey = true;
}

bool RateMeService::DidPlayerJustUnlockRateMeService() const {
  return _currentPlayerLevel == _serviceConfig->playerLevelToUnlockFeature + 1;
}

// With a maximum of 3, the counts 0, 1 and 2 allow a prompt and 3 refuses it until the period is
// reset.
bool RateMeService::IsAllowedToSurfaceHardPrompt() const {
  return _saveData && _saveData->numberOfTimesHardPromptSurfacedSinceInitialDateTime <
                          _serviceConfig->numberOfTimesCanShowAppleRequirement;
}

// Needs a save area, as does CanShowRateMeFeatureThisBoot; callers check HasValidSaveData first.
bool RateMeService::IsRateMeServiceFeatureUnlocked() const {
  return _saveData->hasRateMeServiceBeenUnlocked;
}

bool RateMeService::CanShowRateMeFeatureThisBoot() const {
  return _saveData->numberOfTimesGameHasBootSinceLastDisplayCountDown == 0;
}

bool RateMeService::UserWasRatedOrSurvey() const {
  return _saveData && _saveData->userWasRatedOrSurvey;
}

bool RateMeService::HasSurfacedHardPromptElapsedNumberOfDays() const {
  const TimeSpan since = DateTime::UtcNow() - _saveData->initialDateTimeOfSurfacedHardPrompt;
  // The cast drops the part of a day: 364.9 days count as 364 and do not reach 365.
  return static_cast<int>(since.TotalDays()) >= _serviceConfig->numberOfDaysAppleRequirement;
}

// The minimum date stands for "no prompt yet", the value that ResetSaveData writes back.
bool RateMeService::HasSurfacedHardPromptBeenSeenPreviously() const {
  return _saveData->initialDateTimeOfSurfacedHardPrompt.Date() != DateTime::MinValue().Date();
}

void RateMeService::SetSurfacedHardPromptDateToToday() {
  _saveData->initialDateTimeOfSurfacedHardPrompt = DateTime::UtcNow();
}

void RateMeService::IncrementSurfacedHardPrompt() {
  ++_saveData->numberOfTimesHardPromptSurfacedSinceInitialDateTime;
}

void RateMeService::ResetBootCount() {
  if (_saveData)
    _saveData->numberOfTimesGameHasBootSinceLastDisplayCountDown =
        _serviceConfig->numberOfBootsToDisplay;
}

void RateMeService::DecrementBootCount() {
  int& count = _saveData->numberOfTimesGameHasBootSinceLastDisplayCountDown;
  // Stops at 0, the value that allows a display, so a player who is not asked at one boot stays
  // eligible at the next.
  count = std::max(0, count - 1);
}

void RateMeService::ResetSaveData() {
  _saveData->initialDateTimeOfSurfacedHardPrompt = DateTime::MinValue();
  _saveData->numberOfTimesHardPromptSurfacedSinceInitialDateTime = 0;
  _saveData->numberOfTimesGameHasBootSinceLastDisplayCountDown = 0;
  _saveData->userWasRatedOrSurvey = false;
}

}  // namespace quillmoor
