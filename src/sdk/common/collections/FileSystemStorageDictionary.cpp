#include "sdk/common/collections/FileSystemStorageDictionary.h"

#include "platform/crypto/Encoding.h"
#include "platform/storage/Files.h"
#include "sdk/common/extensions/ByteExtensions.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

namespace files = platform::files;

const Logger& Log =
    LoggerManager::GetLogger("Orvane.CommonSdk.Collections.FileSystemStorageDictionary");
const Logger& FactoryLog =
    LoggerManager::GetLogger("Orvane.CommonSdk.Collections.FileSystemStorageDictionaryFactory");

/// Marks a folder that has been moved from its older, plain Base64 name.
constexpr const char* VersionFile = ".b64url";

std::string PathFor(const std::string& folder, const std::string& name) {
  // An empty name would stand for the folder itself.
  if (name.empty()) throw std::invalid_argument("A stored name cannot be empty");
  return AddPath(folder, FileSafeToBase64(name));
}

void LogFailure(const std::function<void()>& fileOperation, CallSite site = CallSite()) {
  try {
    fileOperation();
  } catch (const std::exception& error) {
    Log.Error(Error::Current(), error.what(), site);
  }
}

}  // namespace

FileSystemStorageDictionary::FileSystemStorageDictionary(std::string nspace, std::string rootPath)
    : AbstractStorageDictionary(std::move(nspace)), _rootPath(std::move(rootPath)) {
  LogFailure([this] { files::CreateFolder(_rootPath); });
}

void FileSystemStorageDictionary::LoadFromStorage(Entries& entries) {
  AdoptLegacyFolder();
  try {
    for (const std::string& file : files::List(_rootPath)) {
      if (files::NameOf(file) == VersionFile) continue;
      try {
        entries.emplace(FileSafeFromBase64(files::NameOf(file)), files::Read(file));
      } catch (const std::exception&) {
        Log.Error("Bad key in filesystem: " + file);
        files::Delete(file);
      }
    }
  } catch (const std::exception&) {
    Log.Error("Unable to read directory " + _rootPath);
  }
}

void FileSystemStorageDictionary::AdoptLegacyFolder() const {
  const std::string marker = AddPath(_rootPath, VersionFile);
  const std::string legacy = ParentPath(_rootPath) + "/" + platform::ToBase64(Nspace());
  if (!files::Exists(marker) && !EqualsPath(legacy, _rootPath)) {
    std::error_code ignored;  // There may be nothing to move, or files in the way.
    std::filesystem::rename(legacy, _rootPath, ignored);
  }
  TouchFile(marker);
}

void FileSystemStorageDictionary::SaveToStorage(const std::string& key, const std::string& value) {
  LogFailure([&] { files::Write(PathFor(_rootPath, key), value); });
}

void FileSystemStorageDictionary::RemoveFromStorage(const std::string& key) {
  LogFailure([&] { files::Delete(PathFor(_rootPath, key)); });
}

std::shared_ptr<IStorageDictionary> FileSystemStorageDictionaryFactory::Create(
    const std::string& nspace) {
  return std::make_shared<FileSystemStorageDictionary>(nspace, PathFor(_rootPath, nspace));
}

bool FileSystemStorageDictionaryFactory::Exists(const std::string& nspace) const {
  return files::FolderExists(PathFor(_rootPath, nspace));
}

void FileSystemStorageDictionaryFactory::Delete(const std::string& nspace) {
  try {
    if (!Exists(nspace)) throw platform::IoError("It has no folder");
    files::DeleteFolder(PathFor(_rootPath, nspace));
  } catch (const std::exception& error) {
    FactoryLog.Error("Could not delete FileStorageDictionary " + nspace + ": " + error.what());
  }
}

}  // namespace sdk
