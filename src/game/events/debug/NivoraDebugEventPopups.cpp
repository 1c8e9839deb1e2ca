/*
 * Two debug windows for live events, plus the value line that the first of them uses. The first
 * window lists the running match-3 event instances, keeps the selected one and changes it through
 * its own methods, then reads the numbers back into its lines. The second offers a dictionary of
 * events and hands dated copies of the picks to the event service as its new list. Both fill their
 * drop-downs when they are about to show, and a selected index is looked up by position, so the
 * options and the container behind them must stay in the same order.
 */
#include "game/events/debug/NivoraDebugEventPopups.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Culture.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/rewards/records/EventRewards.h"
#include "game/events/EventService.h"
#include "game/events/endofcontent/EventInstanceMatch3EndOfContent.h"
#include "game/events/sweepstakes/EventInstanceMatch3Sweepstakes.h"
#include "game/save/areas/live/EventsSaveData.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDebugEventInfoLine) {
  ENGINE_FIELDS(_nameText, _valueText, _addButton, _subtractButton);
}
ENGINE_DESCRIBE(NivoraDebugEventPopup) {
  ENGINE_FIELDS(_dropDown, _countryCodeDropDown, _livesInfo, _levelsInfo, _currencyInfo,
                _widgetAnchor);
  ENGINE_METHODS(AddLives, SubtractLives, AddLevels, SubtractLevels, AddProgress, SubtractProgress,
                 ResetEventProgress, JumpToEventEnd, DebugSweepstakesWinner,
                 OnCountryDropdownChanged, SetMultiplierOne, SetMultiplierTen,
                 SetMultiplierHundred);
}
ENGINE_DESCRIBE(NivoraDebugEventSelectorPopup) {
  ENGINE_FIELDS(_eventDropDowns, _countryCodeDropDown, _eventDataDictionary);
  ENGINE_METHODS(OnCountryDropdownChanged, OnUpdateButtonClicked);
}

namespace {

// Matches the whole text exactly and takes the first hit; with no match, or no options, it falls
// back to option 0. It sets the value through SetValue, not the silent variant, so handlers on the
// drop-down can react.
void SelectText(Dropdown& dropdown, const std::string& text) {
  const auto& options = dropdown.Options();
  const auto found = std::ranges::find(options, text);
  dropdown.SetValue(found == options.end() ? 0 : static_cast<int>(found - options.begin()));
}

// A missing service gives an empty code, so callers need no null check before SelectText.
std::string CountryOf(const Shared<EventService>& events) {
  return events ? events->playerCountryCode() : std::string();
}

}  // namespace

// Enables both buttons again, which undoes an earlier Clear when an event is selected after there
// was none.
void NivoraDebugEventInfoLine::Init(const std::string& name, int current, int maximum) {
  SetName(name);
  _curValue = current;
  _maxValue = maximum;
  Refresh();
  for (const auto& button : {_addButton, _subtractButton}) {
    if (button) button->interactable = true;
  }
}

// The numbers are zeroed without a Refresh, so the value text stays blank instead of turning into
// "0". The buttons stay disabled until the next Init.
void NivoraDebugEventInfoLine::Clear() {
  if (_nameText) _nameText->SetText("");
  if (_valueText) _valueText->SetText("");
  _curValue = _maxValue = 0;
  for (const auto& button : {_addButton, _subtractButton}) {
    if (button) button->interactable = false;
  }
}

void NivoraDebugEventInfoLine::SetName(const std::string& name) {
  if (_nameText) _nameText->SetText(name);
}

void NivoraDebugEventInfoLine::SetCurValue(int value) {
  _curValue = value;
  Refresh();
}

void NivoraDebugEventInfoLine::SetMaxValue(int value) {
  _maxValue = value;
  Refresh();
}

// A maximum below 1 means there is no limit to show: 3 with a maximum of 5 gives "3 / 5", while
// 250 with a maximum of 0 gives "250".
std::string NivoraDebugEventInfoLine::ValueText() const {
  return _maxValue < 1 ? std::to_string(_curValue) : fmt::format("{} / {}", _curValue, _maxValue);
}

void NivoraDebugEventInfoLine::Refresh() {
  if (_valueText) _valueText->SetText(ValueText());
}

void NivoraDebugEventPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  UpdateActiveEvents();
  SetupCountryDropdown();
}

