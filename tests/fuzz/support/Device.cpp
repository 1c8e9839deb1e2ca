/*
 * Restarts the SDKs at a fixed time for a fuzz target, and steps the frame loop until their
 * requests are done.
 */
#include "fuzz/support/Device.h"

#include "engine/loop/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/Fuzzing.h"
#include "platform/Platform.h"
#include "platform/http/Http.h"
#include "sdk/common/CommonService.h"

namespace fuzz {

void StartSdks(sdk::CommonSettingsBuilder settings) {
  engine::WallClock::Set(engine::DateTime(2025, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  // Clears what an earlier input left in this process before `Init` runs.
  StopSdks();
  sdk::EngineCommonService::Init(settings.Build());
}

void StopSdks() {
  sdk::EngineCommonService::Dispose();
  engine::FrameLoop::Step();
}

void SettleRequests() {
  // 6000 frames are 100 s at 60 frames a second.
  for (int frame = 0; frame < 6000 && platform::Http::PendingCount() > 0; ++frame) {
    engine::FrameLoop::Step();
    platform::Platform::Update();
  }
  Require(platform::Http::PendingCount() == 0, "Requests were still going after 100 s");
}

}  // namespace fuzz
