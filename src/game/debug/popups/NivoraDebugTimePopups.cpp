/*
 * Lets a tester pick a moment in a date widget and hands it over on accepting. The time travel
 * popup sets or clears the time service's debug time, while the install popup writes to the user
 * object of the save. Event and gift options are rebuilt at each showing next to lists in the same
 * order, with a blank option first, so option n stands for entry n - 1. Choosing in one dropdown
 * blanks the other, and cancelling goes back without handing anything over.
 */
#include "game/debug/popups/NivoraDebugTimePopups.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Dropdown.h"
#include "game/debug/popups/DateTimeWidget.h"
#include "game/economy/gifts/GiftConfig.h"
#include "game/economy/gifts/GiftService.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraDebugTimeTravelPopup) {
  ENGINE_FIELDS(_dateTimeWidget, _eventDropdown, _giftDropdown);
  ENGINE_METHODS(SetCurrentTime, UnsetCurrentTime, Accept, Cancel);
}
ENGINE_DESCRIBE(NivoraDebugInstallTimePopup) {
  ENGINE_FIELDS(_dateTimeWidget);
  ENGINE_METHODS(Accept, Cancel);
}

namespace {

/// The years a tester may pick: from well before the game to a few years ahead.
void InitPicker(DateTimeWidget& picker, bool showTime, DateTimeKind kind) {
  const int thisYear = DateTime::UtcNow().Year();
  // The upper end moves with the clock: in 2030 the range would end on 1 January 2036.
  picker.Init(DateTime(2015, 1, 1), DateTime(thisYear + 6, 1, 1), showTime, kind);
}

// Begins with a space because it is joined straight onto a name. The kind shown at the end is
// taken from the start time alone.
std::string Span(DateTime start, DateTime end) {
  return fmt::format(" ({} -> {}) {}", TimeConstants::ToUniversalString(start),
                     TimeConstants::ToUniversalString(end), EnumName(start.Kind()));
}

void Remove(std::string& text, std::string_view part) {
  // An empty part would be found at position 0 for ever while erasing nothing, so the loop would
  // not end.
  if (part.empty()) return;
  // Each search begins again at the front, since an erasure can join a new match: taking "ab" out
  // of "aabb" leaves "ab", which then goes too.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) {
    text.erase(at, part.size());
  }
}

void GoBack() {
  WindowManager::Instance()->Back(false, NavigationActionPriority::ExecuteWhenReady);
}

}  // namespace

void NivoraDebugTimeTravelPopup::Awake() {
  Base::Awake();
  // Listeners are added at Awake and not with the options, so showing the window again refills the
  // dropdowns without adding a second listener.
  if (_eventDropdown) {
    _eventDropdown->onValueChanged.Add(this, &NivoraDebugTimeTravelPopup::OnEventSelectionChanged);
  }
  if (_giftDropdown) {
    _giftDropdown->onValueChanged.Add(this, &NivoraDebugTimeTravelPopup::OnGiftSelectionChanged);
  }
}

void NivoraDebugTimeTravelPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  if (_dateTimeWidget) InitPicker(*_dateTimeWidget, true, DateTimeKind::Local);
  InitEventDropdown();
  InitGiftDropdown();
}

void NivoraDebugTimeTravelPopup::InitEventDropdown() {
  const auto events = Service::Get<LiveEvents>();
  // Without the service the list becomes empty, so no entries from an earlier showing remain
  // behind the blank option.
  _eventList = events ? events->ScheduledEvents() : std::vector<LiveEvents::Scheduled>();
  std::vector<std::string> options = {""};
  for (const LiveEvents::Scheduled& event : _eventList)
    options.push_back(event.name + Span(event.start, event.end));
  if (_eventDropdown) _eventDropdown->SetOptions(std::move(options));
}

