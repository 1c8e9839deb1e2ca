/*
 * Builds the settings for the ad-quality SDK and starts it. AppKey reads the key from the game's
 * settings, but Initialize does not call it, so the caller has to pass the key from one to the
 * other. The SDK reports back through two callbacks that only write to the log.
 */
#include "game/backend/sdk/QVAdQualitySdk.h"

#include "engine/core/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/system/Settings.h"
#include "sdk/adquality/AdQualityService.h"

namespace quillmoor {

std::string QVAdQualitySdk::AppKey() {
  return engine::Settings::GetString("ads.qualityAppKey", "7c41e9a2");
}

void QVAdQualitySdk::Initialize(const std::string& appKey) {
  using namespace sdk::adquality;
  engine::Log::Info("Initialize QV AdQualitySdk");
  AdQualityService::Init(
      AdQualitySettingsBuilder::Create(appKey)
          .LogLevel(sdk::LogLevel::Info)
          .TestMode(false)
          .InitCallback([] { engine::Log::Info("Ad Quality Initialized Successfully"); },
                        [](AdQualityInitError error, const std::string& message) {
                          engine::Log::Info("Ad Quality Initialization Failed: {} {}",
                                            engine::EnumName(error), message);
                        })
          .Build());
}

}  // namespace quillmoor
