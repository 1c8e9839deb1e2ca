#include "sdk/common/config/ConfigPersister.h"

#include "platform/http/Url.h"
#include "platform/storage/Files.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk::config {

namespace {

namespace files = platform::files;

const Logger& Log = LoggerManager::GetLogger("Orvane.ConfigSdk.FileSystemConfigPersister");

constexpr const char* kUnfinishedSuffix = ".tmp";

void DeleteIfFile(const std::string& file) {
  if (!files::FolderExists(file)) TryDelete(file);
}

std::optional<Bytes> ReadFile(const std::string& file, const std::string& root) {
  if (!files::Exists(file)) return std::nullopt;
  try {
    return DecompressFromFile(file);
  } catch (...) {
    Log.Error(Error::Current(),
              "An error occurred trying to retrieve the persisted config root '" + root + "'");
    DeleteIfFile(file);
    return std::nullopt;
  }
}

}  // namespace

FileSystemConfigPersister::FileSystemConfigPersister(std::string cacheDir,
                                                     const std::string& applicationVersion)
    : _cacheDir(std::move(cacheDir)) {
  try {
    const std::string versionFile = AddPath(_cacheDir, ".appversion");
    if (files::Exists(versionFile) && files::Read(versionFile) != applicationVersion)
      files::DeleteFolder(_cacheDir);
    files::Write(versionFile, applicationVersion);
    _initialized = true;
  } catch (const std::exception& error) {
    Log.Error("Could not create local config root cache directory " + _cacheDir +
              ", caching disabled: " + error.what());
  }
}

void FileSystemConfigPersister::Save(const std::string& root, const Bytes& body) {
  if (!_initialized) return;
  try {
    CompressToFile(body, FileOf(root) + kUnfinishedSuffix);
    files::Move(FileOf(root) + kUnfinishedSuffix, FileOf(root));
  } catch (...) {
    Log.Warn(Error::Current(), "An error occurred trying to persist config root '" + root + "'");
  }
}

std::optional<Bytes> FileSystemConfigPersister::Load(const std::string& root) {
  if (!_initialized) return std::nullopt;
  const std::string file = FileOf(root);
  std::optional<Bytes> unfinished = ReadFile(file + kUnfinishedSuffix, root);
  if (!unfinished) return ReadFile(file, root);

  std::error_code ignored;  // The next load finds the unfinished save again.
  std::filesystem::rename(file + kUnfinishedSuffix, file, ignored);
  return unfinished;
}

void FileSystemConfigPersister::Clear(const std::string& root) { DeleteIfFile(FileOf(root)); }

std::string FileSystemConfigPersister::FileOf(const std::string& root) const {
  return AddPath(_cacheDir, platform::Url::Escape(root));
}

}  // namespace sdk::config
