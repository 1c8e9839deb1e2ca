#pragma once

#include <chrono>
#include <thread>

#include "engine/system/Settings.h"
#include "platform/Platform.h"
#include "platform/http/Http.h"
#include "platform/storage/Folders.h"

namespace platform {

/// Gives a test a fresh device with an empty data folder. Make it the fixture's first member.
class Sandbox {
 public:
  Sandbox() {
    Platform::Reset();
    engine::Settings::Set("data.dir", _folder.Path());
  }
  ~Sandbox() {
    Platform::Reset();
    engine::Settings::Unset("data.dir");
  }

  const std::string& Path() const { return _folder.Path(); }

  /// Delivers frames until no request is left; false when that takes more than 20 real seconds.
  static bool FinishRequests() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      Platform::Update();
      std::this_thread::sleep_for(1ms);
    }
    return Http::PendingCount() == 0;
  }

  /// Sends a request and waits for its outcome.
  static HttpResponse Exchange(HttpRequest request) {
    HttpResponse outcome = HttpResponse::Failure("The test gave up waiting");
    const HttpCall call =
        Http::Send(std::move(request), [&](const HttpResponse& response) { outcome = response; });
    if (!FinishRequests()) call.Abort();
    return outcome;
  }

 private:
  TemporaryFolder _folder;
};

}  // namespace platform
