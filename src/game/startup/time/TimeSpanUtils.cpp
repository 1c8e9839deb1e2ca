/*
 * Formats a time span with its largest non-zero unit and, as a rule, the one below it, using
 * abbreviations that all calls share in `units`. Each call first goes through `InitStrings`, which
 * returns early once the texts are loaded and `localizationOptimized` is set. With that setting a
 * language change marks the texts stale and reads them again; without it they are read for every
 * formatted span.
 */
#include "game/startup/time/TimeSpanUtils.h"

#include "game/config/performance/PerformanceController.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LanguageService.h"
#include "game/ui/screens/localization/LocalizationService.h"

namespace quillmoor {

namespace {

struct Abbreviations {
  std::string days, hours, minutes, seconds;
  bool isLoaded = false;
} units;

/// The smaller unit is left out when it is 0.
std::string TwoUnits(int large, const std::string& largeUnit, int small,
                     const std::string& smallUnit) {
  if (small < 1) return fmt::format("{0}{1}", large, largeUnit);
  return fmt::format("{0}{1} {2}{3}", large, largeUnit, small, smallUnit);
}

}  // namespace

std::string TimeSpanUtils::FormatTimeSpanToString(TimeSpan span) {
  InitStrings();
  if (span.Days() >= 1)
    return fmt::format("{0}{1} {2}{3}", span.Days(), units.days, span.Hours(), units.hours);
  if (span.Hours() >= 1) return TwoUnits(span.Hours(), units.hours, span.Minutes(), units.minutes);
  if (span.Minutes() >= 1)
    return TwoUnits(span.Minutes(), units.minutes, span.Seconds(), units.seconds);
  return fmt::format("{0}{1}", span.Seconds(), units.seconds);
}

void TimeSpanUtils::OnLanguageChanged() {
  units.isLoaded = false;
  InitStrings();
}

void TimeSpanUtils::InitStrings() {
  if (units.isLoaded && PerformanceController::localizationOptimized) return;
  const auto localization = Service::Get<LocalizationService>();
  const auto languages = Service::Get<LanguageService>();
  // The old texts stay in place, and a later call tries again.
  if (!localization || !languages) return;
  units = {localization->Localize("days_abbreviation"),
           localization->Localize("hours_abbreviation"),
           localization->Localize("minutes_abbreviation"),
           localization->Localize("seconds_abbreviation"), true};
  if (!PerformanceController::localizationOptimized) return;
  // `OnLanguageChanged` leads back here, so removing the handler first keeps it subscribed just
  // once.
  languages->OnLanguageChanged.Remove(&TimeSpanUtils::OnLanguageChanged);
  languages->OnLanguageChanged.Add(&TimeSpanUtils::OnLanguageChanged);
}

}  // namespace quillmoor
