/*
 * Wires the analytics objects together through factories that the constructor only stores. Asking
 * for the service pulls in the client, which pulls in the sender, the message box queue and its
 * persistence in turn. Status and identifiers are shared between several of these objects, so they
 * come from their own factories. `PostInit` then connects the client to the application's pause,
 * resume and quit signals.
 */
#include "sdk/analytics/AnalyticsInjector.h"

#include "engine/loop/Application.h"

#include "sdk/common/collections/StorageDictionary.h"
#include "sdk/common/executor/engine/CommonAppBehavior.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/marro/MarroService.h"

namespace sdk::analytics {
namespace {

constexpr const char* kLibrary = "Orvane.AnalyticsSdk";
constexpr const char* kPlatform = "QuillmoorEngine";
constexpr int kGeoDimension = 10;
constexpr int kGeoSetSize = 2;

}  // namespace

std::shared_ptr<AnalyticsInjector> AnalyticsInjector::Create(
    std::shared_ptr<AnalyticsSettings> settings, AnalyticsCallbacks callbacks,
    const ScopePtr& scope) {
  // The lambda holds the arguments by reference, so it must run before this call returns. An
  // injector that already exists keeps the settings and callbacks it was made with.
  return InjectorScope::GetInjector<AnalyticsInjector>(
      scope, [&] { return std::make_shared<AnalyticsInjector>(settings, callbacks); });
}

std::shared_ptr<AnalyticsInjector> AnalyticsInjector::Create(const ScopePtr& scope) {
  return InjectorScope::GetInjector<AnalyticsInjector>(scope);
}

AnalyticsInjector::AnalyticsInjector(std::shared_ptr<AnalyticsSettings> settings,
                                     AnalyticsCallbacks callbacks)
    : ConfigurableServiceInjector(settings), Callbacks(std::move(callbacks)) {
  // No factory runs while being assigned, so the assignments may stand in any order. They capture
  // `this`, and so must not be called after the injector is gone.
  Status = [] { return std::make_shared<AnalyticsStatus>(); };
  Identifiers = [this] { return CreateAnalyticsIdentifiers(); };
  AnalyticsStore = [this] {
    const std::string& version = LibraryBuildInfo.Value()->ForAssembly(kLibrary).Version;
    return std::make_shared<MessageStore>(std::make_shared<event::VersionInfo>(version, kPlatform));
  };
  MessageBoxPersistence = [this, settings] {
    return std::make_shared<analytics::MessageBoxPersistence>(PersistencePath(),
                                                              settings->MaxStorageBytes);
  };
  MessageBoxQueue = [this, settings] {
    return std::make_shared<analytics::MessageBoxQueue>(
        MessageBoxPersistence.Value(), Status.Value(), settings->MessageBoxCacheSize,
        settings->MessageBoxReloadLimit);
  };
  AnalyticsSender = [this, settings] {
    return std::make_shared<analytics::AnalyticsSender>(
        MessageBoxQueue.Value(), AnalyticsStore.Value(), Executor.Value(), Status.Value(),
        HttpService.Value(), *settings);
  };
  Zura = [this, settings] {
    // The service below is given the same identifiers object, so an id set through the facade
    // reaches the client.
    const auto ids = Identifiers.Value();
    const ZuraAnalytics::Parts parts{settings, Callbacks,      AnalyticsSender.Value(),
                                     ids,      Status.Value(), TimeFunctions.Value()};
    return std::make_shared<ZuraAnalytics>(parts, *LibraryBuildInfo.Value(), *Executor.Value());
  };
  GeoDistanceEmbedder = [this] {
    // The seed is loaded from the same path that the message boxes use, so changing
    // `PersistencePath` moves both.
    const std::string seed = AnalyticsGeoDistanceEmbedder::LoadSeed(PersistencePath());
    return std::make_shared<AnalyticsGeoDistanceEmbedder>(seed, kGeoDimension, kGeoSetSize);
  };
  Service = [this] {
    return std::make_shared<AnalyticsService>(Zura.Value(), Identifiers.Value(), Status.Value(),
                                              GeoDistanceEmbedder.Value());
  };
}

std::string AnalyticsInjector::PersistencePath() const {
  return AddPath(CommonSettings.Value()->ApplicationDataPath, kLibrary);
}

std::shared_ptr<AnalyticsIdentifiers> AnalyticsInjector::CreateAnalyticsIdentifiers() {
  const auto ids = std::make_shared<AnalyticsIdentifiers>(
      Callbacks, PlatformIdentifiersFactory.Value(), *ServiceSettings.Value(),
      *StorageDictionaryFactory.Value(), Executor.Value());
  // These ids are set inside the factory, so whoever first asks for the identifiers gets them
  // already filled in.
  ids->SetIdentifier(event::IdType::Marro, marro::MarroService::Service()->GetIdentifier());
  const std::string& facebookId = CommonSettings.Value()->FacebookId;
  // An unset Facebook id is left out instead of being recorded as empty text.
  if (!facebookId.empty()) ids->SetIdentifier(event::IdType::FacebookId, facebookId);
  return ids;
}

void AnalyticsInjector::PostInit() {
  const auto app = CommonAppBehavior.Value();
  // Asking for the client here builds it, along with the sender and queue it depends on.
  const auto zura = Zura.Value();
  app->OnPause.Add(zura, &ZuraAnalytics::AppBackground);
  app->OnResume.Add(zura, &ZuraAnalytics::AppForeground);
  // The game's own quit handlers have run by then, and may have raised events after the pause.
  engine::Application::OnQuit.Add(zura, &ZuraAnalytics::AppQuit);
  // The signals above report later changes, so the state at startup is passed on by hand, once the
  // handlers are attached.
  app->IsPaused() ? zura->AppBackground() : zura->AppForeground();
}

// Once the client exists, this is the sender it was given, so the client should raise no events
// after it.
void AnalyticsInjector::Dispose() { AnalyticsSender.Value()->Dispose(); }

}  // namespace sdk::analytics
