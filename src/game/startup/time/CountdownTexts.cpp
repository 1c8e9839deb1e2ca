/*
 * Turns the time left until a moment, or the length of a period, into display text. Deadlines
 * become whole seconds first, which are then split into days and a clock; the day texts come from
 * the localization, so the game manager must exist by then.
 */
#include "game/startup/time/CountdownTexts.h"

#include "engine/text/Strings.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

namespace {

/// Stands in for a wait too long to count.
constexpr int kOverflowSeconds = 1800;

std::string Localized(const std::string& key, const std::string& argument) {
  return GameManager::Instance()->localization->GetFormatted(key, argument);
}

std::string DayText(int days, int digits) {
  // `digits` is the least width, padded with zeros: 3 days give "03" with 2 digits and "3" with 1.
  return Localized(days == 1 ? "remaining_day" : "remaining_days",
                   fmt::format("{:0{}}", days, digits));
}

std::string ClockText(TimeSpan span) {
  // `Hours` is only the part below a day, so callers have to deal with whole days themselves.
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace

int CountdownTexts::GetSeconds(DateTime time) {
  const double seconds = (time - DateTime::UtcNow()).TotalSeconds();
  // Checked before rounding, since a larger value would not fit an `int`.
  if (seconds > std::numeric_limits<int>::max()) return kOverflowSeconds;
  return std::max(RoundToInt(seconds), 0);
}

std::string CountdownTexts::GetStringFromSeconds(int seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0));
  return span.Days() >= 1 ? DayText(span.Days(), 2) : ClockText(span);
}

std::string CountdownTexts::GetPromotionStringFromSeconds(int seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0));
  return span.Days() >= 1 ? DayText(span.Days(), 2) + " " + ClockText(span) : ClockText(span);
}

std::string CountdownTexts::GetPeriodStringFromMinutes(int minutes) {
  const TimeSpan span = TimeSpan::FromMinutes(minutes);
  std::vector<std::string> parts;
  if (span.Days() >= 1) parts.push_back(DayText(span.Days(), 1));
  // The hours are written even when they are 0 if minutes follow: 45 minutes give the hour text
  // with 0, then "45".
  if (span.Hours() != 0 || span.Minutes() != 0)
    parts.push_back(Localized("unlimited_lives_period", std::to_string(span.Hours())));
  if (span.Minutes() >= 1) parts.push_back(std::to_string(span.Minutes()));
  return strings::Join(parts, " ");
}

}  // namespace quillmoor