// Rebuilds _activeEvents and _eventNames side by side, one entry in each per event, because
// OnDropdownChanged uses the drop-down's index directly in _activeEvents.
void NivoraDebugEventPopup::UpdateActiveEvents() {
  _activeEvents.clear();
  _eventNames.clear();
  const auto events = Service::Get<EventService>();
  if (events) {
    for (const Shared<EventData>& data : events->eventList()) {
      // The cast also yields null for a null entry, so the Id() call below is not reached with
      // one.
      if (!std::dynamic_pointer_cast<EventDataMatch3>(data)) continue;
      const auto instance = std::dynamic_pointer_cast<EventInstanceMatch3>(
          events->GetActiveEventInstance(data->Id()));
      // A listed event without a match-3 instance is left out of both lists, which keeps their
      // indexes equal.
      if (!instance) continue;
      _activeEvents.push_back(instance);
      // The start date in the short format of the current culture tells apart two runs of an event
      // with the same name.
      _eventNames.push_back(Localized(data->displayName) + " " +
                            data->activeDateTime.startTime.ToString("d", Culture::Current()));
    }
  }
  if (!_dropDown) return;
  _dropDown->SetOptions(_eventNames);
  // The value is set silently because OnDropdownChanged(0) is called by hand at the end. That call
  // is needed even if the drop-down already stood at 0.
  _dropDown->SetValueWithoutNotify(0);
  // Removing before adding keeps one subscription however often the window is shown; otherwise a
  // single choice would rebuild the widget several times.
  _dropDown->onValueChanged.Remove(this, &NivoraDebugEventPopup::OnDropdownChanged);
  _dropDown->onValueChanged.Add(this, &NivoraDebugEventPopup::OnDropdownChanged);
  OnDropdownChanged(0);
}

void NivoraDebugEventPopup::OnDropdownChanged(int index) {
  if (index >= 0 && index < std::ssize(_activeEvents)) _currentEvent = _activeEvents[index];
  // The widget belongs to the previous selection. Its whole scene object goes, so widgets do not
  // pile up under the anchor, and the pointer is cleared because UpdateProgressCounter tests it.
  if (_progressWidget) Destroy(_progressWidget->sceneObject);
  _progressWidget = nullptr;
  if (!_currentEvent) {
    for (const auto& line : {_livesInfo, _levelsInfo, _currencyInfo}) {
      if (line) line->Clear();
    }
    return;
  }
  UpdateInfoFields(*_currentEvent);
  // A widget is made only if the event's data refers to one and the window has a place for it;
  // _progressWidget otherwise stays null.
  const auto data = std::dynamic_pointer_cast<EventDataMatch3>(_currentEvent->config);
  if (data && data->progressWidgetRef && _widgetAnchor) {
    _progressWidget = _currentEvent->InstantiateProgressWidgetForWinPopup(_widgetAnchor, false);
  }
}

// Refills the three lines from the event. The currency line is labelled with the address of its
// reward reference and gets a maximum of 0, so it shows a plain number.
void NivoraDebugEventPopup::UpdateInfoFields(const EventInstanceMatch3& event) {
  if (_livesInfo) _livesInfo->Init("", event.numLives(), event.maxLives());
  if (_levelsInfo) _levelsInfo->Init(event.mapName(), event.nextLevelNumber(), event.numLevels());
  if (_currencyInfo) {
    const auto data = std::dynamic_pointer_cast<EventDataMatch3>(event.config);
    const std::string name = data && data->progressCurrencyRewardRef
                                 ? data->progressCurrencyRewardRef.address
                                 : std::string();
    _currencyInfo->Init(name, event.GetProgressCurrencyQuantity(), 0);
  }
}

void NivoraDebugEventPopup::AddLives() {
  if (!_currentEvent) return;
  _currentEvent->AddLives(1, false);
  // The count is read back from the event instead of being raised by one here, so the line shows
  // what the event really holds.
  if (_livesInfo) _livesInfo->SetCurValue(_currentEvent->numLives());
}

void NivoraDebugEventPopup::SubtractLives() {
  if (!_currentEvent) return;
  _currentEvent->ConsumeLife();
  if (_livesInfo) _livesInfo->SetCurValue(_currentEvent->numLives());
}

// The next level is one above the stored progress. With 10 levels and next at 4, progress becomes
// 4 and the line shows 5; with next at 10 nothing changes.
void NivoraDebugEventPopup::AddLevels() {
  if (!_currentEvent) return;
  const int next = _currentEvent->nextLevelNumber();
  if (next >= _currentEvent->numLevels()) return;
  _currentEvent->SetLevelProgress(next);
  if (_levelsInfo) _levelsInfo->SetCurValue(next + 1);
}

