/*
 * Starts the analytics SDK, supplies the answers it asks for, and reports the app's loading and
 * the player's test variants. The constructor does the whole start-up, and StartAnalytics stores
 * the SDK's service only once Init has returned. Until then the service pointer is null, which the
 * loading reports check before they send. The SDK pulls its data through callbacks, some bound to
 * this object and some static.
 */
#include "game/services/analytics/ZuraService.h"

#include "game/backend/client/PlayFabAuthenticator.h"
#include "game/config/abtest/ABTestData.h"
#include "game/config/abtest/ABTestService.h"
#include "game/debug/crash/ILogReporter.h"
#include "game/startup/boot/Service.h"
#include "platform/device/Device.h"
#include "platform/messaging/MessagingSdk.h"
#include "sdk/analytics/EngineAnalyticsService.h"
#include "sdk/compliance/ComplianceService.h"
#include "sdk/marro/MarroService.h"

namespace quillmoor {

namespace event = qv::analytics::event;
using namespace sdk::analytics;

ZuraService::ZuraService(Shared<MemoryCard> memoryCard, Shared<LocationTracker> locationTracker,
                         Shared<InventoryService> inventoryService,
                         Shared<ZuraTutorialLoggingData> tutorialLoggingData,
                         Shared<ABTestService> abTestService, std::string advertisingId,
                         Shared<PlayFabAuthenticator> playFabAuthenticator)
    : _memoryCard(std::move(memoryCard)),
      _locationTracker(std::move(locationTracker)),
      _inventoryService(std::move(inventoryService)),
      _tutorialLoggingData(std::move(tutorialLoggingData)),
      _abTestService(std::move(abTestService)),
      _playFabAuthenticator(std::move(playFabAuthenticator)),
      _advertisingId(std::move(advertisingId)) {
  try {
    // The hook is optional. What it returns is kept for Dispose, which calls it to end the
    // following.
    if (followPurchases) _stopFollowingPurchases = followPurchases(*this);
    TrackStandardResources();
    sdk::compliance::ComplianceService::Init();
    StartAnalytics();
  } catch (const std::exception& error) {
    // Both flags are read from what the start-up had stored before the throw. A throw inside
    // followPurchases leaves no stop function, so isStoreNull reads "True", just as it does when
    // no hook was set.
    const std::string message =
        fmt::format("isStoreNull: {} - isAnalyticsServiceNull: {} - Exception Message: {}",
                    _stopFollowingPurchases ? "False" : "True",
                    _analyticsService ? "False" : "True", error.what());
    if (const auto reporter = Service::Get<ILogReporter>()) {
      reporter->ReportException(std::make_exception_ptr(std::runtime_error(message)));
    }
  }
  // Reached after a caught failure too, so messaging's collection does not depend on the analytics
  // start.
  platform::MessagingSdk::SetAnalyticsCollectionEnabled(true);
}

void ZuraService::Dispose() {
  // The exchange empties the member before the call, so a second Dispose finds nothing to stop.
  if (const auto stop = std::exchange(_stopFollowingPurchases, nullptr)) stop();
}

void ZuraService::SetComplianceSDKAge(int age) {
  sdk::compliance::ComplianceService::Service()->SetAge(age);
}

void ZuraService::StartAnalytics() {
  // The SDK may outlive the game's services, and asks once more when the application closes.
  const auto ask = [self = Ref(this)](auto question) {
    // Once this object is gone, the answer is a default-made value of the question's own return
    // type, such as an empty identifier map. The decltype only names that type and calls nothing.
    return [=] {
      return self ? std::invoke(question, *self) : decltype(std::invoke(question, *self))();
    };
  };
  EngineAnalyticsService::Init(AnalyticsSettingsBuilder::Create().Build(),
                               AnalyticsCallbacksBuilder::Create()
                                   .GameBalances(ask(&ZuraService::GetGameBalance))
                                   .PlayerState(ask(&ZuraService::GetPlayerState))
                                   .SessionStartCustomData(&GetSessionStartCustomData)
                                   .SessionEndCustomData(&GetSessionEndCustomData)
                                   .Identifiers(ask(&ZuraService::Identifiers))
                                   .DeviceToken(&DeviceToken)
                                   .ConnectionType(&GetCurrentConnectionType)
                                   .Build());
  _analyticsService = EngineAnalyticsService::Service();

  // Variants that are still loading are reported when VariantsLoaded fires; those already loaded
  // are reported here, ahead of the LoadStart event.
  if (_abTestService && !_abTestService->variantsHaveLoaded) {
    _abTestService->VariantsLoaded.Add(this, &ZuraService::ReportABTestVariants);
  } else if (_abTestService) {
    ReportABTestVariants();
  }
  _analyticsService->AppInitEventBuilder(event::AppInitTimeline::LoadStart).Send();
}

void ZuraService::ReportABTestVariants() {
  // Unsubscribing first keeps a later firing from reporting the groups again.
  _abTestService->VariantsLoaded.Remove(this, &ZuraService::ReportABTestVariants);
  auto treatments = event::Map<event::Text>::Empty();
  for (const auto& test : _abTestService->abTests()) {
    // A test that gives the player no variant is left out of the map, but the event is sent even
    // if the map stays empty.
    if (const auto variant = _abTestService->GetPlayerVariantData(*test))
      (*treatments)[test->zuraId] = variant->zuraId;
  }
  _analyticsService->AbTestGroupEventBuilder(treatments).Send();
}

void ZuraService::SendAppInitEndEvent() {
  if (_analyticsService)
    _analyticsService->AppInitEventBuilder(event::AppInitTimeline::LoadEnd).Send();
}

void ZuraService::AppInitialized() {
  if (_analyticsService) _analyticsService->AppInitialized();
}

AnalyticsCallbacks::IdentifierMap ZuraService::Identifiers() const {
  AnalyticsCallbacks::IdentifierMap ids;
  if (_playFabAuthenticator && _playFabAuthenticator->IsAuthenticated()) {
    ids[event::IdType::ThirdPartyUserIdentifier] = _playFabAuthenticator->playFabId;
  }
  // A missing identifier becomes an empty string, so one check covers both cases and no blank id
  // is reported.
  const std::string marroId = sdk::marro::MarroService::Service()->GetIdentifier().value_or("");
  if (!marroId.empty()) ids[event::IdType::Marro] = marroId;
  ids[event::IdType::AndroidId] = platform::Device::Profile().deviceId;
  if (!_advertisingId.empty()) ids[event::IdType::GoogleAdvertisingId] = _advertisingId;
  return ids;
}

AnalyticsCallbacks::CustomData ZuraService::GetSessionStartCustomData() {
  return AnalyticsCallbacks::CustomData::Empty();
}

AnalyticsCallbacks::CustomData ZuraService::GetSessionEndCustomData() {
  return AnalyticsCallbacks::CustomData::Empty();
}

event::ConnectionType ZuraService::GetCurrentConnectionType() {
  switch (platform::Device::Profile().reachability) {
    case platform::Reachability::LocalNetwork:
      return event::ConnectionType::Local;
    case platform::Reachability::CarrierData:
      return event::ConnectionType::Mobile;
    // Whatever is neither local network nor carrier data counts as offline.
    default:
      return event::ConnectionType::Offline;
  }
}

}  // namespace quillmoor
