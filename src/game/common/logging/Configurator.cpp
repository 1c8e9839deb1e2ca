/*
 * Builds one JSON configuration from several files and hands out its sections by system name. Init
 * merges the files from the lowest priority to the highest, so later ones overwrite earlier ones;
 * before it runs, no system is found. The merging functions take their target by value and write
 * through it, so the code relies on copies of a Json object sharing their members. The sections
 * handed out are therefore live parts of mDictionary.
 */
#include "game/common/logging/Configurator.h"

#include "engine/assets/Assets.h"
#include "engine/text/Strings.h"
#include "game/common/logging/TBLogger.h"
#include "game/common/text/AesCipher.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace quillmoor {

namespace {

constexpr char kSystems[] = "Systems";
constexpr char kEnabled[] = "enabled";

std::optional<std::string> ReadText(const Configurator::ConfigurationFileInfo& file) {
  if (!file.IsResourceFile)
    return platform::files::TryRead(platform::Folders::Data() + "/" + file.FileName);
  // Resources are looked up without their extension: "LocalConfig.txt" becomes
  // "Configuration/LocalConfig". A name without a dot is used whole.
  const std::string stem = file.FileName.substr(0, file.FileName.rfind('.'));
  const auto resource = Assets::Find<TextAsset>("Configuration/" + stem);
  return resource ? std::optional(resource->text) : std::nullopt;
}

// Text that cannot be decrypted comes back unchanged, so a file marked as encrypted may also hold
// plain JSON.
std::string DecryptedOrRaw(const std::string& text, const std::string& key) {
  try {
    return AesCipher::Decrypt(text, key);
  } catch (const std::exception&) {
    return text;
  }
}

// A missing file and a text that does not parse both give null, which Merge ignores, so the other
// files still apply.
Json Load(const Configurator::ConfigurationFileInfo& file) {
  const auto text = ReadText(file);
  if (!text) return {};
  return Json::TryParse(file.IsEncrypted ? DecryptedOrRaw(*text, file.EncryptionKey) : *text)
      .value_or(Json());
}

// With {"a": {"x": 1}} as the original and {"a": {"x": 2, "y": 3}} as the other, the result is
// {"a": {"x": 2, "y": 3}} if the other wins and {"a": {"x": 1, "y": 3}} if not. Keys that only the
// original has stay in both cases.
void Merge(Json original, const Json& other, bool otherWins) {
  if (!original.IsObject() || !other.IsObject()) return;
  for (const auto& [key, value] : other.Members()) {
    if (original.Contains(key) && value.IsObject()) {
      // If the original holds something other than an object here, AsDic logs it and returns null.
      // The inner call then does nothing and the original's value stays, whichever side wins.
      Merge(ObjectExtension::AsDic(original[key]), value, otherWins);
    } else if (otherWins || !original.Contains(key)) {
      original.Set(key, value);
    }
  }
}

}  // namespace

// The list is shared by all configurators and can be changed through the reference; a change
// counts from the next Init.
std::vector<Configurator::ConfigurationFileInfo>& Configurator::GetConfigurationFilesByPriority() {
  static std::vector<ConfigurationFileInfo> mConfigurationFilesByPriority = {
      {"DeviceConfig.txt", false}, {"LocalConfig.txt", true}, {"ApplicationConfig.txt", true}};
  return mConfigurationFilesByPriority;
}

std::string Configurator::GetDefaultConfigurationPath() {
  return QuillmoorConstants::APPLICATION_DATA_PATH() + GetDefaultConfigurationSubdirectory();
}

void Configurator::Init() {
  // Starting from a new object drops whatever was set at run time since the last Init.
  mDictionary = Json::Object();
  const auto& files = GetConfigurationFilesByPriority();
  // The list has the highest priority first, so it is walked backwards: DeviceConfig.txt is merged
  // last and its values win.
  for (auto file = files.rbegin(); file != files.rend(); ++file)
    MergeInDictionary(mDictionary, Load(*file));
}

