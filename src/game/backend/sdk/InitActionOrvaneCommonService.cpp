/*
 * Sets up the common SDK at start-up with settings that follow the game's server environment.
 * ServerEnvironmentManager must be in Service by then, since Perform reads the environment from it
 * before calling Init.
 */
#include "game/startup/boot/Service.h"
#include "game/startup/environment/ServerEnvironmentManager.h"
#include "game/startup/init/StartUpStep.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"
#include "sdk/common/settings/Deployment.h"

namespace quillmoor {

/// Initialises the foundation of the service SDKs.
QUILLMOOR_START_UP_STEP_NAMED(InitActionOrvaneCommonService, "InitActionOrvaneCommonService")

static sdk::RuntimeEnvironment SwitchToRuntimeEnvironment(
    ServerEnvironmentManager::Environment environment) {
  using enum ServerEnvironmentManager::Environment;
  switch (environment) {
    case Dev:
    case Dev2:
      return sdk::RuntimeEnvironment::Development;
    case QA:
      return sdk::RuntimeEnvironment::Qa1;
    case Prod:
      return sdk::RuntimeEnvironment::Production;
    // An environment not named above runs as Staging, so a newly added one lands here without a
    // compile error unless it gets its own case.
    default:
      return sdk::RuntimeEnvironment::Staging;
  }
}

Routine InitActionOrvaneCommonService::Perform() {
  const auto environment = Service::Get<ServerEnvironmentManager>()->GetEnvironment();
  sdk::EngineCommonService::Init(sdk::CommonSettingsBuilder::Create(sdk::Deployment::GameId())
                                     .AnalyticsGameName("com.orvane.quillmoor")
                                     .RuntimeEnvironment(SwitchToRuntimeEnvironment(environment))
                                     .AnalyticsMarket(sdk::AnalyticsMarket::Google)
                                     .Build());
  // Comes after Init, so that a step which names this one, such as InitActionMarro, follows the
  // SDK's set-up.
  OnComplete();
  co_return;
}

}  // namespace quillmoor
