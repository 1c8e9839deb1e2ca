/*
 * Keeps the device level as an integer preference and reads the simulated level from the
 * BlackBoard.
 */
#include "game/presentation/quality/QualityConfig.h"

#include "game/match3/config/BlackBoard.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {
namespace {

constexpr std::string_view kPreferenceKey = "CustomDeviceLevel";

}  // namespace

QualityConfig::DeviceLevel QualityConfig::CustomDeviceLevel() {
  // Saved values are the enumerators' numbers, such as 20 for Low, so renumbering the enum would
  // change the meaning of stored preferences.
  return DeviceLevel(platform::Preferences::GetInt(kPreferenceKey, int(DeviceLevel::Low)));
}

void QualityConfig::SetCustomDeviceLevel(DeviceLevel level) {
  platform::Preferences::SetInt(kPreferenceKey, int(level));
}

QualityConfig::DeviceLevel QualityConfig::SimulatedDeviceLevel() {
  return DeviceLevel(BlackBoard::Instance()->editorDeviceLevel);
}

}  // namespace quillmoor
