/*
 * Connects the environment service to a native Android plug-in, in both directions. Questions go
 * out through `Ask`, while notifications come back by method name through `ReceiveNotification` to
 * the static handlers of the base class.
 */
#include "game/startup/environment/EnvironmentManagerAndroid.h"

#include "game/startup/environment/BuildSettings.h"

namespace quillmoor {

using platform::NativeBridge;

namespace {

constexpr char kPluginClass[] = "com.pelvar.tarnwell.utils.EnvironmentManager";

// The names must match the plug-in's exactly; an unknown one is ignored.
void ReceiveNotification(const std::string& method, const std::string& message) {
  if (method == "OnFocusChanged") EnvironmentManager::OnFocusChanged(message);
  if (method == "OnHeadphonesConnected") EnvironmentManager::OnHeadphonesConnected(message);
  if (method == "OnLowMemory") EnvironmentManager::OnLowMemory();
  if (method == "OnAlertViewDismissed") EnvironmentManager::OnAlertViewDismissed(message);
}

}  // namespace

void EnvironmentManagerAndroid::DeviceSpecificInit() {
  if (NativeBridge::HasClass(kPluginClass))
    m_androidEnvironmentManager = NativeBridge::Instance(kPluginClass);
  // Set before listening starts, so that an early headphone notification finds its receiver.
  NativeBridge::SetReceiver("EnvironmentManager", &ReceiveNotification);
  Ask("listenForHeadphonesConnected");
  bundleIdentifier = Ask("getBundleIdentifier").StringOr();
  bundleVersionString = Ask("getBundleVersion").StringOr();
  // The parsed version drops suffixes, while `bundleVersionString` keeps the full text.
  bundleVersion = Version::TryParse(SanitizeVersion(bundleVersionString));
  // Reads back through the registered service and this plug-in, so the object must already be
  // registered and the plug-in fetched above.
  BuildSettings::LoadSettings();
}

std::string EnvironmentManagerAndroid::GetSKU() {
  // An empty answer is not remembered, so the next call asks again.
  if (_sku.empty()) _sku = Ask("getSKU").StringOr();
  return _sku;
}

void EnvironmentManagerAndroid::ShowAlert(ShowAlertDelegate showAlertDelegate,
                                          const std::string& title, const std::string& message,
                                          const std::string& viewButtonText,
                                          const std::string& cancelButtonText) {
  // The callback is stored before the dialog opens, so that a quick answer finds it.
  EnvironmentManager::ShowAlert(std::move(showAlertDelegate), title, message, viewButtonText,
                                cancelButtonText);
  Ask("showAlert", {title, message, viewButtonText, cancelButtonText});
}

void EnvironmentManagerAndroid::OpenSettings() {
  Guarded("OpenSettings", [this] { Ask("openSettings"); });
}

// Without a plug-in the answer is an empty `Json`, and callers fall back on their `Or` defaults.
Json EnvironmentManagerAndroid::Ask(std::string_view method,
                                    const platform::NativeArguments& arguments) {
  return m_androidEnvironmentManager ? m_androidEnvironmentManager->Call(method, arguments)
                                     : Json();
}

}  // namespace quillmoor
