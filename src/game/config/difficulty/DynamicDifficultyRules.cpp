/*
 * Turns a count or the time of last play into a difficulty severity. CalculateSeverity() asks the
 * rule whether the input lies past its lower threshold, then has it interpolate between the two
 * severities and stores the result for the log. The input is a variant, and a rule given the wrong
 * kind treats it as out of range and reports a mismatch in its log lines. Count rules and time
 * rules follow the same pattern, but time thresholds are texts that are parsed whenever they are
 * needed.
 */
#include "game/config/difficulty/DynamicDifficultyRules.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

namespace quillmoor {
namespace {

constexpr char kTypeMismatch[] = "{0}: Type mistmach";

TimeSpan ParseThreshold(const std::string& text) {
  // Text that cannot be parsed becomes a zero span. As a lower threshold, that lets any positive
  // elapsed time pass.
  const auto span = TimeSpan::TryParse(text);
  if (!span) Log::Info("{0} is not in the correct format.", text);
  return span.value_or(TimeSpan::Zero());
}

/// A rule's line about its threshold: what happened, the value it was given and the threshold.
template <class Actual, class Threshold>
std::string ThresholdLog(const char* rule, std::string_view what, const Actual& actual,
                         const Threshold& threshold) {
  // All arguments must be formattable by fmt, which is why the time rule passes its spans as text.
  return fmt::format("{0}: {1}. Actual value {2}, min threshold {3} ", rule, what, actual,
                     threshold);
}

/// The same for a rule that counts, or the mismatch when the input is no count.
std::string CountLog(const char* rule, std::string_view what, const DifficultyInput& input,
                     int threshold) {
  const int* count = std::get_if<int>(&input);
  return count ? ThresholdLog(rule, what, *count, threshold) : fmt::format(kTypeMismatch, rule);
}

}  // namespace

ENGINE_DESCRIBE(DynamicDifficultyConfiguration) {
  ENGINE_FIELDS(priority, minSeverity, maxSeverity, minRetriesThreshold, maxRetriesThreshold);
}
ENGINE_DESCRIBE(DynamicDifficultyConfigurationByGamesRemaining) {
  ENGINE_FIELDS(priority, minSeverity, maxSeverity, minRetriesThreshold, maxRetriesThreshold);
}
ENGINE_DESCRIBE(DynamicDifficultyConfigurationByTimeSpan) {
  ENGINE_FIELDS(priority, minSeverity, maxSeverity, minTimeSpanThreshold, maxTimeSpanThreshold,
                affectedGames);
}

void DynamicDifficultyConfigurationAbstract::CalculateSeverity(const DifficultyInput& input) {
  if (!IsInRange(input)) {
    // Replaces the result of an earlier call, so a severity from a previous input cannot linger;
    // -1 marks that the rule does not apply.
    _calculatedSeverity = -1.f;
    return;
  }
  // The callback is optional and runs before the new severity is stored, so a handler that reads
  // the severity still sees the previous one.
  if (OnIsInRange) OnIsInRange();
  _calculatedSeverity = GetInterpolatedSeverity(input);
}

std::string DynamicDifficultyConfigurationAbstract::CalculatedSeverityLog() const {
  return fmt::format("{0}: Calculated severity = {1}", RuleName(), _calculatedSeverity);
}

float DynamicDifficultyConfigurationAbstract::Interpolate(float value, float min, float max) const {
  // Equal bounds would divide by zero, so they give the lower severity. With bounds 3 and 7 and
  // severities 0.2 and 0.6, a value of 5 gives t = 0.5 and a severity of 0.4, while 9 is clamped
  // to 0.6.
  const float t = min == max ? 0.f : std::clamp((value - min) / (max - min), 0.f, 1.f);
  return minSeverity + (maxSeverity - minSeverity) * t;
}

DynamicDifficultyConfiguration::DynamicDifficultyConfiguration(int minRetries, float minimum,
                                                               int maxRetries, float maximum)
    : minRetriesThreshold(minRetries), maxRetriesThreshold(maxRetries) {
  minSeverity = minimum;
  maxSeverity = maximum;
}

bool DynamicDifficultyConfiguration::IsInRange(const DifficultyInput& input) const {
  const int* count = std::get_if<int>(&input);
  // The threshold itself is not in range: with a minimum of 3, a count of 3 fails and 4 passes. If
  // the maximum is 7, that first passing count is already a quarter of the way between the
  // severities. The upper threshold plays no part here; it only caps the interpolation.
  return count && *count > minRetriesThreshold;
}

float DynamicDifficultyConfiguration::GetInterpolatedSeverity(const DifficultyInput& input) const {
  const int* count = std::get_if<int>(&input);
  // Matters for direct calls only, since CalculateSeverity() has already turned away an input that
  // is no count.
  if (!count) return 0;
  return Interpolate(static_cast<float>(*count), static_cast<float>(minRetriesThreshold),
                     static_cast<float>(maxRetriesThreshold));
}

std::string DynamicDifficultyConfiguration::InRangeLog(const DifficultyInput& input) const {
  return CountLog(RuleName(), "Reached level retries threshold", input, minRetriesThreshold);
}

std::string DynamicDifficultyConfiguration::NotInRangeLog(const DifficultyInput& input) const {
  return CountLog(RuleName(), "Didn't reached level retries threshold", input, minRetriesThreshold);
}

std::string DynamicDifficultyConfigurationByGamesRemaining::InRangeLog(
    const DifficultyInput& input) const {
  // The limit for remaining games is kept in minRetriesThreshold; only the wording sets this line
  // apart from the one for retries.
  return CountLog(RuleName(), "Reached games remaining by time span threshold", input,
                  minRetriesThreshold);
}

std::string DynamicDifficultyConfigurationByGamesRemaining::NotInRangeLog(
    const DifficultyInput& input) const {
  return CountLog(RuleName(), "Didn't reached games remaining by time span threshold", input,
                  minRetriesThreshold);
}

TimeSpan DynamicDifficultyConfigurationByTimeSpan::MinTimeSpan() const {
  // Parsed at every call and not cached, so a changed text takes effect at once and a malformed
  // one is logged each time.
  return ParseThreshold(minTimeSpanThreshold);
}

TimeSpan DynamicDifficultyConfigurationByTimeSpan::MaxTimeSpan() const {
  return ParseThreshold(maxTimeSpanThreshold);
}

std::optional<TimeSpan> DynamicDifficultyConfigurationByTimeSpan::Elapsed(
    const DifficultyInput& input) const {
  const DateTime* lastPlayed = std::get_if<DateTime>(&input);
  if (!lastPlayed) return std::nullopt;
  // The stored time must be in UTC to match this clock. The clock is read at each call, so the
  // range check, the severity and the log line may see slightly different spans. A last play in
  // the future gives a negative span.
  return TimeSpan(DateTime::UtcNow().Ticks() - lastPlayed->Ticks());
}

bool DynamicDifficultyConfigurationByTimeSpan::IsInRange(const DifficultyInput& input) const {
  const auto elapsed = Elapsed(input);
  // As with the counts, a span equal to the threshold is not yet in range.
  return elapsed && elapsed->Ticks() > MinTimeSpan().Ticks();
}

float DynamicDifficultyConfigurationByTimeSpan::GetInterpolatedSeverity(
    const DifficultyInput& input) const {
  const auto elapsed = Elapsed(input);
  if (!elapsed) return 0;
  // Tick counts easily exceed what a float holds exactly, so the fraction is worked out in double
  // and only the result is narrowed.
  const auto min = static_cast<double>(MinTimeSpan().Ticks());
  const auto max = static_cast<double>(MaxTimeSpan().Ticks());
  // Same formula as Interpolate(): with thresholds of 1 and 5 days, 3 days give t = 0.5, halfway
  // between the severities. If neither threshold can be parsed, both are zero and the lower
  // severity results.
  const double t =
      min == max
          ? 0.0
          : std::clamp((static_cast<double>(elapsed->Ticks()) - min) / (max - min), 0.0, 1.0);
  return static_cast<float>(static_cast<double>(minSeverity) +
                            (static_cast<double>(maxSeverity) - minSeverity) * t);
}

std::string DynamicDifficultyConfigurationByTimeSpan::InRangeLog(
    const DifficultyInput& input) const {
  const auto elapsed = Elapsed(input);
  if (!elapsed) return fmt::format(kTypeMismatch, RuleName());
  return ThresholdLog(RuleName(), "Reached level time span threshold", elapsed->ToString(),
                      MinTimeSpan().ToString());
}

std::string DynamicDifficultyConfigurationByTimeSpan::NotInRangeLog(
    const DifficultyInput& input) const {
  const auto elapsed = Elapsed(input);
  if (!elapsed) return fmt::format(kTypeMismatch, RuleName());
  return ThresholdLog(RuleName(), "Didn't reach level time span threshold", elapsed->ToString(),
                      MinTimeSpan().ToString());
}

}  // namespace quillmoor
