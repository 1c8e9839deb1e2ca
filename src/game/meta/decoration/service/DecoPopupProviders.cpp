/*
 * Decides whether a decoration popup is due at a place in the game, and shows it. The base class
 * runs the derived ShowPopup as a coroutine and reports back however it ends. One provider
 * promotes decoration sets, either because the active one is about to end or to keep players
 * levelling towards the estate; the other plays the estate's intro for a new set.
 * HasPopupForLocation has to be asked before the promotion is displayed, because it computes the
 * warning level that is stored after the popup closes.
 */
#include "game/meta/decoration/service/DecoPopupProviders.h"
#include "game/meta/decoration/service/DecoHud.h"

#include <algorithm>

#include "game/meta/decoration/estate/VastmarkEstateIntroMoment.h"
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"
#include "game/meta/decoration/service/DecoSet.h"
#include "game/meta/decoration/service/MetaDecoService.h"
#include "game/meta/decoration/service/MetaDecoServiceConfig.h"
#include "game/meta/decoration/ui/DecoSetPromoPopup.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/windows/tophud/TopHudController.h"

namespace quillmoor {

using Status = MetaDecoService::InitializationStatus;

MetaDecoServicePopupProvider::MetaDecoServicePopupProvider(Shared<MetaDecoService> metaDecoService,
                                                           Shared<PopupInfoConfig> popupInfoConfig)
    : _metaDecoService(std::move(metaDecoService)), _popupInfoConfig(std::move(popupInfoConfig)) {}

// Without a configuration no location is allowed, so the popup stays off.
bool MetaDecoServicePopupProvider::HasPopupForLocation(PopupLocation popupLocation) {
  return _popupInfoConfig && _popupInfoConfig->AllowsLocation(popupLocation);
}

// Returns at the first wait, not when the popup is done; the callback tells the caller about the
// end.
void MetaDecoServicePopupProvider::DisplayPopup(Action<bool> onDisplayCompleted) {
  DisplayPopupAsync(std::move(onDisplayCompleted));
}

Task<> MetaDecoServicePopupProvider::DisplayPopupAsync(Action<bool> onDisplayCompleted) {
  try {
    // An exception is caught here because it would otherwise skip the callback below.
    co_await ShowPopup();
  } catch (const std::exception& error) {
    Log::Warning("[MetaDecoService] {} failed: {}", GetPopupName(0), error.what());
  }
  // However the popup ended, the queue goes on.
  if (onDisplayCompleted) onDisplayCompleted(false);
}

// The promotion.

DecoSetPromoPopupProvider::DecoSetPromoPopupProvider(
    Shared<LocalizationService> localizationService, Shared<MetaDecoService> metaDecoService,
    Shared<PopupInfoConfig> popupInfoConfig, Shared<MemoryCard> memoryCard)
    : MetaDecoServicePopupProvider(std::move(metaDecoService), std::move(popupInfoConfig)),
      _localizationService(std::move(localizationService)),
      _memoryCard(std::move(memoryCard)) {}

// Before the estate is active this offers the keep-going popup, afterwards the warning that the
// active set is ending. Until the service has finished initialising, neither is offered.
bool DecoSetPromoPopupProvider::HasPopupForLocation(PopupLocation popupLocation) {
  if (!_metaDecoService || _metaDecoService->initializationStatus() != Status::Completed)
    return false;
  // The keep-going popup promotes the active set: without one it would open empty.
  if (!_metaDecoService->IsVastmarkEstateActive())
    return _metaDecoService->GetActiveDecoSet(true) && ShowKeepGoingPopup();
  if (!MetaDecoServicePopupProvider::HasPopupForLocation(popupLocation) ||
      _metaDecoService->HasWarnedPlayerOfActiveDecoSetEnding())
    return false;
  const auto config = _metaDecoService->decoServiceConfig();
  const auto window = config ? config->minimumWarningTimeSpan() : std::nullopt;
  const auto remaining = _metaDecoService->GetTimeRemainingInDecoSet(
      _metaDecoService->GetActiveDecoSet(true), false, false);
  // Both values are optional, and a missing one means no warning. The comparison is strict: with a
  // window of 48 hours, a set with 47 hours left warns and one with exactly 48 does not.
  return remaining && window && *remaining < *window;
}

// Finds the configured level after the one last warned about, and keeps it for
// RegisterWarningLevel. With levels 20, 10 and 30, sorted to 10, 20, 30, a last warning of 10
// gives 20, and one of 30 gives -1, meaning none is left. A value not in the list, such as the
// default 0, gives the lowest level; an empty list gives -1.
int DecoSetPromoPopupProvider::GetNextWarningLevel() {
  const auto config = _metaDecoService->decoServiceConfig();
  std::vector<int> levels = config ? config->keepGoingPopupLevels : std::vector<int>{};
  std::ranges::sort(levels);
  const int lastWarned = _metaDecoService->decoChoiceInventoryMemory()
                             ? _metaDecoService->decoChoiceInventoryMemory()->GetLastWarnedLevel()
                             : 0;
  const auto found = std::ranges::find(levels, lastWarned);
  const auto next = found == levels.end() ? levels.begin() : found + 1;
  _nextWarningLevel = next == levels.end() ? -1 : *next;
  return _nextWarningLevel;
}

bool DecoSetPromoPopupProvider::ShowKeepGoingPopup() {
  // Also refreshes _nextWarningLevel, which the return below reads, so this call must stay first.
  if (GetNextWarningLevel() == -1) return false;
  const auto config = _metaDecoService->decoServiceConfig();
  const int level = _metaDecoService->GetPlayerLevel();
  // Stops two levels short of the estate. With a required level of 30 and a next warning at 20,
  // the popup is due from level 20 to 28.
  return config && level < config->vastmarkEstateRequiredLevel - 1 && level >= _nextWarningLevel;
}

void DecoSetPromoPopupProvider::RegisterWarningLevel() {
  const auto inventory = _metaDecoService->decoChoiceInventoryMemory();
  if (!inventory) return;
  // Stores the level that was due, not the player's own, since GetNextWarningLevel looks this
  // value up in the configured list.
  inventory->SetLastWarnedLevel(_nextWarningLevel);
  inventory->SaveGame(true);
}

Task<> DecoSetPromoPopupProvider::ShowPopup() {
  const Shared<DecoSet> active = _metaDecoService->GetActiveDecoSet(true);
  // The set can have ended since the check; the popup is then skipped and the base still calls
  // back.
  if (!active) co_return;
  const auto configuration = MakeShared<DecoSetPromoPopup::DecoSetPromoConfiguration>();
  configuration->decoSet = active;
  configuration->metaDecoService = _metaDecoService;
  configuration->localizationService = _localizationService;
  configuration->metaGameController = MetaGameController::Find();
  const OpenScreenAsyncOperation open(
      "DecoSetPromoPopup", OpenScreenAsyncOperation::AwaitConfiguration::OnShown, configuration);
  const Ref<Window> window = co_await open.AsTask();
  // Recorded as soon as the popup is on screen, so the record does not depend on the player
  // closing it.
  _metaDecoService->UpdateLastWarnedDecoSetToActiveSet();
  co_await CloseScreenAsyncOperation(window, CloseScreenAsyncOperation::AwaitConfiguration::OnHide);
  // The warning level belongs to the keep-going popup alone, so it is left untouched while the
  // estate is active.
  if (!_metaDecoService->IsVastmarkEstateActive()) RegisterWarningLevel();
}

void DecoSetPromoPopupProvider::ResetPopupVisibility(int) {
  _metaDecoService->ClearLastWarnedDecoSet();
}

// The estate's intro.

IntroMomentDecoSetPopupProvider::IntroMomentDecoSetPopupProvider(
    Shared<MetaGameService> metaGameService, Shared<MetaDecoService> metaDecoService,
    Shared<PopupInfoConfig> popupInfoConfig)
    : MetaDecoServicePopupProvider(metaDecoService, std::move(popupInfoConfig)),
      _metaGameService(metaGameService),
      _introMoment(MakeShared<VastmarkEstateIntroMoment>(metaGameService, metaDecoService)) {}

// The intro needs a new set in an active estate, and the player must be in the chapter that set
// belongs to. Without a controller the chapter is unknown and the answer is no.
bool IntroMomentDecoSetPopupProvider::HasPopupForLocation(PopupLocation popupLocation) {
  if (!MetaDecoServicePopupProvider::HasPopupForLocation(popupLocation) || !_metaDecoService ||
      _metaDecoService->initializationStatus() != Status::Completed ||
      !_metaDecoService->IsVastmarkEstateActive() || !_metaDecoService->HasNewDecoSet())
    return false;
  const auto controller =
      _metaGameService ? _metaGameService->GetController<MetaGameController>() : nullptr;
  return controller &&
         controller->lastVisitedChapterId() == _metaDecoService->GetActiveDecoSetChapter();
}

Task<> IntroMomentDecoSetPopupProvider::ShowPopup() {
  const auto hud = DecoTopHud();
  // Registered under this provider, which must be the same key when the elements are released.
  if (hud) hud->NegateHudElements(this, HudElement::All);
  co_await _introMoment->StartIntroMoment();
  co_await _introMoment->OpenTheDecoStoreFront();
  // The HUD returns once the store front has opened, before the wait for its closing, so it is
  // available while the player browses.
  if (hud) hud->UnnegateHudElements(this);
  co_await _introMoment->AwaitOnDecoStoreClosing();
}

void IntroMomentDecoSetPopupProvider::ResetPopupVisibility(int) {
  _metaDecoService->SetLastSeenDecoSet(nullptr);
}

}  // namespace quillmoor
