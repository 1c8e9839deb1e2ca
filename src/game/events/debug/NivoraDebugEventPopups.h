#pragma once

#include "engine/containers/OrderedMap.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class EventData;
class EventInstanceMatch3;
class EventMatch3ProgressWidget;
class EventService;

/// A value of the event debug popup: a name, a value (out of a maximum, when there is one) and
/// buttons to add and subtract.
class NivoraDebugEventInfoLine : public Component {
  ENGINE_TYPE(NivoraDebugEventInfoLine, Component)

 public:
  void Init(const std::string& name, int current, int maximum);
  void Clear();
  void SetName(const std::string& name);
  void SetCurValue(int value);
  void SetMaxValue(int value);
  int curValue() const { return _curValue; }
  std::string ValueText() const;

  Ref<Text> _nameText;
  Ref<Text> _valueText;
  Ref<Button> _addButton;
  Ref<Button> _subtractButton;

 private:
  void Refresh();

  int _curValue = 0;
  int _maxValue = 0;
};

/// Edits a running level event by hand: its lives, its level, its progress currency and prize
/// track; resets every event's progress; ends the sweepstakes with a win.
class NivoraDebugEventPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugEventPopup, NivoraWindowLogic)

 public:
  static constexpr float RESET_PROGRESS_METER_DELAY = 0.75f;

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void SetMultiplier(int value) { multiplier = value; }
  void OnDropdownChanged(int index);
  void AddLives();
  void SubtractLives();
  void AddLevels();
  void SubtractLevels();
  void AddProgress();
  void SubtractProgress();
  void ResetEventProgress();
  void JumpToEventEnd();
  void DebugSweepstakesWinner();
  void SetupCountryDropdown();
  void OnCountryDropdownChanged();
  void SetMultiplierOne() { SetMultiplier(1); }
  void SetMultiplierTen() { SetMultiplier(10); }
  void SetMultiplierHundred() { SetMultiplier(100); }

  const Shared<EventInstanceMatch3>& CurrentEvent() const { return _currentEvent; }
  Ref<EventMatch3ProgressWidget> ProgressWidget() const { return _progressWidget; }

  Ref<Dropdown> _dropDown;
  Ref<Dropdown> _countryCodeDropDown;
  Ref<NivoraDebugEventInfoLine> _livesInfo;
  Ref<NivoraDebugEventInfoLine> _levelsInfo;
  Ref<NivoraDebugEventInfoLine> _currencyInfo;
  Ref<Transform> _widgetAnchor;
  int multiplier = 1;

 private:
  void UpdateActiveEvents();
  void UpdateInfoFields(const EventInstanceMatch3& event);
  void UpdateProgressCounter();

  std::vector<Shared<EventInstanceMatch3>> _activeEvents;
  std::vector<std::string> _eventNames;
  Shared<EventInstanceMatch3> _currentEvent;
  Ref<EventMatch3ProgressWidget> _progressWidget;
};

/// Replaces the downloaded events with events the tester picks: the first drop-down's event runs
/// from now for a day, the second's for two days, and so on.
class NivoraDebugEventSelectorPopup : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugEventSelectorPopup, NivoraWindowLogic)

 public:
  static constexpr char kNone[] = "None";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  /// Clears any other drop-down on the same event.
  void OnEventDropdownChanged(Ref<Dropdown> dropdown);
  void OnCountryDropdownChanged();
  void OnUpdateButtonClicked();

  std::vector<Ref<Dropdown>> _eventDropDowns;
  Ref<Dropdown> _countryCodeDropDown;
  /// By the event's display name, which the options show translated.
  OrderedMap<std::string, Shared<EventData>> _eventDataDictionary;

 protected:
  void Awake() override;

 private:
  void FindActiveEventsAndSetupEventDropdowns();
  void VerifyEventDropDownSelections(int changed);
  Shared<EventData> ChosenEvent(const Dropdown& dropdown) const;

  Shared<EventService> _eventService;
};

}  // namespace quillmoor
