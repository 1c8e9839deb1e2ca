// The testers' page of a running journey: its map reloaded, its walk and its hearts set by hand.
#include <fmt/format.h>

#include "game/debug/panel/Match3SystemInformation.h"
#include "game/debug/panel/Match3SystemInformationPage.h"
#include "game/events/EventService.h"
#include "game/events/offmap/EventInstanceMatch3OffMap.h"
#include "game/events/offmap/OffMapController.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

// Adds a button to the panel's home page that opens the journey's own page. Nothing is added when
// the panel, its home page, the journey instance or the event service is missing.
void EventDataMatch3OffMap::OnMatch3SystemInformationPressedOpen(
    Ref<Match3SystemInformation> panel) {
  const auto home = panel ? panel->GetHomePage() : nullptr;
  const auto journey = _offMapEvent.Lock().As<EventInstanceMatch3OffMap>();
  const auto events = Service::Get<EventService>();
  if (!home || !journey || !events) return;
  const auto active = events->GetActiveMatch3Events();
  // A live instance is not enough: it must also be among the active match-3 events.
  if (std::ranges::find(active, journey) == active.end()) return;

  // The page holds the journey and its configuration weakly: either may end while it is open.
  const Ref<EventInstanceMatch3OffMap> event = journey;
  const Ref<EventDataMatch3OffMap> data(this);
  // Wraps an action into a button handler that locks the journey at each press, so a press after
  // the journey has ended does nothing.
  const auto with = [event](auto action) {
    return [event, action](Ref<Match3SystemInformationButton>) {
      if (const auto self = event.Lock().As<EventInstanceMatch3OffMap>()) action(*self);
    };
  };
  home->CreateInformationButtonForNewPage(
      "Off Map",
      [panel, event, data, with](Ref<Match3SystemInformationButton> button) {
        const auto page = panel->CreatePage(button, true);
        page->AddInformationButton("\t Reload scene", with([](EventInstanceMatch3OffMap& self) {
                                     self.SetIsOnEventLevel(false);
                                     self.PlayMatch3();
                                   }),
                                   false);
        page->AddInformationButton("\t Add 1 progress", with([](EventInstanceMatch3OffMap& self) {
                                     // Stops progress past the last level: with 10 levels, a next
                                     // level number of 10 still adds one, while 11 makes the press
                                     // do nothing.
                                     if (self.numLevels() >= self.nextLevelNumber())
                                       self.AddProgressCurrency(1);
                                   }),
                                   false);
        page->AddInformationButton(
            "\t Reset progress",
            with([](EventInstanceMatch3OffMap& self) { self.ResetProgress(); }), false);
        page->AddInformationButton(
            "\t Trigger FTUE Tutorial",
            [](Ref<Match3SystemInformationButton>) {
              // The tutorial runs on the map's controller, so without a live one the press does
              // nothing. The handler does not wait for the tutorial's end.
              if (OffMapController::isInstanceValid())
                OffMapController::Instance()->TriggerTutorial();
            },
            true);
        page->AddInformationButton(
            "\t Toggle short lives timer",
            [data](Ref<Match3SystemInformationButton>) {
              const auto config = data.Lock().As<EventDataMatch3OffMap>();
              if (!config) return;
              // A duration of 30 minutes is over ten seconds, so its text is stored and replaced.
              // On the next press ten seconds is not over ten, so the stored text goes back. A
              // short duration with nothing stored is left alone.
              if (config->LivesTimerDuration() > TimeSpan::FromSeconds(10)) {
                config->_startingLivesTimerDuration = config->livesTimerDuration;
                config->livesTimerDuration = "00:00:10";
              } else if (!config->_startingLivesTimerDuration.empty()) {
                config->livesTimerDuration = config->_startingLivesTimerDuration;
              }
            },
            false);
        page->AddInformationButton(
            [event] {
              // The label is a function, so the number comes from the journey when the label is
              // built; it is 0 once the journey has ended.
              const auto self = event.Lock().As<EventInstanceMatch3OffMap>();
              return fmt::format("\t Refill {0} Lives", self ? self->maxLives() : 0);
            },
            with([](EventInstanceMatch3OffMap& self) { self.RefillLives(); }), false);
        page->AddInformationButton("\t Remove 1 life", with([](EventInstanceMatch3OffMap& self) {
                                     // Read before the change so that only the step from one life
                                     // to none resets the progress: 3 becomes 2 and keeps it.
                                     const int before = self.currentLives();
                                     self.SetLives(before - 1);
                                     if (before == 1) self.ResetProgress();
                                   }),
                                   false);
        page->AddInformationButton("\t Add 1 life", with([](EventInstanceMatch3OffMap& self) {
                                     self.SetLives(self.currentLives() + 1);
                                   }),
                                   false);
        page->AddInformationButton("\t Clear ∞ Lives", with([](EventInstanceMatch3OffMap& self) {
                                     // Taken before the lives are set to zero, since the count
                                     // could not tell afterwards.
                                     const bool hadLife = self.currentLives() > 0;
                                     self.SetLives(0);
                                     if (hadLife) self.ResetProgress();
                                   }),
                                   false);
        panel->DisplayPage(page);
      },
      false);
}

}  // namespace quillmoor
