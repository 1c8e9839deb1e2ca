/*
 * Turns popup configurations into providers for the popup queue. Creation filters out the
 * disabled, ended and out-of-region ones; each remaining provider checks the player's age, counts
 * the boot, starts loading its content and registers. When the queue later asks, a provider weighs
 * place, time, loaded content and saved views, and changes nothing. Displaying is what records a
 * view and opens the window, passing the queue's callback along for the popup to call.
 */
#include "game/ui/screens/popups/configurable/ConfigurablePopupService.h"

#include "game/backend/client/PlayFabRequestService.h"
#include "game/save/areas/live/ConfigurablePopupsSaveData.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/time/TimeConstants.h"
#include "game/startup/time/TimeService.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

namespace {

constexpr char kWindowId[] = "NivoraConfigurablePopup";
constexpr int kAdultAge = 18;

}  // namespace

// The time service must be present; the memory card and the PlayFab service may be null. The work
// is done here and not in a constructor because `AddProvider` needs `SharedFrom(this)`, which
// works only once a shared pointer owns the service.
Shared<ConfigurablePopupService> ConfigurablePopupService::Create(
    Shared<PopupService> popupService, Shared<TimeService> timeService,
    Shared<MemoryCard> memoryCard, Shared<PlayFabRequestService> playFabRequestService,
    std::vector<Shared<ConfigurablePopupInfoConfig>> configurablePopupInfoConfigs) {
  const auto service = MakeShared<ConfigurablePopupService>();
  service->_popupService = std::move(popupService);
  service->_timeService = std::move(timeService);
  service->_memoryCard = std::move(memoryCard);
  service->_playFabRequestService = std::move(playFabRequestService);
  // Null entries are removed along with disabled ones, so the loops below can use each entry
  // unchecked.
  std::erase_if(configurablePopupInfoConfigs,
                [](const auto& config) { return !config || !config->isEnabled; });
  service->_configurablePopupInfoConfigs = std::move(configurablePopupInfoConfigs);

  const DateTime now = service->_timeService->UtcNow();
  const std::string country = service->playerCountryCode();
  for (const auto& config : service->_configurablePopupInfoConfigs) {
    // These checks run once, at creation. A popup that has not started yet passes, since its start
    // is tested again when the queue asks.
    if (config->timeConstraint.IsEnded(now) || !config->DoesPassRegionChecks(country)) {
      if (const auto views = service->configurablePopupsSaveData()) {
        // A popup that cannot return in this run gives up its saved views, so the save does not
        // collect old ids.
        views->CleanUpConfigurablePopupSaveData(config->popupZuraId);
      }
      continue;
    }
    service->AddProvider(config);
  }
  // Comes after the loop, so listeners find the providers already made.
  OnConfigurablePopupServiceInitialized(service);
  return service;
}

void ConfigurablePopupService::AddProvider(
    Shared<ConfigurablePopupInfoConfig> configurablePopupInfoConfig) {
  const auto provider = MakeShared<ConfigurablePopupProvider>(
      SharedFrom(this), std::move(configurablePopupInfoConfig));
  provider->Register();
  _providers.push_back(provider);
}

Shared<save::ConfigurablePopupsSaveData> ConfigurablePopupService::configurablePopupsSaveData()
    const {
  // Null without a card; providers then still register, but `CanBeShown` refuses them.
  return _memoryCard ? _memoryCard->configurablePopupsSaveData : nullptr;
}

std::string ConfigurablePopupService::playerCountryCode() const {
  return _playFabRequestService ? _playFabRequestService->playerCountryCode.value_or("") : "";
}

ConfigurablePopupProvider::ConfigurablePopupProvider(
    Shared<ConfigurablePopupService> configurablePopupService,
    Shared<ConfigurablePopupInfoConfig> configurablePopupInfoConfig)
    : _configurablePopupService(configurablePopupService),
      _configurablePopupInfoConfig(std::move(configurablePopupInfoConfig)),
      _configurablePopupsSaveData(configurablePopupService->configurablePopupsSaveData()) {}

