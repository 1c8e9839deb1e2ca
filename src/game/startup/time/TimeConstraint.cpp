/*
 * Keeps each limit twice, as text and as a parsed time. Only the texts are described as fields, so
 * reading content fills them first and then derives the times. Constructing from times goes the
 * other way and writes the texts. Code that changes a text later must call `OnAfterDeserialize`,
 * or the comparisons go on using the old time.
 */
#include "game/startup/time/TimeConstraint.h"

#include "engine/reflect/Describe.h"
#include "game/startup/time/TimeConstants.h"

namespace quillmoor {

ENGINE_DESCRIBE(DateConstraint) { ENGINE_FIELDS(start); }

DateConstraint::DateConstraint() : DateConstraint(DateTime::Now()) {}

DateConstraint::DateConstraint(std::string startText) : start(std::move(startText)) {
  OnAfterDeserialize();
}

DateConstraint::DateConstraint(DateTime from) : startTime(ConvertUnspecifiedTimeToLocal(from)) {
  // Written in the body because `start` is declared before `startTime` and so is initialised
  // first. The kind is settled by then, so the text carries it.
  start = TimeConstants::ToRoundTripString(startTime);
}

DateTime DateConstraint::ConvertUnspecifiedTimeToLocal(DateTime time) {
  // Noon without a kind becomes noon local time; the clock reading stays the same.
  return time.Kind() == DateTimeKind::Unspecified ? time.WithKind(DateTimeKind::Local) : time;
}

void DateConstraint::OnAfterDeserialize() { startTime = TimeConstants::FromRoundTripString(start); }

void DateConstraint::ReadFrom(const Json& json, ReadContext& context) {
  context.ReadFields(this, StaticType(), json);
  OnAfterDeserialize();
}

ENGINE_DESCRIBE(TimeConstraint) { ENGINE_FIELDS(start, end); }

TimeConstraint::TimeConstraint() : TimeConstraint(DateTime::Now(), DateTime::Now()) {}

TimeConstraint::TimeConstraint(std::string startText, std::string endText)
    : start(std::move(startText)), end(std::move(endText)) {
  OnAfterDeserialize();
}

TimeConstraint::TimeConstraint(DateTime from, DateTime until) : startTime(from), endTime(until) {
  // This has to come before the texts are written, so that they name the local kind.
  ConvertUnspecifiedTimesToLocal();
  start = TimeConstants::ToRoundTripString(startTime);
  end = TimeConstants::ToRoundTripString(endTime);
}

void TimeConstraint::ConvertUnspecifiedTimesToLocal() {
  startTime = DateConstraint::ConvertUnspecifiedTimeToLocal(startTime);
  endTime = DateConstraint::ConvertUnspecifiedTimeToLocal(endTime);
}

void TimeConstraint::OnAfterDeserialize() {
  startTime = TimeConstants::FromRoundTripString(start);
  // An end that cannot be parsed becomes the earliest date, so the period counts as ended at any
  // later time.
  endTime = TimeConstants::FromRoundTripString(end);
}

void TimeConstraint::ReadFrom(const Json& json, ReadContext& context) {
  context.ReadFields(this, StaticType(), json);
  OnAfterDeserialize();
}

}  // namespace quillmoor