void NivoraDebugTimeTravelPopup::InitGiftDropdown() {
  const auto gifts = Service::Get<GiftService>();
  _giftList = gifts && gifts->giftConfigList ? gifts->giftConfigList->giftConfigs
                                             : std::vector<Shared<GiftConfig>>();
  std::vector<std::string> options = {""};
  for (const Shared<GiftConfig>& gift : _giftList) {
    const TimeConstraint& time = gift->giftTimeConstraint;
    std::string name = gift->name;
    // Shortens the label. With a start on 7 March 2024, "GiftConfig2024-03-07Spring" loses the
    // date, then the prefix, and becomes "Spring". The padding to two digits is needed to match
    // such names; a date other than the start day stays.
    Remove(name, fmt::format("{}-{:02}-{:02}", time.startTime.Year(), time.startTime.Month(),
                             time.startTime.Day()));
    Remove(name, "GiftConfig");
    options.push_back(name + Span(time.startTime, time.endTime));
  }
  if (_giftDropdown) _giftDropdown->SetOptions(std::move(options));
}

void NivoraDebugTimeTravelPopup::OnEventSelectionChanged(int index) {
  if (!_dateTimeWidget) return;
  // Going back to the blank option clears the date instead of keeping the last event's start.
  if (index < 1) return _dateTimeWidget->UnsetDate();
  if (index - 1 >= std::ssize(_eventList)) return;
  // Reset without notice, because a notification would run the gift handler with index 0, and that
  // unsets the date.
  if (_giftDropdown) _giftDropdown->SetValueWithoutNotify(0);
  _dateTimeWidget->SetDate(_eventList[index - 1].start);
}

void NivoraDebugTimeTravelPopup::OnGiftSelectionChanged(int index) {
  if (!_dateTimeWidget) return;
  if (index < 1) return _dateTimeWidget->UnsetDate();
  if (index - 1 >= std::ssize(_giftList)) return;
  if (_eventDropdown) _eventDropdown->SetValueWithoutNotify(0);
  _dateTimeWidget->SetDate(_giftList[index - 1]->giftTimeConstraint.startTime);
}

void NivoraDebugTimeTravelPopup::SetCurrentTime() {
  // The date no longer comes from an event or a gift, so both selections go blank.
  if (_eventDropdown) _eventDropdown->SetValueWithoutNotify(0);
  if (_giftDropdown) _giftDropdown->SetValueWithoutNotify(0);
  if (_dateTimeWidget) _dateTimeWidget->SetDate(DateTime::Now());
}

void NivoraDebugTimeTravelPopup::UnsetCurrentTime() {
  if (_dateTimeWidget) _dateTimeWidget->UnsetDate();
  if (_eventDropdown) _eventDropdown->SetValueWithoutNotify(0);
  if (_giftDropdown) _giftDropdown->SetValueWithoutNotify(0);
}

void NivoraDebugTimeTravelPopup::Accept() {
  // A widget without a valid date turns the debug time off, so accepting always either sets or
  // clears it.
  if (_dateTimeWidget && _dateTimeWidget->IsValidDateTime()) {
    TimeService::SetDebugTime(_dateTimeWidget->GetDateAndTime());
  } else {
    TimeService::UnsetDebugTime();
  }
  GoBack();
}

void NivoraDebugTimeTravelPopup::Cancel() { GoBack(); }

void NivoraDebugInstallTimePopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto card = Service::Get<MemoryCard>();
  // Fetched anew at each showing; without a save card it is null, and accepting then writes
  // nothing.
  user = card ? card->user : nullptr;
  if (!_dateTimeWidget) return;
  // The install time is edited as UTC, unlike the time travel popup, which works in local time.
  InitPicker(*_dateTimeWidget, true, DateTimeKind::Utc);
  if (user) _dateTimeWidget->SetDate(user->GetTimeOfInitialGameInstall());
}

void NivoraDebugInstallTimePopup::Accept() {
  // An invalid date leaves the stored install time as it was, and the popup still closes.
  if (user && _dateTimeWidget && _dateTimeWidget->IsValidDateTime()) {
    user->SetTimeOfInitialGameInstall(_dateTimeWidget->GetDateAndTime());
  }
  GoBack();
}

void NivoraDebugInstallTimePopup::Cancel() { GoBack(); }

}  // namespace quillmoor
