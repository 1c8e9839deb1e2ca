/*
 * Produces the library list once per object, from memory, then the stored file, then the built-in
 * records, which are written back to the file. Trouble with the file is logged and never reaches
 * the caller.
 */
#include "sdk/common/settings/LibraryBuildInfo.h"

#include "platform/storage/Files.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Utils.LibraryBuildInfo");

struct Versions {
  void DescribeJson(JsonTable& table) {
    table.Member("AppVersion", AppVersion).Member("Libraries", Libraries);
  }

  std::string AppVersion;
  std::optional<LibraryBuildInfo::Libraries> Libraries;
};

}  // namespace

void BuildInfo::DescribeJson(JsonTable& table) {
  SDK_JSON_MEMBERS(table, Name, Version, BuildTime, Organization, Dependencies,
                   OptionalDependencies);
}

// An empty _file turns off both reading and writing.
LibraryBuildInfo::LibraryBuildInfo(std::string appVersion, const std::string& storePath)
    : _appVersion(std::move(appVersion)),
      _file(storePath.empty() ? "" : AddPath(storePath, ".library-versions.json")) {}

const LibraryBuildInfo::Libraries& LibraryBuildInfo::List() {
  if (!_list) _list = ReadStored();
  if (_list) return *_list;
  _list.emplace();
  // Keyed by name, so of two records with the same name the later one stays.
  for (const BuildInfo& library : OrvaneBuildInfo()) (*_list)[library.Name] = library;
  if (!_file.empty()) Store();
  return *_list;
}

std::optional<LibraryBuildInfo::Libraries> LibraryBuildInfo::ReadStored() const {
  if (_file.empty() || !platform::files::Exists(_file)) return std::nullopt;
  try {
    const auto stored = FromJson<Versions>(platform::files::Read(_file));
    // A file written by app version 1.2 is ignored by 1.3; List then rebuilds the list and
    // overwrites the file.
    if (stored.AppVersion == _appVersion) return stored.Libraries;
  } catch (...) {
    Log.Warn(Error::Current(), "An error occurred parsing file " + _file);
  }
  return std::nullopt;
}

void LibraryBuildInfo::Store() const {
  try {
    platform::files::Write(_file,
                           ToJson(Versions{_appVersion, _list}, AdvancedFormatting::Indented));
  } catch (...) {
    // The list in memory still serves this run.
    Log.Error(Error::Current(), "An error occurred saving file " + _file);
  }
}

}  // namespace sdk
