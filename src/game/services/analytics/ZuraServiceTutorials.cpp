/*
 * Reports tutorial steps to analytics and, for steps marked so, to Firebase. The id overload and
 * SendTutorialSteps only select steps from the loaded tutorial data, and both hand them to the
 * step overload. That one numbers the step, checks it against the highest number saved for its
 * tutorial type, sends it and raises the saved number.
 */
#include "game/save/areas/progress/Analytics.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/analytics/ZuraService.h"
#include "game/services/analytics/ZuraTutorialLoggingData.h"
#include "platform/messaging/MessagingSdk.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace quillmoor {

void ZuraService::SendGameTutorialEvent(Shared<ZuraTutorialStepData> stepData) {
  if (!stepData || !_tutorialLoggingData) return;
  // With 3 saved, steps 2 and 3 are dropped and 5 is sent, after which 4 can no longer be.
  const int number = _tutorialLoggingData->GetStepNumberFromData(*stepData);
  const auto saved = _memoryCard ? _memoryCard->analytics : nullptr;
  // A step is told once, and never after a later one of its tutorial.
  if (number < 1 || (saved && saved->GetMaxTutorialStepLogged(stepData->tutorialType) >= number))
    return;
  const std::string type = ZuraTutorialStepData::GetZuraTutorialTypeId(stepData->tutorialType);
  if (_analyticsService) {
    _analyticsService->GameTutorialEventBuilder(stepData->zuraId)
        .StepNum(number)
        .FtueVersion(stepData->ftueVersion.empty() ? std::string(FTUE_VERSION)
                                                   : stepData->ftueVersion)
        .AddCustomData("tutorial_type", type)
        .Send();
  }
  // The number is saved even when there is no analytics service, so the step is not sent later.
  if (saved) saved->SetMaxTutorialStepLogged(stepData->tutorialType, number);
  if (stepData->sendToFirebase)
    platform::MessagingSdk::LogEvent(
        stepData->zuraId, Json::Object({{"tutorial_type", type}, {"tutorial_step", number}}));
}

void ZuraService::SendGameTutorialEvent(const std::string& zuraId) {
  if (!_tutorialLoggingData) return;
  for (const Shared<ZuraTutorialStepData>& step : _tutorialLoggingData->GetStepsFromZuraId(zuraId))
    SendGameTutorialEvent(step);
}

void ZuraService::SendTutorialSteps(
    const std::function<Shared<ZuraTutorialStepData>(const ZuraTutorialOrderData&)>& pick) {
  if (!_tutorialLoggingData) return;
  for (const Shared<ZuraTutorialOrderData>& tutorial : _tutorialLoggingData->tutorials) {
    if (!tutorial) continue;
    // The callback may return null for a tutorial that has no fitting step.
    if (const auto step = pick(*tutorial)) SendGameTutorialEvent(step);
  }
}

}  // namespace quillmoor