Json Configurator::GetDictionaryForSystem(std::string_view systemName) const {
  if (!mDictionary.Contains(kSystems)) {
    Log::Info("Configurator dictionary has no systems!  Is there a config file?");
    return {};
  }
  if (const Json* section = mDictionary[kSystems].Find(systemName))
    return ObjectExtension::AsDic(*section);
  TBLogger::LogWarning("Configurator",
                       fmt::format("Cannot find system {} in Configuration files.", systemName));
  return {};
}

bool Configurator::IsSystemEnabled(std::string_view systemName) const {
  // A system without a section counts as enabled, though the look-up still logs that it is
  // missing.
  return GetDictionaryForSystem(systemName)[kEnabled].BoolOr(true);
}

void Configurator::SetSystemEnabled(std::string_view systemName, bool enabled) {
  // Writes straight into the shared section. For an unknown system nothing happens, and no section
  // is created.
  if (Json section = GetDictionaryForSystem(systemName); section.IsObject())
    section.Set(kEnabled, enabled);
}

void Configurator::SetDictionaryForSystem(std::string_view systemName, const Json& dictionary) {
  const Json systems = DictionaryExtension::GetOrAddDic(mDictionary, kSystems);
  MergeInDictionary(DictionaryExtension::GetOrAddDic(systems, systemName), dictionary);
}

void Configurator::InsertNewSystemIntoDictionary(std::string_view systemName,
                                                 Json systemDictionary) {
  // The key would otherwise be merged into the section as a setting. The caller's object loses it
  // too, as both share their members.
  systemDictionary.Remove("system");
  SetDictionaryForSystem(systemName, systemDictionary);
}

void Configurator::MergeInDictionary(Json originalDictionary,
                                     const Json& higherPriorityDictionary) {
  Merge(originalDictionary, higherPriorityDictionary, true);
}

void Configurator::MergeInDictionaryPreserveOldValues(Json originalDictionary,
                                                      const Json& lowerPriorityDictionary) {
  Merge(originalDictionary, lowerPriorityDictionary, false);
}

Json ObjectExtension::AsDic(const Json& obj) {
  if (obj.IsObject()) return obj;
  TBLogger::LogFatal(obj.ToString(),
                     "Attempting to access a dictionary using a context does not contain a "
                     "dictionary is not a dictionary");
  return {};
}

Json DictionaryExtension::GetOrAddDic(Json thisDictionary, std::string_view key) {
  // A stored null is replaced just like a missing key. A value of another type is left in place,
  // and the caller gets null.
  if (thisDictionary[key].IsNull()) thisDictionary.Set(key, Json::Object());
  return ObjectExtension::AsDic(thisDictionary[key]);
}

Json ConfigurationHelper::GetSKUDictionaryFromSystemDictionary(const Json& valuesDictionary,
                                                               std::string_view targetSkuName) {
  Json found;
  if (!valuesDictionary["SKUs"].IsArray()) return found;
  for (const Json& entry : valuesDictionary["SKUs"].Items()) {
    const Json skus = ObjectExtension::AsDic(entry);
    for (const auto& [sku, values] : skus.Members()) {
      // The search goes on after a match, so a later entry replaces an earlier one. For [{"a":
      // {"v": 1}}, {"A": {"v": 2}}] and the target "a" the result is {"v": 2}.
      if (strings::EqualsIgnoreCase(sku, targetSkuName)) found = ObjectExtension::AsDic(values);
    }
  }
  return found;
}

// Names must match in letter case: "iOS" is known, "ios" gives no platform.
std::optional<ConfigurationHelper::RuntimePlatform>
ConfigurationHelper::GetRuntimePlatformFromString(std::string_view platformName) {
  if (platformName == "iOS") return RuntimePlatform::IPhonePlayer;
  if (platformName == "Android") return RuntimePlatform::Android;
  if (platformName == "MacOSX") return RuntimePlatform::OSXPlayer;
  if (platformName == "Windows" || platformName == "Windows64")
    return RuntimePlatform::WindowsPlayer;
  return std::nullopt;
}

std::string ConfigurationHelper::GetRuntimePlaformString() {
  // Any device that is not an Apple one counts as "Android". Both results are names that
  // GetRuntimePlatformFromString accepts.
  return platform::Device::Profile().IsApple() ? "iOS" : "Android";
}

}  // namespace quillmoor
