// The ad configuration as the ads SDK fetches it: the remote root of placements and triggers, read
// by its resolver, and every trigger and placement in it looked up as an ad request would.

#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/Device.h"
#include "fuzz/support/Fuzzing.h"
#include "local/LocalServices.h"
#include "local/sdk/ConfigService.h"
#include "platform/Sandbox.h"
#include "sdk/ads/AdOpportunity.h"
#include "sdk/ads/AdSearchOptionFinder.h"
#include "sdk/ads/bridge/PlacementFinder.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/config/ConfigInjector.h"
#include "sdk/common/config/ConfigSettings.h"
#include "sdk/common/config/EngineConfigService.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"

namespace sdk::ads {
namespace {

using config::EngineConfigService;
constexpr AdType kTypes[] = {AdType::None, AdType::Banner, AdType::Interstitial,
                             AdType::RewardedVideo};

// The sandbox and the local services are members, so they exist before the constructor starts the
// SDKs and outlast the destructor's `StopSdks`.
class Device {
 public:
  Device() {
    fuzz::StartSdks();
    // Has to follow `StartSdks`, which disposes of the SDKs before it starts them again.
    EngineConfigService::Init(config::ConfigSettingsBuilder::Create()
                                  .EmbeddedConfigResourcePath("EmbeddedConfigRoots")
                                  .Build());
    InjectorScope::GetInjector<config::ConfigInjector>()->ConfigAnalytics = [] {
      return std::make_shared<config::NullConfigAnalytics>();
    };
  }
  ~Device() { fuzz::StopSdks(); }

  template <class T>
  static void Finish(const IFuture<T>& future) {
    // 1200 frames are the twenty seconds of the message at 60 frames a second. A future that is
    // already done costs no frame.
    for (int frame = 0; frame < 1200 && !future.IsDone(); ++frame) {
      engine::FrameLoop::Step();
      platform::Platform::Update();
    }
    fuzz::Require(future.IsDone(), "The ad configuration did not arrive within twenty seconds");
  }
  local::Server& Server() { return _services.GetServer(); }
  std::string Path() const { return _sandbox.Path(); }

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Direct};
};

// Publishes the input, resolves it through the SDK's own resolver, then uses the result as an ad
// request would. An input may end in a clear refusal or in a usable configuration; the lookups'
// answers are not compared with anything, so they fail only by crashing or by logging an error
// that the watch does not allow.
void ReadAdConfig(std::string_view input) {
  const std::optional<Json> contents = Json::TryParse(input);
  if (!contents) return;  // The configuration service publishes only documents.
  // A configuration without a placement for a kind of ad says so when one is asked for.
  const fuzz::LogWatch watch(
      {"An error occurred", "no fallback placement", "no placement in settings"});
  // Declared after the watch and so destroyed before it: errors logged while the SDKs start or
  // stop are judged too.
  Device device;
  // Published before `Resolve` is called, so that the request finds the input.
  device.Server().Get<local::ConfigService>().Publish(SDKAdConfigResolver::AdConfigRootKey,
                                                      *contents);
  const auto executor = InjectorScope::GetInjector<ICommonInjector>()->Executor.Value();
  const auto resolver =
      std::make_shared<SDKAdConfigResolver>(executor, EngineConfigService::Service());
  const auto opportunities = std::make_shared<DefaultAdOpportunityManager>();
  // Built before the configuration is resolved, because the check further down expects the finder
  // to have received that same object by then.
  AdSearchOptionFinder finder(AdSettings(), resolver, executor, opportunities, device.Path());

  const IFuture<AdConfigPtr> resolved = resolver->Resolve();
  Device::Finish(resolved);
  if (const Error failure = resolved.Exception()) {
    // Only the resolver's own exception type counts as a refusal; any other error that reaches the
    // future is a fault, however clear its text.
    fuzz::Require(failure.Is<AdConfigResolverException>(),
                  "The ad configuration failed with a foreign error: " + failure.Message());
    fuzz::RequireClear(std::runtime_error(failure.Message()), "The ad configuration");
    return;
  }
  const AdConfigPtr config = resolved.Value();
  fuzz::Require(config && config->Placements && config->Triggers,
                "An ad configuration without placements or triggers was handed out");
  fuzz::Require(finder.LastResolvedAdConfig == config,
                "The trigger finder did not hear of the configuration");

  bridge::IronSourcePlacementFinder placements;
  placements.SetupPlacements(std::make_shared<const std::vector<Placement>>(*config->Placements));
  // These two are asked for whatever the input holds, so a configuration with no triggers still
  // exercises the lookup, as does an empty name.
  std::vector<std::string> triggers = {"OutOfLives", ""};
  for (const Trigger& trigger : *config->Triggers) triggers.push_back(trigger.Name);
  for (const std::string& trigger : triggers) {
    for (const AdType type : kTypes) {
      const auto options = finder.GetAdSearchOptionsByTrigger(trigger, type);
      // `options` may be null, and the finder is asked all the same; without an id there is no
      // metadata to look up.
      if (const auto id = placements.GetPlacementIdBySearchOptions(type, options.get()))
        placements.GetPlacementMetadataById(*id);
    }
  }
  // Also reaches placements that no trigger leads to. An id is optional, so those without one are
  // passed over.
  for (const Placement& placement : *config->Placements)
    if (placement.Id) placements.GetPlacementMetadataById(*placement.Id);
}

}  // namespace
}  // namespace sdk::ads

// The name `AdConfig` is also what the replay test looks up and the name of its corpus directory,
// so the three must change together.
QUILLMOOR_FUZZ_TARGET(AdConfig, sdk::ads::ReadAdConfig)
