#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/popups/PopupService.h"
#include "scenarios/ScenarioTest.h"

namespace quillmoor {
namespace {

/// The popups that wait for the player's first arrival in the village in a run.
class StartPopupsTest : public ScenarioTest {
 protected:
  /// Shows a letter, and is done a second later.
  struct Provider : IPopupProvider {
    bool HasPopupForLocation(PopupLocation location) override {
      return location == PopupLocation::Boot;
    }
    Shared<PopupInfoConfig> GetPopupInfoConfig() override { return config; }
    void DisplayPopup(Action<bool> onDone) override {
      *story += letter;
      // The callback is copied into the delayed call, since the parameter is gone once
      // DisplayPopup returns. Completion comes a second of game time later, so the test has to
      // step on between popups.
      CallAfter(nullptr, Seconds(1), [onDone] { onDone(false); });
    }

    Shared<PopupInfoConfig> config = MakeShared<PopupInfoConfig>();
    char letter = '?';
    Shared<std::string> story;
  };

  void Register(char letter, PopupPriority priority, bool exempt = false) {
    const auto provider = MakeShared<Provider>();
    provider->config->SetPriority(priority);
    provider->config->ignoresPopupQueueCount = exempt;
    provider->letter = letter;
    provider->story = _story;
    Service::Get<PopupService>()->RegisterPopupProvider(provider);
  }

  Shared<std::string> _story = MakeShared<std::string>();
};

TEST_F(StartPopupsTest, TheFirstVisitShowsTheStartPopupsByPriorityWithinTheBudget) {
  Boot();
  for (const char* control : {"Accept", "Key3", "Key7", "Confirm"}) Player().Tap(control);
  Player().WaitFor("HomeMain/Start");
  // A returning player: the story has begun.
  Service::Get<MemoryCard>()->metaGame->SetLastCompletedQuest("VD_OpenTheDoor");
  // Registration runs d, b, c, a, so "abd" can't come from that order. The topmost a leads, b
  // beats c of equal priority, c falls outside the budget, and the exempt d still appears despite
  // its late place.
  Register('d', PopupPriority::RateMe, true);
  Register('b', PopupPriority::DailyPrizeCalendar);
  Register('c', PopupPriority::DailyPrizeCalendar);
  Register('a', PopupPriority::TopmostPriority);
  Player().Tap("HomeMain/Start");
  Player().WaitForScene("2_Metagame");
  Player().WaitUntil("the start popups", [this] { return *_story == "abd"; });
  // The wait above ends as soon as the string reads "abd". These extra seconds give c time to turn
  // up, which would make it longer and fail the check.
  Game().StepSeconds(3);
  EXPECT_EQ(*_story, "abd");
  EXPECT_TRUE(Service::Get<PopupService>()->hasRunThisBoot());
}

}  // namespace
}  // namespace quillmoor
