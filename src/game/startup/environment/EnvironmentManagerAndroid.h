/*
 * Declares the environment service that answers by calling a native plug-in. The getters ask
 * afresh on each call, except `GetSKU`, which keeps its first non-empty answer. The plug-in is
 * fetched in `DeviceSpecificInit`, so questions asked before `Initialize` get default answers.
 */
#pragma once

#include "game/startup/environment/EnvironmentManager.h"
#include "platform/device/NativeBridge.h"

namespace quillmoor {

/// The environment as the phone's native plug-in tells it.
class EnvironmentManagerAndroid : public EnvironmentManager {
 public:
  using EnvironmentManager::ShowAlert;

  std::string GetSKU() override;
  std::string GetSKUPluginManifestJson() override {
    return Ask("getSKUPluginManifestJson").StringOr();
  }
  int GetDiskSpaceFreeMegabytes() override { return Ask("getDiskSpaceFreeMegabytes").IntOr(); }
  std::string GetLocale() override { return Ask("getLocale").StringOr(); }
  std::string GetDeviceLanguage() override { return Ask("getDeviceLanguage").StringOr(); }
  bool GetIsMusicPlaying() override { return Ask("getIsMusicPlaying").BoolOr(); }
  bool GetAreHeadphonesConnected() override { return Ask("getAreHeadphonesConnected").BoolOr(); }
  bool GetIsExternalLinksRestricted() override {
    return Ask("getIsExternalLinksRestricted").BoolOr();
  }
  std::string GetBuildSettingsJson() override { return Ask("getBuildSettingsJson").StringOr(); }
  // Without an answer, notifications count as enabled, as in the base class.
  bool AreNotificationsEnabled() override { return Ask("areNotificationsEnabled").BoolOr(true); }
  // This override would hide the base's four-argument overload, were it not for the
  // using-declaration above.
  void ShowAlert(ShowAlertDelegate showAlertDelegate, const std::string& title,
                 const std::string& message, const std::string& viewButtonText,
                 const std::string& cancelButtonText) override;
  void OpenSettings() override;

 protected:
  void DeviceSpecificInit() override;

 private:
  /// Null when there is no plug-in.
  Json Ask(std::string_view method, const platform::NativeArguments& arguments = {});

  // Stays null when the plug-in's class is not found, which `Ask` checks on each call.
  std::shared_ptr<platform::NativeObject> m_androidEnvironmentManager;
  std::string _sku;
};

}  // namespace quillmoor