// Called once per provider, so the boot counter rises by one each time the service is created. A
// player of the wrong age leaves no trace: nothing is counted, loaded or queued.
void ConfigurablePopupProvider::Register() {
  if (!DoesPlayerPassAgeRestriction()) return;
  const auto& id = _configurablePopupInfoConfig->popupZuraId;
  if (_configurablePopupsSaveData) {
    // The entry must exist before its counter is raised.
    if (_configurablePopupsSaveData->GetConfigurablePopupData(id).IsNull()) {
      _configurablePopupsSaveData->InitConfigurablePopupData(id);
    }
    _configurablePopupsSaveData->SetBootsSinceViewCount(
        id, _configurablePopupsSaveData->GetBootsSinceViewCount(id) + 1);
  }
  if (_configurablePopupInfoConfig->popupContentReference) {
    // Loading starts early and is not awaited; until it succeeds, `HasPopupForLocation` says no.
    _popupContentHandle = _configurablePopupInfoConfig->popupContentReference.Load<SceneObject>();
  }
  if (const auto queue = _configurablePopupService->popupService()) {
    queue->RegisterPopupProvider(SharedFrom(this));
  }
}

bool ConfigurablePopupProvider::DoesPlayerPassAgeRestriction() const {
  const auto card = _configurablePopupService->memoryCard();
  // An unknown age becomes -1, which fails the adult test.
  const int age = card && card->user ? card->user->GetAge() : -1;
  switch (_configurablePopupInfoConfig->configurablePopupAgeRestriction) {
    case ConfigurablePopupAgeRestriction::None:
      return true;
    case ConfigurablePopupAgeRestriction::COPPA:
      return card && card->user && card->user->IsMinimumCOPPAAge();
    case ConfigurablePopupAgeRestriction::Adult:
      return age >= kAdultAge;
  }
  // Reached only by a value outside the enum, which is refused.
  return false;
}

// Three limits apply: hours since the last view, boots since it, and total views. Take 24 hours, 2
// boots and 3 viewings. After the first view the boot count is 0; the next start makes it 1, too
// few; the one after makes it 2, and the popup may show if 24 hours have passed, as 1 is below 3.
bool ConfigurablePopupProvider::CanBeShown(DateTime utcNow) const {
  if (!_configurablePopupsSaveData) return false;
  const auto& config = *_configurablePopupInfoConfig;
  const auto& id = config.popupZuraId;
  const double hours =
      (utcNow - _configurablePopupsSaveData->GetLastViewedDateTime(id)).TotalHours();
  if (hours < config.hoursBetweenViews) return false;
  const int views = _configurablePopupsSaveData->GetViewCount(id);
  // A popup not viewed yet skips the boot limit. With the default maximum of 1, the first view
  // passes as 0 < 1 and later ones fail as 1 < 1.
  if (views == 0 || _configurablePopupsSaveData->GetBootsSinceViewCount(id) >=
                        config.frequencyOfSubsequentPopups) {
    return views < config.maxNumberOfViewings;
  }
  return false;
}

bool ConfigurablePopupProvider::HasPopupForLocation(PopupLocation popupLocation) {
  const auto& config = *_configurablePopupInfoConfig;
  if (!config.AllowsLocation(popupLocation) || !config.isEnabled) return false;
  const DateTime now = _configurablePopupService->timeService()->UtcNow();
  if (!config.timeConstraint.IsInRange(now)) return false;
  // A popup still loading is passed over for this request and can be offered at a later one.
  if (!_popupContentHandle.IsDone() || !_popupContentHandle.Succeeded()) return false;
  return CanBeShown(now);
}

void ConfigurablePopupProvider::DisplayPopup(Action<bool> onDisplayCompleted) {
  const auto& id = _configurablePopupInfoConfig->popupZuraId;
  // The view is recorded before the window opens, so the limits in `CanBeShown` already count it
  // if the queue asks again meanwhile.
  if (_configurablePopupsSaveData) {
    const DateTime now = _configurablePopupService->timeService()->UtcNow();
    _configurablePopupsSaveData->SetLastViewedDateTime(id, TimeConstants::ToUniversalString(now));
    _configurablePopupsSaveData->SetViewCount(id,
                                              _configurablePopupsSaveData->GetViewCount(id) + 1);
    // Starts the wait for `frequencyOfSubsequentPopups` anew; `Register` adds to it at later
    // starts.
    _configurablePopupsSaveData->SetBootsSinceViewCount(id, 0);
  }
  // These keys must match the constants in `ConfigurablePopup`, which reads them back.
  const auto configuration =
      WindowViewConfiguration::With({{"closeButtonCallback", std::move(onDisplayCompleted)},
                                     {"configurablePopupConfig", _configurablePopupInfoConfig}});
  // The callback was moved into the configuration, so the failure path has to fetch it from there;
  // false lets the next popup follow.
  if (!WindowManager::Instance()->NavigateTo(kWindowId, configuration)) {
    // No window: the queue must still go on.
    if (const auto done = configuration->Get("closeButtonCallback").As<Action<bool>>()) done(false);
  }
}

}  // namespace quillmoor
