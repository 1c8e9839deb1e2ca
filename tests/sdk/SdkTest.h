#pragma once

#include "local/LocalServices.h"
#include "local/server/Server.h"
#include "platform/Sandbox.h"
#include "platform/storage/Files.h"
#include "sdk/common/CommonService.h"
#include "sdk/common/settings/CommonSettingsBuilder.h"
#include "support/EngineTest.h"

namespace sdk {

/// A fresh device with the local services on real sockets, and a clock that moves with the frames.
class SdkTest : public EngineTest {
 protected:
  SdkTest() {
    engine::WallClock::Set(engine::DateTime(2025, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  }
  ~SdkTest() override { EngineCommonService::Dispose(); }

  static CommonSettingsBuilder Settings() { return CommonSettingsBuilder::Create("quillmoor"); }
  /// Starts the SDKs. A second call is a restart that keeps only what is on disk.
  static void Start(CommonSettingsBuilder settings = Settings()) {
    EngineCommonService::Dispose();
    Step();
    EngineCommonService::Init(settings.Build());
  }

  static std::shared_ptr<ICommonInjector> Injector() {
    return InjectorScope::GetInjector<ICommonInjector>();
  }
  static ExecutorPtr Executor() { return Injector()->Executor.Value(); }
  local::Server& Server() { return _services.GetServer(); }
  std::string DataPath(const std::string& name) const {
    return AddPath(_sandbox.Path(), "com.orvane.kq", name);
  }

  /// Plays frames, holding the clock still while the server answers.
  static void Play(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Step();
      platform::Sandbox::FinishRequests();
    }
  }
  template <class T>
  static IFuture<T> Finish(IFuture<T> future) {
    for (int frame = 0; frame < 600 && !future.IsDone(); ++frame) Play(1.0 / 60);
    EXPECT_TRUE(future.IsDone());
    return future;
  }
  /// The value of a future that must succeed.
  template <class T>
  static T Await(IFuture<T> future) {
    return Finish(future).Get(0);
  }

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Sockets};
};

/// The message of what `action` throws.
inline std::string Thrown(const Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "nothing was thrown";
}

}  // namespace sdk
