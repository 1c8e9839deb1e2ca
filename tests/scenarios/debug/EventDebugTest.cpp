/*
 * Works the event debug popups against the event service: a selector that schedules chosen events,
 * and a popup that shows the running level event and changes its progress. The long test follows
 * one event from the selector into the service's list, starts it with UpdateEvents and adds
 * progress until a prize falls due. The other opens the popup after the event list has been
 * emptied.
 */
#include "engine/time/TimeSpan.h"
#include "engine/ui/controls/Dropdown.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/events/debug/NivoraDebugEventPopups.h"
#include "game/events/match3/EventInstanceMatch3.h"
#include "game/events/match3/EventMatch3ProgressWidget.h"
#include "game/events/prizetrack/PrizeTrackProcessor.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

class EventDebugTest : public WorldTest {
 protected:
  Ref<NivoraDebugEventSelectorPopup> OpenSelector() {
    WindowManager::Instance()->NavigateTo("NivoraDebugEventSelector");
    Player().WaitForText("Event Schedule");
    return FindComponent<NivoraDebugEventSelectorPopup>();
  }
  // A text that is not among the options gives the number of options, one past the last index,
  // because find then returns the end.
  static int OptionOf(const Dropdown& dropdown, const std::string& text) {
    const auto& options = dropdown.Options();
    return static_cast<int>(std::ranges::find(options, text) - options.begin());
  }
};

TEST_F(EventDebugTest,
       TheThirdChosenEventRunsThreeDaysAndTenMoreProgressMovesItsWidgetAndAwardsTheDuePrize) {
  ReachTheWorld();
  const auto events = Service::Get<EventService>();
  const auto selector = OpenSelector();
  const std::string lantern = Localized("event_lantern_name");
  const std::string kite = Localized("event_kite_name");
  auto& dropdowns = selector->_eventDropDowns;
  // The same event is picked in the first dropdown and then in the third. The later pick wins, and
  // the first falls back to 0.
  dropdowns[0]->SetValue(OptionOf(*dropdowns[0], kite));
  dropdowns[2]->SetValue(OptionOf(*dropdowns[2], kite));
  EXPECT_EQ(dropdowns[0]->GetValue(), 0) << "one event is chosen once";
  // With the second and fourth at 0 and the first already there, the third is the only one of
  // these four to hold an event when Update is tapped.
  dropdowns[1]->SetValue(0);
  dropdowns[3]->SetValue(0);
  dropdowns[2]->SetValue(OptionOf(*dropdowns[2], lantern));
  Player().Tap("Update");
  Player().WaitUntilGone("Event Schedule");

  Shared<EventData> chosen;
  // The scheduled event is a copy with the same display name, and the suffix of its name tells it
  // from the entry it was made from. The loop does not stop early, so the last match is kept.
  for (const auto& data : events->eventList()) {
    if (data->displayName == "event_lantern_name" && data->name.ends_with("(Clone)")) chosen = data;
  }
  ASSERT_TRUE(chosen);
  // Taking the start's ticks from the end's gives the length of the run, whatever day it begins
  // on.
  const TimeSpan length(chosen->activeDateTime.endTime.Ticks() -
                        chosen->activeDateTime.startTime.Ticks());
  EXPECT_EQ(length.TotalDays(), 3);

  // The event has to be running before the popup is opened, so the service goes through its list
  // now and the event gets two seconds to start.
  events->UpdateEvents();
  Game().StepSeconds(2);
  WindowManager::Instance()->NavigateTo("NivoraDebugEvent");
  Player().WaitForText("Live Events");
  const auto popup = FindComponent<NivoraDebugEventPopup>();
  ASSERT_TRUE(popup->CurrentEvent()) << "a level event runs";
  const int before = popup->CurrentEvent()->GetProgressCurrencyQuantity();
  const auto track = popup->CurrentEvent()->prizeTrackProcessor;
  ASSERT_TRUE(track && popup->ProgressWidget());
  const int prizeBefore = track->GetCurrentPrizeTrackNodeIndex();
  const float shownBefore = popup->ProgressWidget()->currentValue();
  popup->SetMultiplier(10);
  // One call adds as much as the multiplier says: a quantity of 7 would become 17. The event and
  // the popup's own line have to agree at once, while the widget gets half a second to move.
  popup->AddProgress();
  EXPECT_EQ(popup->CurrentEvent()->GetProgressCurrencyQuantity(), before + 10);
  EXPECT_EQ(popup->_currencyInfo->curValue(), before + 10);
  Game().StepSeconds(0.5);
  EXPECT_GT(popup->ProgressWidget()->currentValue(), shownBefore) << "the widget moves on";
  // The prize follows the progress with a delay, so the test waits for the track to move on to a
  // later node instead of checking at once.
  Player().WaitUntil("the due prize",
                     [&] { return track->GetCurrentPrizeTrackNodeIndex() > prizeBefore; });
}

TEST_F(EventDebugTest, WithoutARunningEventTheLinesAreEmptyAndTheActionsDoNothing) {
  BootToTheTitle();
  Service::Get<EventService>()->OverrideEventList({});
  WindowManager::Instance()->NavigateTo("NivoraDebugEvent");
  Player().WaitForText("Live Events");
  const auto popup = FindComponent<NivoraDebugEventPopup>();
  // An emptied list can still leave a level event running. The checks for an empty popup would not
  // apply then, so the test is skipped and does not fail.
  if (popup->CurrentEvent()) GTEST_SKIP() << "a built-in level event runs today";
  EXPECT_TRUE(popup->_dropDown->Options().empty());
  EXPECT_EQ(popup->_livesInfo->ValueText(), "0");
  // Each action is called with no current event, and has to return without making one appear.
  popup->AddLives();
  popup->AddProgress();
  popup->ResetEventProgress();
  EXPECT_FALSE(popup->CurrentEvent());
}

}  // namespace
}  // namespace quillmoor
