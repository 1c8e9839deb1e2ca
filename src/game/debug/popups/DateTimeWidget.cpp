/*
 * Lets a date, and optionally a time, be chosen from linked dropdowns. Each field records its
 * dropdown's index and converts it to a number through a mapping given in Init. A change of year
 * or month refills the days, so those two must be set before the day. Option lists begin with a
 * blank entry, which the index mappings take into account. Callers check IsValidDateTime before
 * reading the date.
 */
#include "game/debug/popups/DateTimeWidget.h"

#include <charconv>

#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"
#include "engine/ui/controls/Dropdown.h"

namespace quillmoor {

ENGINE_DESCRIBE(TimeField) { ENGINE_FIELDS(_dropdown); }
ENGINE_DESCRIBE(DateTimeWidget) { ENGINE_FIELDS(_year, _month, _day, _hour, _minute, _timeSpacer); }

namespace {

/// "D2" and "D4": zero-padded to that many digits.
std::string Formatted(int value, std::string_view format) {
  // The digit after the letter is the width: 7 with "D2" gives "07". A format of one character
  // means no padding.
  const int digits = format.size() > 1 ? format[1] - '0' : 1;
  return fmt::format("{:0{}}", value, digits);
}

// For hours and minutes: the blank is at index 0, so "00" sits at index 1 and maps to 0.
int IndexMinusOne(const TimeField&, int index) { return index - 1; }
// For months and days, which count from 1: the blank at index 0 makes the index equal the number.
int IndexItself(const TimeField&, int index) { return index; }

// Years start at a variable value, so the number is parsed from the option's text. Blank text,
// text with other characters or an index outside the list gives 0.
int OptionAsNumber(const TimeField& field, int index) {
  if (!field._dropdown || index < 0 || index >= std::ssize(field._dropdown->Options())) return 0;
  const std::string& text = field._dropdown->Options()[index];
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void TimeField::Init(ObjectRef owner, IndexToValue indexToValue) {
  _indexToValue = std::move(indexToValue);
  curSelectionIndex = INVALID_INDEX;
  // The listener captures this field's address, so the field must not move while it is connected.
  if (_dropdown)
    _dropdown->onValueChanged.Add(owner, [this](int index) { OnDropdownChanged(index); });
}

void TimeField::OnDropdownChanged(int index) {
  // The index is stored before the event goes out, because RefillDays reads the fields' current
  // values.
  curSelectionIndex = index;
  onValueChanged(index);
}

void TimeField::SetOptions(std::vector<std::string> newOptions) {
  if (!_dropdown) return;
  const int last = static_cast<int>(newOptions.size()) - 1;
  _dropdown->SetOptions(std::move(newOptions));
  // A selection past the end falls back to the last entry: with day 31 chosen, a 28-day month has
  // 29 entries with the blank, so index 31 becomes 28.
  if (curSelectionIndex > last) curSelectionIndex = std::max(last, 0);
  _dropdown->SetValue(curSelectionIndex);
}

void TimeField::ClearOptions() {
  if (_dropdown) _dropdown->ClearOptions();
  curSelectionIndex = INVALID_INDEX;
}

void TimeField::ClearSelection() {
  curSelectionIndex = INVALID_INDEX;
  if (_dropdown) _dropdown->SetValue(INVALID_INDEX);
}

void TimeField::SetValue(const std::string& stringValue) {
  if (!_dropdown) return;
  const auto& options = _dropdown->Options();
  const auto found = std::ranges::find(options, stringValue);
  // Text that matches no option leaves the selection as it is. The stored index follows through
  // the dropdown's change event.
  if (found != options.end()) _dropdown->SetValue(static_cast<int>(found - options.begin()));
}

void TimeField::SetValue(int intValue, std::string_view format) {
  // The format must be the one the options were built with, as the match is on text: 7 is found
  // only as "07" in a "D2" list.
  SetValue(Formatted(intValue, format));
}

int TimeField::curSelectionValue() const {
  // Reads as 0 until Init has supplied the mapping.
  return _indexToValue ? _indexToValue(*this, curSelectionIndex) : 0;
}

std::string TimeField::curSelectionValueString() const {
  if (!_dropdown || curSelectionIndex >= std::ssize(_dropdown->Options())) return {};
  return _dropdown->Options()[curSelectionIndex];
}

void TimeField::SetActive(bool active) {
  if (_dropdown) _dropdown->sceneObject->SetActive(active);
}

std::vector<std::string> DateTimeWidget::BuildOptionStrings(int baseValue, int count,
                                                            std::string_view format) {
  // For base 1, count 3 and "D2" the list is "", "01", "02", "03".
  std::vector<std::string> options = {""};
  for (int i = 0; i < count; ++i) options.push_back(Formatted(baseValue + i, format));
  return options;
}

std::string DateTimeWidget::IntToMonthName(int monthNum) {
  // Months count from 1 and the name table from 0, so 1 reads entry 0.
  return Culture::Current().shortMonthNames.at(monthNum - 1);
}

void DateTimeWidget::Init(DateTime startTime, DateTime endTime, bool showTime, DateTimeKind kind) {
  _startTime = startTime;
  _endTime = endTime;
  _showTime = showTime;
  _kind = kind;
  _year.SetOptions(
      BuildOptionStrings(startTime.Year(), endTime.Year() - startTime.Year(), FOUR_DIGIT_FORMAT));
  std::vector<std::string> months = {""};
  for (int month = 1; month <= 12; ++month) months.push_back(IntToMonthName(month));
  _month.SetOptions(std::move(months));
  // The days stay empty until both a year and a month are chosen.
  _day.ClearOptions();
  // A new year refills the days as a new month does, so that 29 February follows the year.
  _month.onValueChanged.Add(this, [this](int) { RefillDays(); });
  _year.onValueChanged.Add(this, [this](int) { RefillDays(); });
  _year.Init(this, OptionAsNumber);
  _month.Init(this, IndexItself);
  _day.Init(this, IndexItself);
  // Done after the field set-up, so the listeners are already connected when the selections are
  // cleared.
  for (TimeField* field : {&_year, &_month, &_day}) field->ClearSelection();
  if (_timeSpacer) _timeSpacer->SetActive(showTime);
  _hour.SetActive(showTime);
  _minute.SetActive(showTime);
  // Without time, the hour and minute fields are hidden and get no options, which is why later
  // methods test `_showTime` before using them.
  if (!showTime) return;
  _hour.SetOptions(BuildOptionStrings(0, 24, TWO_DIGIT_FORMAT));
  _minute.SetOptions(BuildOptionStrings(0, 60, TWO_DIGIT_FORMAT));
  _hour.Init(this, IndexMinusOne);
  _minute.Init(this, IndexMinusOne);
  _hour.ClearSelection();
  _minute.ClearSelection();
}

void DateTimeWidget::RefillDays() {
  if (!_year.isValid() || !_month.isValid()) {
    _day.ClearOptions();
    return;
  }
  const int year = _year.curSelectionValue();
  const int month = _month.curSelectionValue();
  // February 2024 gives 29 days plus the blank. Switching to 2023 gives 28, and SetOptions moves a
  // chosen 29 to 28.
  _day.SetOptions(BuildOptionStrings(1, DateTime::DaysInMonth(year, month), TWO_DIGIT_FORMAT));
}

void DateTimeWidget::SetDate(DateTime newDate) {
  // A UTC date is converted to local time and a local one to UTC when the widget's kind differs; a
  // date of unspecified kind is taken as it stands.
  if (newDate.Kind() != _kind) {
    if (newDate.Kind() == DateTimeKind::Utc)
      newDate = newDate.ToLocalTime();
    else if (newDate.Kind() == DateTimeKind::Local)
      newDate = newDate.ToUniversalTime();
  }
  // Year and month come first, since their change events fill the day list that the day is then
  // looked up in.
  _year.SetValue(newDate.Year(), FOUR_DIGIT_FORMAT);
  _month.SetValue(IntToMonthName(newDate.Month()));
  _day.SetValue(newDate.Day(), TWO_DIGIT_FORMAT);
  if (!_showTime) return;
  _hour.SetValue(newDate.Hour(), TWO_DIGIT_FORMAT);
  _minute.SetValue(newDate.Minute(), TWO_DIGIT_FORMAT);
}

void DateTimeWidget::UnsetDate() {
  for (TimeField* field : {&_year, &_month, &_day}) field->ClearSelection();
  if (!_showTime) return;
  _hour.ClearSelection();
  _minute.ClearSelection();
}

DateTime DateTimeWidget::GetDate() const {
  // Midnight of the chosen day. Check IsValidDateTime first, as a blank year reads as 0.
  return DateTime(_year.curSelectionValue(), _month.curSelectionValue(), _day.curSelectionValue(),
                  0, 0, 0, _kind);
}

DateTime DateTimeWidget::GetDateAndTime() const {
  // Seconds are fixed at 0, as the widget offers no field for them.
  return DateTime(_year.curSelectionValue(), _month.curSelectionValue(), _day.curSelectionValue(),
                  _hour.curSelectionValue(), _minute.curSelectionValue(), 0, _kind);
}

bool DateTimeWidget::IsValidDateTime() const {
  const bool date = _year.isValid() && _month.isValid() && _day.isValid();
  // Hour and minute count only when they are shown; otherwise the date alone decides.
  return _showTime ? date && _hour.isValid() && _minute.isValid() : date;
}

}  // namespace quillmoor
