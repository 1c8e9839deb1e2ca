#include "sdk/adquality/AdQualityService.h"

#include "engine/core/Log.h"

namespace sdk::adquality {

AdQualitySettingsBuilder AdQualitySettingsBuilder::Create(std::string appKey) {
  AdQualitySettingsBuilder builder;
  builder._settings.appKey = std::move(appKey);
  return builder;
}

AdQualitySettingsBuilder& AdQualitySettingsBuilder::LogLevel(sdk::LogLevel level) {
  _settings.logLevel = level;
  return *this;
}

AdQualitySettingsBuilder& AdQualitySettingsBuilder::TestMode(bool testMode) {
  _settings.testMode = testMode;
  return *this;
}

AdQualitySettingsBuilder& AdQualitySettingsBuilder::InitCallback(AdQualityInitSuccess onSuccess,
                                                                 AdQualityInitFailure onFailure) {
  _settings.onInitSuccess = std::move(onSuccess);
  _settings.onInitFailure = std::move(onFailure);
  return *this;
}

void AdQualityService::Init(AdQualitySettings, std::optional<std::string>) {
  engine::NotBuiltYet("ads");
}

}  // namespace sdk::adquality
