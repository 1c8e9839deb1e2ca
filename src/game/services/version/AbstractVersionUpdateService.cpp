#include "game/services/version/AbstractVersionUpdateService.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Settings.h"
#include "game/config/global/GlobalConfig.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/environment/EnvironmentManager.h"
#include "game/startup/environment/Version.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(VersionUpdateConfig) {
  ENGINE_FIELDS(minRequiredVersion, minRecommendedVersion, recommendedVersionNagFrequency);
}

Task<> AbstractVersionUpdateService::Init(Shared<MemoryCard> memoryCard) {
  _memoryCard = std::move(memoryCard);
  const auto text = co_await Assets::Load<TextAsset>(VersionUpdateConfig::kAddress);
  if (!text) co_return;
  try {
    _config = FromJson<VersionUpdateConfig>(Json::Parse(text->text, VersionUpdateConfig::kAddress));
  } catch (const std::exception& error) {
    Log::Warning("The update versions could not be read: {}", error.what());
  }
}

void AbstractVersionUpdateService::GetConfigVersionsIfAny() {
  const auto config =
      GameManager::IsInstanceValid() ? GameManager::Instance()->globalConfig : nullptr;
  if (!config || !config->gameVersions) return;
  _config.minRequiredVersion = config->gameVersions->minRequiredVersion;
  _config.minRecommendedVersion = config->gameVersions->minRecommendedVersion;
}

int AbstractVersionUpdateService::CompareVersions(std::string_view version,
                                                  std::string_view other) {
  const auto first = Version::TryParse(version);
  const auto second = Version::TryParse(other);
  if (!second) return first ? 1 : 0;
  if (!first) return -1;
  return *first < *second ? -1 : *first == *second ? 0 : 1;
}

bool AbstractVersionUpdateService::IsTargetVersionNewerThanCurrent(std::string_view version) {
  const auto target = Version::TryParse(version);
  const auto& current = EnvironmentManager::bundleVersion;
  return target && current && *current < *target;
}

bool AbstractVersionUpdateService::HasNagTimeLimitElapsed(DateTime lastNag, int frequencyHours) {
  const TimeSpan since(DateTime::UtcNow().Ticks() - lastNag.Ticks());
  return static_cast<int64_t>(since.TotalHours()) >= frequencyHours;
}

bool AbstractVersionUpdateService::ShouldRecommendUpdate() {
  if (!platform::Device::Profile().IsOnline()) return false;
  if (!IsTargetVersionNewerThanCurrent(_config.minRecommendedVersion)) return false;
  const auto user = _memoryCard->user;
  if (_config.recommendedVersionNagFrequency == UpdateFrequency::Once) {
    if (CompareVersions(user->GetLastUpdateNagVersion(), _config.minRecommendedVersion) >= 0)
      return false;
  } else if (!HasNagTimeLimitElapsed(user->GetLastUpdateNagTime(),
                                     static_cast<int>(_config.recommendedVersionNagFrequency))) {
    return false;
  }
  user->SetLastUpdateNagVersionAndTime(_config.minRecommendedVersion);
  return true;
}

void VersionUpdateServiceAndroid::UpdateApp() {
  platform::AddressOpener::Open(Settings::GetString(
      "app.storeLink", "https://play.google.com/store/apps/details?id=com.quillmoor.game"));
}

}  // namespace quillmoor
