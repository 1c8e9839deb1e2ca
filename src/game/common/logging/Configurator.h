#pragma once

#include "engine/json/Json.h"
#include "game/Game.h"

namespace quillmoor {

/// Merges up to three JSON texts, one on the device and two shipped with the app, into one
/// configuration with a section for each system under "Systems".
class Configurator {
 public:
  struct ConfigurationFileInfo {
    std::string FileName;
    bool IsResourceFile =
        false;  ///< Shipped under "Configuration/" rather than in the data folder.
    bool IsEncrypted = false;
    std::string EncryptionKey{};
  };

  /// Highest priority first.
  static std::vector<ConfigurationFileInfo>& GetConfigurationFilesByPriority();
  static std::string GetDefaultConfigurationSubdirectory() { return "/Resources/Configuration/"; }
  static std::string GetDefaultConfigurationPath();

  /// Reads and merges the files that exist.
  void Init();

  const Json& GetDictionary() const { return mDictionary; }
  /// The system's section, or null.
  Json GetDictionaryForSystem(std::string_view systemName) const;
  /// True unless its section says otherwise.
  bool IsSystemEnabled(std::string_view systemName) const;
  void SetSystemEnabled(std::string_view systemName, bool enabled);
  /// Merges into the system's section, creating it when it is missing.
  void SetDictionaryForSystem(std::string_view systemName, const Json& dictionary);
  void InsertNewSystemIntoDictionary(std::string_view systemName, Json systemDictionary);

  /// Objects merge member by member; any other value, arrays too, replaces the original's.
  static void MergeInDictionary(Json originalDictionary, const Json& higherPriorityDictionary);
  /// The same, except that the original's values stay.
  static void MergeInDictionaryPreserveOldValues(Json originalDictionary,
                                                 const Json& lowerPriorityDictionary);

  const std::string& GetConfigurationPath() const { return mConfigurationPath; }
  void SetConfigurationPath(std::string configurationPath) {
    mConfigurationPath = std::move(configurationPath);
  }

 private:
  Json mDictionary = Json::Object();
  std::string mConfigurationPath = GetDefaultConfigurationPath();
};

/// Reading any JSON value as an object.
struct ObjectExtension {
  /// The object itself, or null after a fatal log line.
  static Json AsDic(const Json& obj);
};

/// Growing nested JSON objects.
struct DictionaryExtension {
  static Json GetOrAddDic(Json thisDictionary, std::string_view key);
};

/// Look-ups of the configuration for one store or platform.
struct ConfigurationHelper {
  enum class RuntimePlatform { IPhonePlayer, Android, OSXPlayer, WindowsPlayer };

  /// The last entry of "SKUs" for that store, in any letter case; null when there is none.
  static Json GetSKUDictionaryFromSystemDictionary(const Json& valuesDictionary,
                                                   std::string_view targetSkuName);
  static std::optional<RuntimePlatform> GetRuntimePlatformFromString(std::string_view platformName);
  static std::string GetRuntimePlaformString();
};

}  // namespace quillmoor
