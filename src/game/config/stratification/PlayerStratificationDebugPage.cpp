// The engagement tier's page of the testers' panel.

#include <fmt/format.h>

#include "game/config/stratification/PlayerStratificationService.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/debug/panel/Match3SystemInformationPage.h"
#include "game/save/areas/live/PlayerEngagementStratificationSaveData.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

namespace {

using Button = Ref<Match3SystemInformationButton>;
using Page = Ref<Match3SystemInformationPage>;

}  // namespace

void PlayerStratificationService::OnMatch3SystemInformationPressedOpen(
    Ref<Match3SystemInformation> panel) {
  const Page home = panel->GetHomePage();
  if (!home) return;
  // The callbacks can run long after this method returns, so they capture this handle and test it
  // before use instead of relying on a bare this.
  const Ref<PlayerStratificationService> self = this;
  home->AddInformationButton(
      "Player Engagement Stratification Service",
      [self, panel](Button button) {
        if (self) self->BuildDebugPage(panel, button);
      },
      false);
}

// Builds the whole page in one pass. The lists of days are read here, so a day added by one of the
// buttons appears only when the page is built again.
void PlayerStratificationService::BuildDebugPage(Ref<Match3SystemInformation> panel,
                                                 Ref<Match3SystemInformationButton> parent) {
  const Ref<PlayerStratificationService> self = this;
  const Page page = panel->CreatePage(parent, true);
  // This text and the next are formatted once, during the build; the label of the tier button
  // below is a callable that reads the tier when it is asked.
  page->AddInformationLine("Engagement Tier: " + GetEngagementTier(TierDefaultValue::FirstTier));
  page->AddInformationLine(fmt::format("Engagement Value: {}", GetCurrentEngagementValue()));
  page->AddInformationButton(
      "Create Engagement Day",
      [self](Button) {
        if (self) self->GetOrCreateToday();
      },
      false);
  page->CreateInformationButtonForNewPage(
      [self] {
        return "Set Engagement Tier: " +
               (self ? self->GetEngagementTier(TierDefaultValue::FirstTier) : std::string());
      },
      [self, panel](Button button) {
        if (!self) return;
        const Page tiers = panel->CreatePage(button, true);
        for (const auto& tier : self->_config->configs) {
          tiers->AddInformationButton(
              tier.name,
              [self, name = tier.name](Button) {
                // The name is captured by value, so the button does not depend on the
                // configuration entry it was made from.
                if (self) self->SetEngagementTier(name);
              },
              true);
        }
        panel->DisplayPage(tiers);
      },
      false);
  page->CreateFloatSlider(
      [](float value) { return fmt::format("Set Engagement Value: {}", value); },
      [self](float value) {
        if (!self) return;
        const auto& tiers = self->_config->configs;
        // Tier bounds are in hundredths. A slider value of 1.5 becomes 150, which fits a tier with
        // bounds 100 and 200; a value of 1 becomes 100 and does not, because the lower bound is
        // excluded. When no tier fits, nothing is stored, whereas TierIndexOf falls back to the
        // first tier.
        const float centismal = value * 100.f;
        for (const auto& tier : tiers) {
          if (static_cast<float>(tier.higherValueCentismal) < centismal &&
              centismal <= static_cast<float>(tier.belowValueCentismal)) {
            self->SetEngagementTier(tier.name);
            return;
          }
        }
      },
      0, 500, "Apply Engagement Value");
  page->AddInformationButton(
      "Reset Engagement Data",
      [self](Button) {
        if (self) self->_saveData->ResetData();
      },
      true);
  page->AddInformationButton(
      "Achieve Min Number of Active Days for Engagement Value",
      [self](Button) {
        if (self) self->FillTheWindowForDebugging();
      },
      true);

  page->AddInformationLine("Active Days");
  for (const ActiveDay& day : GetActiveDays()) {
    page->AddInformationButton(
        day.GetDate(),
        [panel, day](Button button) {
          const Page dayPage = panel->CreatePage(button, true);
          dayPage->AddInformationLine(fmt::format("Level Win:{}", day.GetLevelWins()));
          dayPage->AddInformationLine(fmt::format("Level Starts:{}", day.GetLevelStarts()));
          panel->DisplayPage(dayPage);
        },
        false);
  }
  page->AddInformationLine("Next Set of Active Days");
  for (const ActiveDay& day : GetNextSetOfActiveDays()) {
    page->AddInformationButton(
        day.GetDate(),
        [panel, day](Button button) {
          const Page dayPage = panel->CreatePage(button, true);
          dayPage->AddInformationButton(
              [day] {
                return fmt::format("Add Level Win: {} and Level Start: {}", day.GetLevelWins(),
                                   day.GetLevelStarts());
              },
              [day](Button) {
                // A by-value capture is const inside this lambda, so incrementing needs a local
                // copy. The copy shares its record with the listed day, which is how the new
                // counts reach it.
                ActiveDay shared = day;
                shared.IncrementLevelWins();
                shared.IncrementLevelStarts();
              },
              false);
          dayPage->AddInformationButton(
              [day] { return fmt::format("Add Level Start: {}", day.GetLevelStarts()); },
              [day](Button) {
                ActiveDay shared = day;
                shared.IncrementLevelStarts();
              },
              false);
          panel->DisplayPage(dayPage);
        },
        false);
  }
  panel->DisplayPage(page);
}

void PlayerStratificationService::FillTheWindowForDebugging() {
  // This is a reference to the save data's own list, so the days pushed below land there directly.
  auto& next = _saveData->GetNextSetofActiveDays();
  // With a window of 7 and 3 days collected this is 4. A set that already fills the window gives
  // zero or less, and the loop adds nothing.
  const int missing = _config->trackedActiveDays - static_cast<int>(next.size());
  const auto last =
      next.empty() ? std::nullopt : TimeConstants::TryFromUniversalString(next.back().GetDate());
  // Continues from the day after the last one, so the added days do not repeat it: after 3 March,
  // two missing days become 4 and 5 March. With an empty set or an unreadable last date it starts
  // from today in UTC.
  DateTime day = last ? last->Date().AddDays(1) : _timeService->UtcNow().Date();
  for (int i = 0; i < missing; ++i, day = day.AddDays(1)) {
    ActiveDay added(day, _saveData->InitActiveDayDataStore(day));
    added.IncrementLevelStarts();
    added.IncrementLevelWins();
    next.push_back(added);
  }
  SwapWhenDue();
}

}  // namespace quillmoor
