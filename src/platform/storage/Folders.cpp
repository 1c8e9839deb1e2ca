/*
 * Picks the folders for lasting data and for the cache, and makes scratch folders. The setting
 * "data.dir" wins over the XDG variables, and those win over HOME.
 */
#include "platform/storage/Folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/system/Settings.h"
#include "engine/text/Strings.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A variable that is unset, empty or relative gives way to HOME, and without HOME to the working
// directory.
fs::path XdgFolder(const char* variable, const char* underHome) {
  const char* configured = std::getenv(variable);
  if (configured && configured[0] == '/') return fs::path(configured) / "quillmoor";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / underHome / "quillmoor";
}

/// A folder that cannot be made is still named: each write into it then reports the failure.
std::string Prepared(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return engine::strings::TrimEnd(fs::absolute(folder).string(), "/");
}

}  // namespace

std::string Folders::Data() {
  const fs::path chosen = engine::Settings::GetString("data.dir");
  return Prepared(chosen.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : chosen);
}

std::string Folders::Cache() {
  const fs::path chosen = engine::Settings::GetString("data.dir");
  // With "data.dir" set to "/srv/q", the cache is "/srv/q/cache".
  return Prepared(chosen.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : chosen / "cache");
}

// The X's are a template: mkdtemp overwrites them in place, so _path then holds the real name.
TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "quillmoor-XXXXXX") {
  if (!mkdtemp(_path.data())) throw IoError("Cannot create the temporary folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace platform
