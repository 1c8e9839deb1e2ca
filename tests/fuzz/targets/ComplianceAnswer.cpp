// What the compliance SDK reads from outside: its state file on disk, the web service's consent
// choices and its clock. The player's age, once given, survives whatever arrives.

#include "engine/loop/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/Fuzzing.h"
#include "local/LocalServices.h"
#include "platform/Sandbox.h"
#include "platform/storage/Files.h"
#include "sdk/SdkAnalytics.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"
#include "sdk/compliance/ComplianceService.h"

namespace sdk::compliance {
namespace {

using local::Fault;

enum class Route { StateFile, Options, ServerTime };

class Device {
 public:
  Device() {
    engine::WallClock::Set(engine::DateTime(2025, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  }
  ~Device() {
    EngineCommonService::Dispose();
    engine::FrameLoop::Step();
  }

  /// A new start of the app, which keeps only what is on disk.
  static void Start() {
    EngineCommonService::Dispose();
    engine::FrameLoop::Step();
    EngineCommonService::Init(
        CommonSettingsBuilder::Create("quillmoor").AnalyticsGameName("Quillmoor").Build());
    // The SDK reports the age gate to analytics, as it does in the game.
    StartAnalyticsSdk();
    ComplianceService::Init();
  }
  static std::shared_ptr<IComplianceService> Compliance() { return ComplianceService::Service(); }

  template <class T>
  static void Finish(const IFuture<T>& future, std::string_view what) {
    for (int frame = 0; frame < 1200 && !future.IsDone(); ++frame) {
      engine::FrameLoop::Step();
      platform::Platform::Update();
    }
    fuzz::Require(future.IsDone(), std::string(what) + " did not arrive within twenty seconds");
    if (const Error failure = future.Exception())
      fuzz::RequireClear(std::runtime_error(failure.Message()), what);
  }

  local::Server& Server() { return _services.GetServer(); }
  std::string StateFile() const {
    return AddPath(_sandbox.Path(), "com.orvane.kq", "Orvane.ComplianceSdk",
                   CompliancePersist::FileName);
  }

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Direct};
};

/// The age that the player gave is kept, in this run and at the next start.
void RequireAdultKept() {
  fuzz::Require(Device::Compliance()->ComplianceState()->AgeClass == AgeClass::Adult,
                "The age the player gave was lost");
  Device::Start();
  fuzz::Require(Device::Compliance()->ComplianceState()->AgeClass == AgeClass::Adult,
                "The age the player gave was not found at the next start");
  fuzz::Require(!Device::Compliance()->ShowAgeGate(), "The age gate came back after an answer");
}

void ReadCompliance(std::string_view input) {
  if (input.empty()) return;
  const auto route = static_cast<Route>(static_cast<unsigned char>(input.front()) % 3);
  const std::string body(input.substr(1));
  const fuzz::LogWatch watch({"compliance state", "legacy age state"});
  Device device;

  switch (route) {
    case Route::StateFile: {
      platform::files::Write(device.StateFile(), body);
      Device::Start();
      const StatePtr state = Device::Compliance()->ComplianceState();
      fuzz::Require(state != nullptr, "A state file left the SDK with no state");
      Device::Compliance()->ShowAgeGate();
      state->UnderAge();
      Device::Compliance()->SetAge(40);
      return RequireAdultKept();
    }
    case Route::Options: {
      Device::Start();
      Device::Compliance()->SetAge(40);
      device.Server().InjectFault("*/v1/options/*", Fault::Status(200, body), 1);
      Device::Finish(Device::Compliance()->RefreshComplianceStatus(), "The consent choices");
      return RequireAdultKept();
    }
    case Route::ServerTime: {
      Device::Start();
      device.Server().InjectFault("*/v1/serverTime", Fault::Status(200, body), 1);
      return Device::Finish(Device::Compliance()->GetServerUtcEpochTime(), "The server's clock");
    }
  }
}

}  // namespace
}  // namespace sdk::compliance

QUILLMOOR_FUZZ_TARGET(ComplianceAnswer, sdk::compliance::ReadCompliance)
