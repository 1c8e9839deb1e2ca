#pragma once

#include "engine/reflect/Enum.h"
#include "game/Game.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {

/// Names the backend environment. This build always talks to production, whose addresses are
/// settings.
class ServerEnvironmentManager : public Object {
 public:
  enum class Environment { Dev, Dev2, QA, Staging, Prod };

  static constexpr char CustomEnvironmentKey[] = "ServerEnvironmentManager.CustomEnvironment";

  Environment GetEnvironment() const { return Environment::Prod; }
  static bool ShouldShowEnvironmentMenu() { return false; }

  /// Stores a tester's choice, which this build does not read back.
  static void SetCustomEnvironment(Environment environment) {
    platform::Preferences::SetString(CustomEnvironmentKey, EnumName(environment));
  }

  static Environment GetEditorPrefsServerEnvironment() {
    return GetEnumValFromString("Prod", Environment::Prod);
  }

  template <class T>
  static T GetEnumValFromString(std::string_view value, T defaultValue = {}) {
    return ParseEnum<T>(value).value_or(defaultValue);
  }
};

}  // namespace quillmoor
