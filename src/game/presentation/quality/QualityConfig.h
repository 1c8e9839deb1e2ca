#pragma once

namespace quillmoor {

/// How much presentation this device is trusted with. The game never measures it: it is `Low`
/// unless the stored preference was set from outside.
class QualityConfig {
 public:
  enum class DeviceLevel {
    NotSet = 5,
    VeryLow = 10,
    Low = 20,
    Medium = 30,
    High = 40,
    VeryHigh = 50
  };

  static DeviceLevel GetDeviceLevel() { return CustomDeviceLevel(); }
  static DeviceLevel CustomDeviceLevel();
  static void SetCustomDeviceLevel(DeviceLevel level);
  /// The level for trying out scenes, kept in the level context.
  static DeviceLevel SimulatedDeviceLevel();
};

}  // namespace quillmoor
