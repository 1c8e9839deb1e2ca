#include "sdk/common/cache/FileSystemCache.h"

#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

namespace files = platform::files;

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Collections.FileSystemCache");

constexpr const char* kLayoutVersion = "1";

void ListEntryFiles(const std::string& folder, std::vector<std::string>& found) {
  for (const std::string& file : files::List(folder)) {
    if (!files::NameOf(file).starts_with('.')) found.push_back(file);
  }
  for (const std::string& child : files::ListFolders(folder)) ListEntryFiles(child, found);
}

/// Logs the exception being handled.
void WarnFailed(const std::string& action, CallSite site = CallSite()) {
  const Error error = Error::Current();
  Log.Warn(error, fmt::format("An error occurred {} the file system: {}", action, error.Message()),
           site);
}

}  // namespace

FileCacheFolder::FileCacheFolder(const std::string& cacheRoot, std::shared_ptr<ICacheFiles> files,
                                 ExecutorPtr pruneExecutor)
    : PruningCache(std::move(pruneExecutor)), _files(std::move(files)) {
  try {
    platform::files::CreateFolder(cacheRoot);
    _cacheRoot = cacheRoot;
  } catch (const std::exception& error) {
    Log.Error(Error::Current(), fmt::format("An error occurred creating the directory for the file "
                                            "system cache, caching will be disabled: {}",
                                            error.what()));
  }
}

bool FileCacheFolder::InitCache() {
  if (_cacheRoot.empty()) return false;
  if (std::exchange(_cacheInitialized, true)) return true;
  UpgradeLayout();

  std::vector<std::string> names;
  ListEntryFiles(_cacheRoot, names);
  std::vector<Record> records;
  for (const std::string& name : names) {
    if (const auto info = files::Info(name))
      records.push_back({name, info->lastWrite, info->size + _files->CompanionBytes(name)});
  }
  std::ranges::stable_sort(records, {}, &Record::stamp);
  for (const Record& record : records) Append(record);
  StartPruneJob(1);
  return true;
}

void FileCacheFolder::UpgradeLayout() {
  const std::string versionFile =
      AddPath(ParentPath(_cacheRoot), "." + files::NameOf(_cacheRoot) + ".version");
  if (files::TryRead(versionFile) == kLayoutVersion) return;
  RemoveAll();
  files::TryWrite(versionFile, kLayoutVersion);
}

void FileCacheFolder::Store(const Bytes& key,
                            const std::function<int64_t(const std::string&)>& write) {
  try {
    if (!InitCache()) return;
    const std::string hashKey = ToMd5(key);
    const std::string file = AddPath(_cacheRoot, hashKey.substr(0, 2), hashKey);
    files::CreateFolder(ParentPath(file));
    Append({file, engine::DateTime::UtcNow(), write(file)});
    Log.Debug(fmt::format("Cache Put for key '{}', file {}", key, file), false, CallSite("Put"));
  } catch (...) {
    WarnFailed("writing a cache entry for key '" + key + "' to");
    Remove(key);
  }
}

void FileCacheFolder::Fetch(const Bytes& key, const std::function<void(const std::string&)>& read) {
  try {
    if (!InitCache()) return;
    const Record* found = _index.Find(ToMd5(key));
    if (!found || Expired(*found) || !files::Exists(found->name)) {
      Remove(key);
      return Log.Debug(fmt::format("Cache miss for key '{}'", key));
    }
    Log.Debug(fmt::format("Cache hit for key '{}', file {}", key, found->name));
    read(found->name);
    if (UseLastAccessTime) Append({found->name, engine::DateTime::UtcNow(), found->length});
  } catch (...) {
    WarnFailed("reading a cache entry for key '" + key + "' to");
    Remove(key);
  }
}

void FileCacheFolder::Remove(const Bytes& key) {
  try {
    if (!Holds(key)) return;
    const std::string hashKey = ToMd5(key);
    Log.Debug(fmt::format("Cache invalidate for key '{}', file {}", key, _index.at(hashKey).name));
    Delete(hashKey);
  } catch (...) {
    WarnFailed("invalidating a cache entry with key " + key + " from");
  }
}

bool FileCacheFolder::Holds(const Bytes& key) { return InitCache() && _index.contains(ToMd5(key)); }

int FileCacheFolder::EntryCount() { return InitCache() ? static_cast<int>(_index.size()) : 0; }

void FileCacheFolder::RemoveAll() {
  try {
    if (!InitCache()) return;
    Log.Debug("Cache Invalidate All");
    _index.clear();
    _totalSize = 0;
    files::DeleteFolder(_cacheRoot);
    files::CreateFolder(_cacheRoot);
  } catch (...) {
    WarnFailed("invalidating all cache entries from");
  }
}

void FileCacheFolder::Prune() {
  try {
    if (!InitCache()) return;
    Log.Debug(
        fmt::format("Cache pruning starting on path {} with {} files.", _cacheRoot, _index.size()));
    for (std::string reason; !(reason = EvictionReason()).empty();) {
      Log.Debug(fmt::format("{}, removing {}", reason, _index.front().second.name));
      Delete(_index.front().first);
    }
    Log.Debug(
        fmt::format("Cache pruning complete on path {} with {} files.", _cacheRoot, _index.size()));
  } catch (...) {
    WarnFailed("pruning cache entry values from");
  }
}

std::string FileCacheFolder::EvictionReason() const {
  if (_index.empty()) return {};
  if (MaxSize() > 0 && std::ssize(_index) > MaxSize())
    return fmt::format("Cache over max entries ({} > {})", _index.size(), MaxSize());
  if (MaxUnsignedBytes() != 0 && _totalSize > MaxUnsignedBytes())
    return fmt::format("Cache over max storage ({} > {})", _totalSize, MaxUnsignedBytes());
  if (Expired(_index.front().second)) return "Entry older than maxage " + MaxAge()->ToString();
  return {};
}

bool FileCacheFolder::Expired(const Record& record) const {
  return MaxAge() && record.stamp + *MaxAge() < engine::DateTime::UtcNow();
}

void FileCacheFolder::Append(const Record& record) {
  const std::string hashKey = files::NameOf(record.name);
  Forget(hashKey);
  _index[hashKey] = record;
  _totalSize += record.length;
}

void FileCacheFolder::Forget(const std::string& hashKey) {
  _totalSize -= _index.GetOr(hashKey).length;
  _index.erase(hashKey);
}

void FileCacheFolder::Delete(std::string hashKey) {
  const std::string file = _index.at(hashKey).name;
  Forget(hashKey);
  _files->Delete(file);
}

}  // namespace sdk
