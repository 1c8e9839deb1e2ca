/*
 * Answers native calls by method name from the device profile, using functions that the
 * constructor defines. Calls that need no arguments go through Answer, which wraps a plain
 * function; showAlert reads its arguments and is defined directly. The profile is asked for again
 * at each call, not copied at construction.
 */
#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"

namespace local {
namespace {

using engine::Json;
using platform::Device;
using platform::NativeArguments;

/// The phone's environment plug-in, answering from the device profile.
class EnvironmentPlugin : public platform::NativeObject {
 public:
  EnvironmentPlugin() {
    Answer("getBundleIdentifier", [] { return Device::Profile().bundleId; });
    Answer("getBundleVersion", [] { return Device::Profile().appVersion; });
    Answer("getSKU", [] { return Device::Profile().sku; });
    Answer("getLocale", [] { return Device::Profile().locale; });
    Answer("getDeviceLanguage", [] { return Device::Profile().Language(); });
    // Shifting right by 20 bits divides by 1,048,576 and drops the remainder: 3,500,000 bytes give
    // 3.
    Answer("getDiskSpaceFreeMegabytes", [] { return Device::Profile().storageFreeBytes >> 20; });
    Answer("areNotificationsEnabled", [] { return Device::Profile().notificationsEnabled; });
    for (const char* name : {"getSKUPluginManifestJson", "getBuildSettingsJson"}) {
      Answer(name, [] { return "{}"; });
    }
    for (const char* name :
         {"getIsMusicPlaying", "getAreHeadphonesConnected", "getIsExternalLinksRestricted"}) {
      Answer(name, [] { return false; });
    }
    // A desktop has no settings page for the app and reports no headphones.
    for (const char* name : {"getInstance", "listenForHeadphonesConnected", "openSettings"}) {
      Answer(name, [] { return Json(); });
    }
    // The alert becomes a log line, so no window opens and nothing waits for the player.
    Define("showAlert", [](const NativeArguments& texts) {
      engine::Log::Warning("Alert: {} {}", texts.at(0), texts.at(1));
      return Json();
    });
  }

 private:
  // The wrapper captures `value` by copy, because it is called long after the constructor's
  // temporary function has gone.
  void Answer(std::string_view method, const std::function<Json()>& value) {
    Define(method, [value](const NativeArguments&) { return value(); });
  }
};

[[maybe_unused]] const bool kRegistered = platform::NativeBridge::RegisterClass(
    "com.pelvar.tarnwell.utils.EnvironmentManager",
    [](const NativeArguments&) { return std::make_shared<EnvironmentPlugin>(); });

}  // namespace
}  // namespace local
