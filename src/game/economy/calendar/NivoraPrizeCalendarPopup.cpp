/*
 * Runs one visit to the calendar, from reveal to claim to closing. The service passes itself, the
 * table and the day as window parameters; the day containers then do the showing and flying, and
 * answer through events. The button opens after the reveal and closes again at the claim, while
 * the other ways out stay locked until the window is hidden. During the flights the popup borrows
 * the HUD counters and gives them back before it tells the service to finish.
 */
#include "game/economy/calendar/NivoraPrizeCalendarPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/economy/calendar/PrizeCalendarItemContainer.h"
#include "game/economy/calendar/PrizeCalendarService.h"
#include "game/economy/prizes/GrantRewardPopupPrize.h"
#include "game/economy/prizes/Prizes.h"
#include "game/ui/windows/tophud/TopHud.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraPrizeCalendarPopup) {
  ENGINE_FIELDS(_button, _prizePrefab, _prizeContainers, _backgrounds, _prizeRevealDelay,
                _prizeRevealedAudio);
  ENGINE_METHODS(ClaimPrize);
}

void NivoraPrizeCalendarPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  const auto configuration = window->windowViewConfiguration;
  if (configuration && configuration->parameters.size() >= 3) {
    _prizeCalendarService = configuration->At(0).As<Shared<PrizeCalendarService>>();
    _calendar = configuration->At(1).As<Shared<PrizeCalendarTable>>();
    _currentDay = configuration->At(2).As<int>();
  }
  _button->SetInteractable(false);
  if (_calendar) SetUpItems();
  LockWaysOut(true);
}

void NivoraPrizeCalendarPopup::SetUpItems() {
  // A calendar always shows the same order of backgrounds.
  std::vector<Shared<Sprite>> backgrounds = _backgrounds;
  // Seeding with a hash of the calendar's name makes the shuffle repeatable.
  RandomStream(strings::StableHash(_calendar->name)).Shuffle(backgrounds);
  using enum PrizeCalendarItemState;
  // With _currentDay 2, days 0 and 1 are Collected, 2 is Ready and later ones are Hidden. There
  // must be at least as many backgrounds and rewards as containers, or at() throws.
  for (int day = 0; day < std::ssize(_prizeContainers); ++day) {
    const auto state = day == _currentDay ? Ready : day < _currentDay ? Collected : Hidden;
    _prizeContainers[day]->Init(transform, state, backgrounds.at(day), _calendar->_rewards.at(day),
                                _prizePrefab);
  }
}

void NivoraPrizeCalendarPopup::WindowShown(Ref<Window> window) {
  Base::WindowShown(window);
  _button->SetInteractable(false);
  // Subscribed before the reveal starts, and dropped at the first call so that it serves one
  // reveal.
  Today()->OnRevealFinished.Add(this, [this] {
    Today()->OnRevealFinished.RemoveAll(this);
    _button->SetInteractable(true);
  });
  CallAfter(this, RealSeconds(_prizeRevealDelay), [this] {
    Today()->RevealPrize();
    AudioManager::Play(_prizeRevealedAudio);
  });
}

void NivoraPrizeCalendarPopup::WindowHidden(Ref<Window> window) {
  Base::WindowHidden(window);
  LockWaysOut(false);
}

void NivoraPrizeCalendarPopup::ClaimPrize() {
  // A second tap during the claim ends here, so one visit claims once.
  if (!_button->interactable) return;
  _button->SetInteractable(false);
  Collect();
}

Task<> NivoraPrizeCalendarPopup::Collect() {
  BorrowCounters(HudElementsOf(_calendar->_rewards.at(_currentDay)));
  // Granted first: a prize with nowhere to fly lands at once, and must find its counter changed.
  co_await _prizeCalendarService->OnClaimPrize(_calendar, _currentDay);
  // Must come before CollectPrizes, which raises this event at once when the day has no prizes.
  Today()->OnPrizeFinishedCollect.Add(this, [this] {
    Today()->OnPrizeFinishedCollect.RemoveAll(this);
    ReturnCounters();
    _prizeCalendarService->PopupFinished();
  });
  Today()->CollectPrizes();
}

// Whatever the windows below have asked of these counters, they show while the prizes fly.
void NivoraPrizeCalendarPopup::BorrowCounters(HudElement elements) {
  const auto hud = TopHudController::instance();
  // The popup's request is withdrawn while the counts change, then made again with the new ones.
  hud->UnapplyHudElements(this);
  for (const HudElement element : TopHud::Expand(elements)) {
    // Keeps the old count for ReturnCounters. Borrowing again before returning would overwrite it.
    _hudElementToDisplayOptionCount[element] = hud->GetDisplayOptionCount(element);
    hud->SetDisplayOptionCount(element, 0);
  }
  hud->ApplyHudElements(this, elements);
}

void NivoraPrizeCalendarPopup::ReturnCounters() {
  const auto hud = TopHudController::instance();
  hud->UnapplyHudElements(this);
  // The exchange empties the map, so a second call has no counts to restore.
  for (const auto& [element, count] : std::exchange(_hudElementToDisplayOptionCount, {}))
    hud->SetDisplayOptionCount(element, count);
}

}  // namespace quillmoor
