/*
 * Gathers facts about the device into static fields and routes static questions to the registered
 * environment service. `Initialize` fills the common facts first and then lets the platform class
 * add its own. The static getters go through `Service`, so they depend on registration, while the
 * connection checks read the device profile directly. Alerts take two steps: `ShowAlert` stores a
 * callback, and `OnAlertViewDismissed` later hands it the answer.
 */
#include "game/startup/environment/EnvironmentManager.h"

#include "engine/text/Strings.h"
#include "engine/time/DateTime.h"
#include "game/common/logging/TBLogger.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/BuildSettings.h"
#include "platform/device/Device.h"

namespace quillmoor {

using platform::Device;

namespace {

// No entry is a prefix of another, so their order does not affect the match.
constexpr std::string_view kOperatingSystemTypes[] = {"iPhone OS", "Android OS", "Mac OS X", "iOS"};

Shared<EnvironmentManager> Registered() { return Service::Get<EnvironmentManager>(); }

}  // namespace

void EnvironmentManager::Initialize() {
  const platform::DeviceProfile& device = Device::Profile();
  deviceType = DeviceType::Handheld;
  deviceModel = device.model;
  processorCount = device.processorCount;
  ReadOperatingSystem(device.OperatingSystem());
  memoryTotalMegabytes = device.memoryMegabytes;
  bundleIdentifier = "EditorBundleID";
  // Runs last so that the platform class can replace values set above, such as the placeholder
  // `bundleIdentifier`.
  DeviceSpecificInit();
}

// The type and version are reset first, so an unknown system leaves "Unknown" and a default
// version, with the full description still kept.
void EnvironmentManager::ReadOperatingSystem(std::string description) {
  operatingSystemType = "Unknown";
  operatingSystemVersion = {};
  operatingSystemDescription = description;
  for (const std::string_view prefix : kOperatingSystemTypes) {
    if (!description.starts_with(prefix)) continue;
    operatingSystemType = prefix;
    // "Android OS 13 / API-33" is cut at " /" to "Android OS 13", loses its prefix and becomes
    // "13", then "13.0" below. Without a " /" the whole text is used.
    std::string version =
        strings::Trim(description.substr(0, description.find(" /")).substr(prefix.size()));
    if (!strings::Contains(version, ".")) version += ".0";
    operatingSystemVersion = Version::TryParse(version).value_or(Version{});
    return;
  }
}

std::string EnvironmentManager::GetSKUPluginManifestJson() {
  return BuildSettings::Get<std::string>("tarnwell.pluginManifestJson", "");
}

void EnvironmentManager::ShowAlert(ShowAlertDelegate showAlertDelegate, const std::string&,
                                   const std::string&, const std::string&, const std::string&) {
  if (!mShowAlertDelegate) mShowAlertDelegate = std::move(showAlertDelegate);
}

void EnvironmentManager::ShowAlert(ShowAlertDelegate showAlertDelegate, const std::string& message,
                                   const std::string& viewButtonText,
                                   const std::string& cancelButtonText) {
  ShowAlert(std::move(showAlertDelegate), "", message, viewButtonText, cancelButtonText);
}

int EnvironmentManager::diskSpaceFreeMegabytes() {
  return Registered()->GetDiskSpaceFreeMegabytes();
}
std::string EnvironmentManager::locale() { return Registered()->GetLocale(); }
std::string EnvironmentManager::deviceLanguage() { return Registered()->GetDeviceLanguage(); }
// Answers false while no service is registered; the getters around it need one.
bool EnvironmentManager::isMusicPlaying() {
  return Registered() && Registered()->GetIsMusicPlaying();
}
bool EnvironmentManager::areHeadphonesConnected() {
  return Registered()->GetAreHeadphonesConnected();
}
bool EnvironmentManager::isExternalLinksRestricted() {
  return Registered()->GetIsExternalLinksRestricted();
}
std::string EnvironmentManager::sku() { return Registered()->GetSKU(); }
std::string EnvironmentManager::skuPluginManifestJson() {
  return Registered()->GetSKUPluginManifestJson();
}
std::string EnvironmentManager::buildSettingsJson() { return Registered()->GetBuildSettingsJson(); }

// Only the argument is put in upper case, so the service must report its SKU in capitals: "Amazon"
// is compared as "AMAZON". An empty SKU matches nothing, not even an empty argument.
bool EnvironmentManager::IsSKU(std::string_view SKUToCompare) {
  return !sku().empty() && sku() == strings::ToUpper(SKUToCompare);
}

bool EnvironmentManager::hasInternetConnection() { return Device::Profile().IsOnline(); }

bool EnvironmentManager::hasWiFiInternetConnection() {
  return Device::Profile().reachability == platform::Reachability::LocalNetwork;
}

std::string EnvironmentManager::localTime() { return DateTime::UtcNow().ToString("s") + "Z"; }

std::string EnvironmentManager::SanitizeVersion(std::string_view version) {
  if (version.empty()) return "0.0.0";
  std::vector<std::string> parts = strings::Split(version.substr(0, version.find('-')), '.');
  if (parts.size() > 3) parts.resize(3);
  return strings::Join(parts, ".");
}

void EnvironmentManager::OnLowMemory() {
  TBLogger::LogWarning("EnvironmentManager", "The native platform reported low memory");
  LowMemoryEvent();
}

void EnvironmentManager::OnAlertViewDismissed(std::string_view message) {
  // The callback is cleared before it is called, so it may open another alert, whose own callback
  // then finds the place free. A message of "1" means OK and "2" means CANCEL; with nothing
  // pending, the message is dropped.
  const ShowAlertDelegate pending = std::exchange(mShowAlertDelegate, nullptr);
  if (pending)
    pending(strings::TryParseInt(message) == 1 ? ALERT_OPTION::OK : ALERT_OPTION::CANCEL);
}

}  // namespace quillmoor
