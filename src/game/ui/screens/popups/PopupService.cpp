/*
 * Runs popups one at a time for a place of the flow. A request collects the willing providers,
 * sorts them by priority and sets a budget; each popup's completion callback then starts the next
 * one. Every path ends by raising `OnDisplaySequenceFinished`, which the service also listens to
 * in order to reset itself. Holds and the pause flag stop a request before it gathers anything and
 * remember its place for later.
 */
#include "game/ui/screens/popups/PopupService.h"

#include <cxxabi.h>
#include "engine/reflect/Describe.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/startup/boot/Service.h"

namespace quillmoor {

namespace {

/// Providers need not describe themselves, so the compiler is asked.
std::string ClassNameOf(const IPopupProvider& provider) {
  // The demangler allocates with malloc, hence `std::free`; on failure it returns null and the
  // name stays empty.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(provider).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : "";
  // "quillmoor::ConfigurablePopupProvider" becomes "ConfigurablePopupProvider". Without a colon,
  // `npos + 1` wraps to 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

ENGINE_DESCRIBE(PopupServiceConfig) {
  ENGINE_FIELDS(amountOfPopupsBoot, amountOfPopupsMatch3Game, amountOfPopupsRoom,
                amountOfPopupsOffMapBoot);
}

PopupService::PopupService(Shared<PopupServiceConfig> popupServiceConfig)
    : _popupServiceConfig(std::move(popupServiceConfig)),
      _logReporter(Service::Get<ILogReporter>()) {
  OnDisplaySequenceFinished.Add(this, &PopupService::HandleDisplaySequenceFinished);
  // Raised before the start-up step can register the service, so listeners must use the reference
  // they are handed, not `Service::Get`.
  OnPopupServiceInitialized(this);
}

void PopupService::WhenCreated(ObjectRef owner, Action<Ref<PopupService>> then) {
  if (const auto popups = Service::Get<PopupService>()) return then(popups);
  OnPopupServiceInitialized.Add(owner, [owner, then](Ref<PopupService> popups) {
    // Removing the owner's listeners can destroy this closure and its captures, so the action is
    // copied out first.
    const auto call = then;
    OnPopupServiceInitialized.RemoveAll(owner);
    call(popups);
  });
}

void PopupService::RegisterPopupProvider(Shared<IPopupProvider> provider) {
  _popupProviders.push_back(std::move(provider));
}

// Takes out one matching entry and ignores an unknown provider. A running sequence has its own
// references, so a provider already queued there still gets its turn.
void PopupService::UnregisterPopupProvider(Shared<IPopupProvider> provider) {
  const auto found = std::ranges::find(_popupProviders, provider);
  if (found != _popupProviders.end()) _popupProviders.erase(found);
}

void PopupService::DisplayLocationPopups(PopupLocation popupLocation) {
  // Boot popups get one chance per service. The flag is set by a sequence for any place, so a boot
  // request that follows a room sequence is refused as well, and is not kept for later.
  const bool bootIsOver = popupLocation == PopupLocation::Boot && _hasRunThisBoot;
  if (Held() && !bootIsOver) _heldBack = popupLocation;
  // Even a refused or held request raises the event, so a caller waiting for it can go on. If a
  // sequence is running, the handler drops what is left of it.
  if (bootIsOver || _sequence || Held()) return OnDisplaySequenceFinished();

  const Providers providers = GatherValidProvidersForLocation(popupLocation);
  if (_logReporter) _logReporter->SendBreadCrumb("Starting Popup Queue " + EnumName(popupLocation));
  DisplayPopupSequence(popupLocation, CreateSequence(providers));
  _hasRunThisBoot = true;
}

void PopupService::DisplayHeldBackPopups() {
  if (Held() || !_heldBack) return;
  // The place is cleared before the call, so it is replayed once.
  DisplayLocationPopups(*std::exchange(_heldBack, std::nullopt));
}

// Each call undoes one hold: after two holds, the first call leaves 1 and shows nothing, the
// second reaches 0 and replays the kept place unless the pause flag is set. Surplus calls stop at
// 0.
void PopupService::LetGo() {
  if (_holds > 0) --_holds;
  DisplayHeldBackPopups();
}

void PopupService::EnqueuePopup(Shared<IPopupProvider> provider) {
  // The newcomer is sorted in by priority among those still waiting. It is not asked whether it
  // has a popup, and the budget is not raised for it.
  if (_sequence) _sequence->merge(CreateSequence({provider}));
}

PopupService::Providers PopupService::GatherValidProvidersForLocation(
    PopupLocation location) const {
  Providers willing = _popupProviders;
  std::erase_if(willing, [location](const auto& provider) {
    return !provider->HasPopupForLocation(location);
  });
  return willing;
}

int PopupService::GetNumberOfPopUpsToDisplayForLocation(PopupLocation location) const {
  switch (location) {
    case PopupLocation::Boot:
      return _popupServiceConfig->amountOfPopupsBoot;
    case PopupLocation::AfterMatch3Game:
      return _popupServiceConfig->amountOfPopupsMatch3Game;
    case PopupLocation::Room:
      return _popupServiceConfig->amountOfPopupsRoom;
    case PopupLocation::OffMapBoot:
      return _popupServiceConfig->amountOfPopupsOffMapBoot;
    default:
      // `OffMap` has no budget of its own, so only providers that ignore the count show there.
      return 0;
  }
}

PopupService::Sequence PopupService::CreateSequence(const Providers& providers) {
  Sequence sequence;
  for (const auto& provider : providers)
    sequence.emplace(provider->GetPopupInfoConfig()->priority(), provider);
  return sequence;
}

void PopupService::DisplayPopupSequence(PopupLocation location, Sequence sequence) {
  _sequence = std::move(sequence);
  _popupsLeftToDisplay = GetNumberOfPopUpsToDisplayForLocation(location);
  DisplayNextPopup(false);
}

// Serves as both the starter and the completion callback of each popup. With a budget of 1 and
// three providers in order, of which the second ignores the count, the first shows and uses up the
// budget, the second shows for free, and the third is skipped.
void PopupService::DisplayNextPopup(bool interruptFlow) {
  if (interruptFlow || !_sequence || _sequence->empty()) return OnDisplaySequenceFinished();

  // Taken out before it is shown, so the callback finds the next one in front; the local reference
  // keeps the provider alive meanwhile.
  const Shared<IPopupProvider> provider = _sequence->extract(_sequence->begin()).mapped();
  const std::string name = ClassNameOf(*provider);
  if (_logReporter)
    _logReporter->SetGameState(LogReporterKeys::GAME_STATE_ACTIVE_POPUP_PROVIDER, name);
  if (!provider->GetPopupInfoConfig()->ignoresPopupQueueCount) {
    if (_popupsLeftToDisplay <= 0) return DisplayNextPopup(false);
    --_popupsLeftToDisplay;
  }
  if (_logReporter) _logReporter->SendBreadCrumb("Displaying Popup For " + name);
  // Stays the last step: the callback may come inside this call and would already have advanced
  // the queue.
  provider->DisplayPopup(Bind(this, &PopupService::DisplayNextPopup));
}

void PopupService::HandleDisplaySequenceFinished() {
  _sequence.reset();
  _popupsLeftToDisplay = 0;
  if (!_logReporter) return;
  _logReporter->SendBreadCrumb("Finished Popup Queue");
  _logReporter->SetGameState(LogReporterKeys::GAME_STATE_ACTIVE_POPUP_PROVIDER, "");
}

}  // namespace quillmoor
