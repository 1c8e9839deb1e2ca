// The global configuration as the SDK fetches it: the version token, the whole document, the
// deltas from the version it keeps, and that kept copy itself.

#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/Fuzzing.h"
#include "game/config/global/GlobalConfig.h"
#include "local/LocalServices.h"
#include "local/sdk/ConfigService.h"
#include "platform/Sandbox.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/config/ConfigInjector.h"
#include "sdk/common/config/ConfigSettings.h"
#include "sdk/common/config/EngineConfigService.h"
#include "sdk/common/extensions/ByteExtensions.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"

namespace quillmoor {
namespace {

using local::Fault;
using sdk::config::ConfigPtr;
using sdk::config::EngineConfigService;

constexpr char kRoot[] = "nivora-root-debug";

enum class Route { Token, Document, Deltas, KeptCopy };

class Device {
 public:
  Device() {
    WallClock::Set(DateTime(2025, 5, 1, 12, 0, 0, DateTimeKind::Utc));
    Start();
  }
  ~Device() {
    sdk::EngineCommonService::Dispose();
    FrameLoop::Step();
  }

  /// A new start of the app, which keeps only what is on disk.
  void Start() {
    sdk::EngineCommonService::Dispose();
    FrameLoop::Step();
    sdk::EngineCommonService::Init(sdk::CommonSettingsBuilder::Create("quillmoor").Build());
    EngineConfigService::Init(sdk::config::ConfigSettingsBuilder::Create()
                                  .EmbeddedConfigResourcePath("EmbeddedConfigRoots")
                                  .Build());
    // The analytics SDK, which would send the fingerprint, is not under test.
    sdk::InjectorScope::GetInjector<sdk::config::ConfigInjector>()->ConfigAnalytics = [] {
      return std::make_shared<sdk::config::NullConfigAnalytics>();
    };
  }

  /// The root as the game asks for it at a start, or a newer version of it; null when it failed.
  ConfigPtr<Json> Fetch(bool refresh = false) {
    auto future = refresh ? EngineConfigService::Service()->OpenRoot<Json>(kRoot)
                          : EngineConfigService::Service()->GetRoot<Json>(kRoot);
    for (int frame = 0; frame < 1200 && !future.IsDone(); ++frame) {
      FrameLoop::Step();
      platform::Platform::Update();
    }
    fuzz::Require(future.IsDone(), "The configuration did not arrive within twenty seconds");
    if (const sdk::Error failure = future.Exception()) {
      fuzz::Require(failure.Is<sdk::Exception>(),
                    "The configuration failed with a foreign error: " + failure.Message());
      return nullptr;
    }
    return future.Value();
  }

  std::string Publish(std::string_view contents) {
    return Server().Get<local::ConfigService>().Publish(kRoot, Json::Parse(contents));
  }
  local::Server& Server() { return _services.GetServer(); }
  std::string KeptFile() const {
    return sdk::AddPath(_sandbox.Path(), "com.orvane.kq", "Orvane.ConfigSdk/roots", kRoot);
  }

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Direct};
};

/// The game reads whatever it is handed, and what it was handed is what the next start finds.
void RequireUsableAndKept(Device& device, const ConfigPtr<Json>& config) {
  if (!config) return;
  try {
    MakeShared<GlobalConfig>()->Read(config->Contents);
  } catch (const std::exception& error) {
    fuzz::RequireClear(error, "The global configuration");
  }
  if (!config->Token) return;  // The embedded copy, which is never kept.
  device.Server().InjectFault("*", Fault::Drop());
  device.Start();
  const ConfigPtr<Json> kept = device.Fetch();
  fuzz::Require(kept && kept->Contents.Dump() == config->Contents.Dump(),
                "The next start did not find the configuration that was handed out");
}

void FetchConfig(std::string_view input) {
  if (input.empty()) return;
  const auto route = static_cast<Route>(static_cast<unsigned char>(input.front()) % 4);
  const std::string body(input.substr(1));
  const fuzz::LogWatch watch({"An error occurred"});

  Device device;
  device.Publish(R"({"maxLevels": 40, "modifiers": {}})");
  switch (route) {
    case Route::Token:
      device.Server().InjectFault("*/token", Fault::Status(200, body), 1);
      return RequireUsableAndKept(device, device.Fetch());
    case Route::Document:
      device.Server().InjectFault("*/documents/*", Fault::Status(200, body), 1);
      return RequireUsableAndKept(device, device.Fetch());
    case Route::Deltas:
      fuzz::Require(device.Fetch() != nullptr, "The first version did not arrive");
      device.Publish(R"({"maxLevels": 50})");
      device.Server().InjectFault("*/deltas/*", Fault::Status(200, body), 1);
      return RequireUsableAndKept(device, device.Fetch(true));
    case Route::KeptCopy:
      fuzz::Require(device.Fetch() != nullptr, "The first version did not arrive");
      sdk::CompressToFile(body, device.KeptFile());
      device.Server().InjectFault("*", Fault::Drop());
      device.Start();
      return RequireUsableAndKept(device, device.Fetch());
  }
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(RemoteConfig, quillmoor::FetchConfig)
