/*
 * Checks which survey the service picks, and when that choice ends. HasPopupForLocation both
 * answers and remembers its choice, GetPopupInfoConfig reads the choice back, and DisplayPopup
 * shows it, so they must be called in that order.
 */
#include "game/save/container/MemoryCard.h"
#include "game/save/record/ServiceSaveData.h"
#include "game/services/surveys/SurveyPopupInfoConfig.h"
#include "game/services/surveys/SurveyService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

using SurveyTest = ScenarioTest;

Shared<SurveyPopupInfoConfig> Survey(std::string uid, int priority, PopupLocation where) {
  const auto survey = MakeShared<SurveyPopupInfoConfig>();
  survey->surveyUID = std::move(uid);
  survey->surveyPriority = priority;
  survey->popupLocation = where;
  // Built from the stored field, because `uid` has been moved from by now.
  survey->surveyURL = "https://survey.quillmoor.test/" + survey->surveyUID;
  return survey;
}

TEST_F(SurveyTest, TheBestSurveyShowsOnceAndAChoiceLapsesWhereItDoesNotBelong) {
  BootIntoTheVillage();
  // A service of the test's own, so that the two surveys below are its whole list; the save and
  // the language are the game's.
  const auto service = MakeShared<SurveyService>();
  // Locations are bit flags, so one survey can belong to two places.
  const auto both =
      static_cast<PopupLocation>(int(PopupLocation::Room) | int(PopupLocation::AfterMatch3Game));
  service->Init(nullptr, Service::Get<MemoryCard>(), Service::Get<LanguageService>(),
                {Survey("later", 5, both), Survey("sooner", 2, both)});

  ASSERT_TRUE(service->HasPopupForLocation(PopupLocation::Room));
  // The lower number wins: 2 goes before 5, although "later" stands first in the list.
  EXPECT_EQ(service->GetPopupInfoConfig().As<SurveyPopupInfoConfig>()->surveyUID, "sooner");
  // A choice made for the village is no choice at the start.
  EXPECT_FALSE(service->HasPopupForLocation(PopupLocation::Boot));
  // The refusal has also cleared the earlier choice, so the next location must be asked before
  // anything can be displayed.
  EXPECT_FALSE(service->GetPopupInfoConfig());

  ASSERT_TRUE(service->HasPopupForLocation(PopupLocation::AfterMatch3Game));
  bool answered = false;
  service->DisplayPopup([&](bool) { answered = true; });
  Player().WaitFor("NivoraSurveyPopup");
  // The survey counts as completed once it is on screen, before the player has closed it. That is
  // why "later" is the one left at the end.
  EXPECT_THAT(Service::Get<MemoryCard>()->surveyServiceSaveData->completedSurveys,
              testing::ElementsAre("sooner"));
  Player().Tap("NivoraSurveyPopup/Panel/Close");
  Player().WaitUntil("the queue to hear back", [&] { return answered; });

  ASSERT_TRUE(service->HasPopupForLocation(PopupLocation::Room));
  EXPECT_EQ(service->GetPopupInfoConfig().As<SurveyPopupInfoConfig>()->surveyUID, "later");
}

}  // namespace
}  // namespace quillmoor
