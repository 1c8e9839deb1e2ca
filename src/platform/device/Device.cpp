/*
 * Builds the phone's profile from defaults, a stored identifier file and the settings, and keeps
 * one copy for the process. The first request for the profile loads the identifiers, picks the
 * platform, then lets the settings override field by field. The copy lives until a reset, which
 * also discards changes made to it while running.
 */
#include "platform/device/Device.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/system/Guid.h"
#include "engine/system/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/JsonFile.h"

namespace platform {
namespace {

using engine::Settings;

std::optional<DeviceProfile> current;

// The field's present value is the fallback, so an absent setting leaves the default in place.
void Read(const char* key, std::string& field) { field = Settings::GetString(key, field); }
void Read(const char* key, int& field) { field = Settings::GetInt(key, field); }
void Read(const char* key, bool& field) { field = Settings::GetBool(key, field); }
// Parsed from the text as 64 bits because these sizes can exceed an int: the default total, 64 <<
// 30, is 68,719,476,736.
void Read(const char* key, std::int64_t& field) {
  if (const auto text = Settings::Find(key)) field = engine::strings::ParseInt64(*text);
}

/// `names` are in the order of the enumeration.
template <class Enum>
void Read(const char* key, Enum& field, const std::vector<std::string>& names) {
  const std::optional<std::string> text = Settings::Find(key);
  if (!text) return;
  const auto found = std::ranges::find(names, engine::strings::ToLower(*text));
  if (found == names.end()) {
    throw engine::FormatError(fmt::format("Setting {}: \"{}\" is not one of {}", key, *text,
                                          engine::strings::Join(names, ", ")));
  }
  // The position in the list becomes the enumerator: "carrier" is found at 1, which is
  // CarrierData. The setting was lowercased for the search, so `names` must be in lower case.
  field = static_cast<Enum>(found - names.begin());
}

/// The identifiers outlive the preferences, as a phone's do.
void LoadIdentifiers(DeviceProfile& profile) {
  const std::string path = files::Join(Folders::Data(), "device.json");
  engine::Json stored = ReadJsonObject(path);
  // Both identifiers are made anew if either is missing or not a string. The outcome of the write
  // is not looked at, so if it fails the new ones still serve this run.
  if (!stored["deviceId"].IsString() || !stored["advertisingId"].IsString()) {
    stored.Set("deviceId", engine::Guid::NewGuid().ToString("N").substr(0, 16));
    stored.Set("advertisingId", engine::Guid::NewGuid().ToString());
    files::TryWrite(path, stored.Dump(2));
  }
  profile.deviceId = stored["deviceId"].AsString();
  profile.advertisingId = stored["advertisingId"].AsString();
}

DeviceProfile FromSettings() {
  DeviceProfile profile;
  LoadIdentifiers(profile);
  // The platform is read first because it changes the defaults of the version and the store, which
  // the reads below may still override.
  Read("device.platform", profile.platform, {"android", "apple"});
  if (profile.IsApple()) {
    profile.osVersion = "16.4";
    profile.sku = "APPLE";
  }
  Read("device.osVersion", profile.osVersion);
  Read("device.manufacturer", profile.manufacturer);
  Read("device.model", profile.model);
  Read("device.processorCount", profile.processorCount);
  Read("device.memoryMegabytes", profile.memoryMegabytes);
  Read("device.storageTotalBytes", profile.storageTotalBytes);
  Read("device.storageFreeBytes", profile.storageFreeBytes);
  Read("device.reachability", profile.reachability, {"none", "carrier", "local"});
  Read("device.locale", profile.locale);
  Read("device.country", profile.country);
  Read("device.deviceId", profile.deviceId);
  Read("device.advertisingId", profile.advertisingId);
  Read("device.limitAdTracking", profile.limitAdTracking);
  Read("device.notificationsEnabled", profile.notificationsEnabled);
  Read("app.bundleId", profile.bundleId);
  Read("app.name", profile.appName);
  Read("app.version", profile.appVersion);
  Read("app.sku", profile.sku);
  return profile;
}

}  // namespace

std::string DeviceProfile::OperatingSystem() const {
  if (IsApple()) return "iOS " + osVersion;
  // Version "13.1" gives 13 and so level 33; "12" has no point, is taken whole and gives 31. Text
  // that is not a number counts as 0.
  const int major =
      engine::strings::TryParseInt(osVersion.substr(0, osVersion.find('.'))).value_or(0);
  const int apiLevel = major + (major >= 13 ? 20 : 19);
  return fmt::format("Android OS {} / API-{}", osVersion, apiLevel);
}

std::string DeviceProfile::Language() const { return locale.substr(0, locale.find_first_of("_-")); }

DeviceProfile& Device::Profile() {
  // A malformed setting makes FromSettings throw before the assignment, so the next call tries
  // again.
  if (!current) current = FromSettings();
  return *current;
}

void Device::Reset() { current.reset(); }

bool Device::DebugToolsEnabled() { return Settings::GetBool("debug.tools"); }

}  // namespace platform