// Moves back one level by storing two below the next number: next at 5 stores 3 and shows 4. The
// lowest progress it stores is 1, so next at 3 still works and next at 2 returns.
void NivoraDebugEventPopup::SubtractLevels() {
  if (!_currentEvent) return;
  const int next = _currentEvent->nextLevelNumber();
  if (next - 2 < 1) return;
  _currentEvent->SetLevelProgress(next - 2);
  if (_levelsInfo) _levelsInfo->SetCurValue(next - 1);
}

// Reads the quantity once and gives it to both the line and the widget, so the two agree.
void NivoraDebugEventPopup::UpdateProgressCounter() {
  if (!_currentEvent) return;
  const int quantity = _currentEvent->GetProgressCurrencyQuantity();
  if (_currencyInfo) _currencyInfo->SetCurValue(quantity);
  if (_progressWidget) _progressWidget->AnimateNextValue(quantity);
}

void NivoraDebugEventPopup::AddProgress() {
  if (!_currentEvent) return;
  _currentEvent->AddProgressCurrency(multiplier);
  UpdateProgressCounter();
  const auto track = _currentEvent->prizeTrackProcessor;
  // The counter has already moved to the amount just added. If that makes a prize due, the award
  // follows at once, and the quantity is read a second time after 0.75 seconds to pick up any
  // change the award made.
  if (track && track->ShouldAwardPrize()) {
    _currentEvent->AwardRewardBackEnd();
    tween::DelayedCall(this, RESET_PROGRESS_METER_DELAY, [this] {
      UpdateProgressCounter();
    }).Unscaled();
  }
}

void NivoraDebugEventPopup::SubtractProgress() {
  if (!_currentEvent) return;
  _currentEvent->PayWithProgressCurrency(multiplier, true);
  UpdateProgressCounter();
}

void NivoraDebugEventPopup::ResetEventProgress() {
  if (!_currentEvent) return;
  // The save is cleared for all events, but the loaded instance and its prize track are still in
  // memory, so the selected event is emptied by hand in the steps that follow.
  if (const auto card = Service::Get<MemoryCard>()) card->eventsSaveData->ResetAllEventProgress();
  // Paying exactly the quantity the event still reports takes all of it, whatever the multiplier
  // is.
  _currentEvent->PayWithProgressCurrency(_currentEvent->GetProgressCurrencyQuantity(), false);
  if (_currentEvent->prizeTrackProcessor)
    _currentEvent->prizeTrackProcessor->ResetProgressInPrizeTrack();
  UpdateInfoFields(*_currentEvent);
}

void NivoraDebugEventPopup::JumpToEventEnd() {
  if (!_currentEvent || !_currentEvent->config) return;
  // The time service keeps its own clock, so this moves nothing: tests move the platform's clock.
  TimeService::SetDebugTime(_currentEvent->config->activeDateTime.endTime.AddSeconds(-2));
}

// Ends the active sweepstakes instances first, then reports a win with blank reward data and a
// time three days ahead, and finally navigates back.
void NivoraDebugEventPopup::DebugSweepstakesWinner() {
  const auto events = Service::Get<EventService>();
  if (!events) return;
  for (const Shared<EventInstanceMatch3>& event : events->GetActiveMatch3Events()) {
    if (event.Is<EventInstanceMatch3Sweepstakes>()) event->EndEvent();
  }
  const auto time = Service::Get<TimeService>();
  const DateTime now = time ? time->UtcNow() : DateTime::UtcNow();
  events->NotifySweepstakesWinner(MakeShared<GrantSweepstakesWinnerRewardData>(), now.AddDays(3),
                                  nullptr);
  WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
}

void NivoraDebugEventPopup::SetupCountryDropdown() {
  if (_countryCodeDropDown) {
    _countryCodeDropDown->SetValueWithoutNotify(0);
    SelectText(*_countryCodeDropDown, CountryOf(Service::Get<EventService>()));
  }
}

// The backend keeps the player's own country: the choice is shown and goes no further.
void NivoraDebugEventPopup::OnCountryDropdownChanged() {}

void NivoraDebugEventSelectorPopup::Awake() {
  Base::Awake();
  // The handler receives only the new value, so each lambda carries its own drop-down. Subscribing
  // here and not in WindowPreShow keeps repeated shows from adding more handlers.
  for (const Ref<Dropdown>& dropdown : _eventDropDowns) {
    if (dropdown)
      dropdown->onValueChanged.Add(this,
                                   [this, dropdown](int) { OnEventDropdownChanged(dropdown); });
  }
}

void NivoraDebugEventSelectorPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _eventService = Service::Get<EventService>();
  // Option 0 is "None" and the dictionary's entries follow in its own order, so entry n sits at
  // option n + 1. ChosenEvent relies on this shift.
  std::vector<std::string> options = {kNone};
  for (const auto& [name, data] : _eventDataDictionary) options.push_back(Localized(name));
  for (const Ref<Dropdown>& dropdown : _eventDropDowns) {
    if (dropdown) dropdown->SetOptions(options);
  }
  // This has to follow SetOptions, because SelectText searches the options already in place.
  FindActiveEventsAndSetupEventDropdowns();
  if (_countryCodeDropDown) SelectText(*_countryCodeDropDown, CountryOf(_eventService));
}

void NivoraDebugEventSelectorPopup::FindActiveEventsAndSetupEventDropdowns() {
  std::vector<Shared<EventData>> running;
  if (_eventService) {
    const auto time = Service::Get<TimeService>();
    const DateTime now = time ? time->UtcNow() : DateTime::UtcNow();
    for (const Shared<EventData>& data : _eventService->eventList()) {
      // End-of-content events are not offered a slot: their CanEventStart looks at finished
      // levels, not at dates.
      if (!data || std::dynamic_pointer_cast<EventDataMatch3EndOfContent>(data)) continue;
      if (data->activeDateTime.IsInRange(now)) running.push_back(data);
    }
  }
  // Without this reset, drop-downs beyond the number of running events would keep the choice from
  // an earlier show.
  for (const Ref<Dropdown>& dropdown : _eventDropDowns) {
    if (dropdown) dropdown->SetValueWithoutNotify(0);
  }
  // Running events fill the slots in list order; with five running and three drop-downs the last
  // two are not shown. An event whose translated name is not among the options leaves its slot on
  // "None".
  for (std::size_t i = 0; i < running.size() && i < _eventDropDowns.size(); ++i) {
    if (_eventDropDowns[i]) SelectText(*_eventDropDowns[i], Localized(running[i]->displayName));
  }
}

void NivoraDebugEventSelectorPopup::OnEventDropdownChanged(Ref<Dropdown> dropdown) {
  const auto found = std::ranges::find(_eventDropDowns, dropdown);
  if (found != _eventDropDowns.end()) {
    VerifyEventDropDownSelections(static_cast<int>(found - _eventDropDowns.begin()));
  }
}

// Two slots may not hold the same event, and the latest choice wins: if slot 0 is on option 2 and
// slot 1 is moved to option 2, slot 0 returns to "None". Clearing is silent, so it does not call
// back into this method.
void NivoraDebugEventSelectorPopup::VerifyEventDropDownSelections(int changed) {
  const int chosen = _eventDropDowns[changed]->GetValue();
  for (int i = 0; i < std::ssize(_eventDropDowns); ++i) {
    if (i != changed && _eventDropDowns[i] && _eventDropDowns[i]->GetValue() == chosen) {
      _eventDropDowns[i]->SetValueWithoutNotify(0);
    }
  }
}

// With four dictionary entries, options 1 to 4 map to entries 0 to 3; 0 and anything above 4 give
// null.
Shared<EventData> NivoraDebugEventSelectorPopup::ChosenEvent(const Dropdown& dropdown) const {
  const int index = dropdown.GetValue();
  if (index < 1 || index > std::ssize(_eventDataDictionary)) return nullptr;
  return std::next(_eventDataDictionary.begin(), index - 1)->second;
}

// The backend keeps the player's own country: the choice is shown and goes no further.
void NivoraDebugEventSelectorPopup::OnCountryDropdownChanged() {}

void NivoraDebugEventSelectorPopup::OnUpdateButtonClicked() {
  const auto time = Service::Get<TimeService>();
  const DateTime start = time ? time->UtcNow() : DateTime::UtcNow();
  std::vector<Shared<EventData>> chosen;
  // The length follows the slot, not the count of picks: with slots 0 and 2 filled, the events run
  // one day and three days from the same start.
  for (std::size_t j = 0; j < _eventDropDowns.size(); ++j) {
    const Shared<EventData> original =
        _eventDropDowns[j] ? ChosenEvent(*_eventDropDowns[j]) : nullptr;
    if (!original) continue;
    // The new dates go onto a clone so that the dictionary's entry keeps its own for the next use.
    const Shared<EventData> copy = Clone(original);
    copy->activeDateTime = TimeConstraint(start, start.AddDays(static_cast<double>(j + 1)));
    chosen.push_back(copy);
  }
  // With no event picked, the service still gets a list, an empty one.
  if (_eventService) _eventService->OverrideEventList(std::move(chosen));
  ExitButton();
}

}  // namespace quillmoor
