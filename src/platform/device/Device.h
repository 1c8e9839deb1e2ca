#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class DevicePlatform { Android, Apple };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// The phone that the game takes itself to be running on. Each field starts from the setting
/// "device.<field>", or "app.<field>" for the app's (see docs/platform.md).
struct DeviceProfile {
  bool IsApple() const { return platform == DevicePlatform::Apple; }
  bool IsOnline() const { return reachability != Reachability::NotReachable; }
  /// "Android OS 13 / API-33" or "iOS 16.4".
  std::string OperatingSystem() const;
  /// The locale's first part: "en".
  std::string Language() const;

  DevicePlatform platform = DevicePlatform::Android;
  std::string osVersion = "13";
  std::string manufacturer = "Quillmoor";
  std::string model = "Desktop";
  int processorCount = 8;
  int memoryMegabytes = 6144;
  std::int64_t storageTotalBytes = std::int64_t{64} << 30;
  std::int64_t storageFreeBytes = std::int64_t{16} << 30;
  Reachability reachability = Reachability::LocalNetwork;
  std::string locale = "en_US";
  std::string country = "US";
  std::string deviceId;       ///< Made at first run and kept with the data folder.
  std::string advertisingId;  ///< Likewise.
  bool limitAdTracking = false;
  bool notificationsEnabled = true;

  std::string bundleId = "com.orvane.quillmoor";
  std::string appName = "Quillmoor";
  std::string appVersion = "1.0.0";
  std::string sku = "GOOGLE";  ///< The store that the build is for.
};

/// The one device profile that every subsystem shares.
class Device {
 public:
  /// May be changed while running: `Device::Profile().reachability = Reachability::NotReachable`.
  static DeviceProfile& Profile();
  /// Reads the settings anew at the next use.
  static void Reset();

  /// The setting "debug.tools"; off unless asked for.
  static bool DebugToolsEnabled();
};

}  // namespace platform
