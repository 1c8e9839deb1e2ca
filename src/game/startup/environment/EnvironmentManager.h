#pragma once

#include "game/Game.h"
#include "game/startup/environment/Version.h"

namespace quillmoor {

/// The device and the application package. The static facts are filled by `Initialize`; the static
/// functions ask the registered service.
class EnvironmentManager : public Object {
 public:
  enum class ALERT_OPTION { NONE, CANCEL, OK, SIZE };
  enum class DeviceType { Unknown, Handheld, Console, Desktop };
  using ShowAlertDelegate = Action<ALERT_OPTION>;

  EnvironmentManager() { instance = this; }

  virtual void Initialize();
  virtual std::string GetSKU() = 0;
  virtual std::string GetSKUPluginManifestJson();
  virtual int GetDiskSpaceFreeMegabytes() { return -1; }
  virtual std::string GetLocale() { return {}; }
  virtual std::string GetDeviceLanguage() { return {}; }
  virtual bool GetIsMusicPlaying() { return false; }
  virtual bool GetAreHeadphonesConnected() { return false; }
  virtual bool GetIsExternalLinksRestricted() { return false; }
  virtual std::string GetBuildSettingsJson() { return {}; }
  virtual bool AreNotificationsEnabled() { return true; }
  /// A native dialog of two buttons. While one is pending, a second keeps the first's callback.
  virtual void ShowAlert(ShowAlertDelegate showAlertDelegate, const std::string& title,
                         const std::string& message, const std::string& viewButtonText,
                         const std::string& cancelButtonText);
  void ShowAlert(ShowAlertDelegate showAlertDelegate, const std::string& message,
                 const std::string& viewButtonText, const std::string& cancelButtonText);
  /// Opens the app's page in the device's settings.
  virtual void OpenSettings() {}

  static int diskSpaceFreeMegabytes();
  static std::string locale();
  static std::string deviceLanguage();
  static bool isMusicPlaying();
  static bool areHeadphonesConnected();
  static bool isExternalLinksRestricted();
  static std::string sku();
  static std::string skuPluginManifestJson();
  static std::string buildSettingsJson();
  static bool IsSKU(std::string_view SKUToCompare);
  static bool isAmazon() { return IsSKU("Amazon"); }

  static bool hasInternetConnection();
  static bool hasWiFiInternetConnection();
  /// UTC, despite its name: "2027-01-31T12:00:00Z".
  static std::string localTime();
  /// Cuts a suffix such as "-rc1" and a fourth number; an empty text gives "0.0.0".
  static std::string SanitizeVersion(std::string_view version);

  // Notifications from the native side.
  static void OnFocusChanged(std::string_view focused) { FocusChangedEvent(focused != "0"); }
  static void OnHeadphonesConnected(std::string_view connected) {
    HeadphonesConnectedEvent(connected == "true");
  }
  static void OnLowMemory();
  static void OnAlertViewDismissed(std::string_view message);

  static inline Event<bool> FocusChangedEvent;
  static inline Event<bool> HeadphonesConnectedEvent;
  static inline Event<> LowMemoryEvent;

  static constexpr Version engineVersion{1, 0, 0};
  static inline Ref<EnvironmentManager> instance;  ///< The last one constructed.
  static inline std::string deviceModel;
  static inline DeviceType deviceType = DeviceType::Unknown;
  static inline int processorCount = 0;
  static inline std::string operatingSystemType = "Unknown";
  static inline Version operatingSystemVersion;
  static inline std::string operatingSystemDescription;
  static inline int memoryTotalMegabytes = 0;
  static inline std::string bundleIdentifier;
  static inline std::optional<Version> bundleVersion;  ///< None when its text is no version.
  static inline std::string bundleVersionString;
  static inline std::string bundleVersionCode;

 protected:
  virtual void DeviceSpecificInit() = 0;

 private:
  static void ReadOperatingSystem(std::string description);

  static inline ShowAlertDelegate mShowAlertDelegate;
};

}  // namespace quillmoor
