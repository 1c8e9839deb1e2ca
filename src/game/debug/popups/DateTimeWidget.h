#pragma once

#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// One field of the date picker: a drop-down whose first option, empty, means nothing chosen.
struct TimeField {
  ENGINE_STRUCT(TimeField)

  static constexpr int INVALID_INDEX = 0;
  using IndexToValue = std::function<int(const TimeField&, int)>;

  /// Keeps the value function and listens to the drop-down; each call adds one more listener.
  void Init(ObjectRef owner, IndexToValue indexToValue);
  void OnDropdownChanged(int index);
  /// A choice past the last option moves to the last one.
  void SetOptions(std::vector<std::string> newOptions);
  void ClearOptions();
  void ClearSelection();
  void SetValue(const std::string& stringValue);
  void SetValue(int intValue, std::string_view format);
  int curSelectionValue() const;
  std::string curSelectionValueString() const;
  bool isValid() const { return curSelectionIndex > INVALID_INDEX; }
  void SetActive(bool active);

  Ref<Dropdown> _dropdown;
  IndexToValue _indexToValue;
  int curSelectionIndex = INVALID_INDEX;
  Event<int> onValueChanged;
};

/// Five drop-downs, year, month, day, hour and minute, with which testers pick a moment. It shows
/// a date in its own kind (UTC or local) and builds dates of that kind.
class DateTimeWidget : public Component {
  ENGINE_TYPE(DateTimeWidget, Component)

 public:
  static constexpr char TWO_DIGIT_FORMAT[] = "D2";
  static constexpr char FOUR_DIGIT_FORMAT[] = "D4";

  /// Offers the years from the start's up to the one before the end's.
  void Init(DateTime startTime, DateTime endTime, bool showTime, DateTimeKind kind);
  void SetDate(DateTime newDate);
  void UnsetDate();
  DateTime GetDate() const;
  DateTime GetDateAndTime() const;
  bool IsValidDateTime() const;
  static std::string IntToMonthName(int monthNum);
  static std::vector<std::string> BuildOptionStrings(int baseValue, int count,
                                                     std::string_view format);

  TimeField _year;
  TimeField _month;
  TimeField _day;
  TimeField _hour;
  TimeField _minute;
  Ref<SceneObject> _timeSpacer;

 private:
  void RefillDays();

  DateTime _startTime;
  DateTime _endTime;
  bool _showTime = true;
  DateTimeKind _kind = DateTimeKind::Local;
};

}  // namespace quillmoor
