#include "sdk/common/logging/service/LogBatchStore.h"

#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"
#include "sdk/common/extensions/PathExtensions.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/logging/LoggerManager.h"

namespace sdk {

namespace {

namespace files = platform::files;

const Logger& Log = LoggerManager::GetLogger("Orvane.CommonSdk.Logging.ServiceLoggerWriter");

constexpr const char* InFlightFile = ".inflight";

std::vector<QueueEntry> ReadEntries(const std::string& folder) {
  std::vector<QueueEntry> entries;
  for (const std::string& file : files::List(folder)) {
    if (files::NameOf(file) == InFlightFile) continue;
    try {
      entries.push_back(FromJsonTree<QueueEntry>(Json::Parse(files::Read(file))));
      entries.back().Id = files::NameOf(file);
    } catch (const std::exception& error) {
      Log.Error(Error::Current(),
                std::string("Failed loading log entry from storage: ") + error.what());
    }
  }
  std::ranges::stable_sort(entries, {}, &QueueEntry::Timestamp);
  return entries;
}

}  // namespace

std::vector<LogBatchStore::Batch> LogBatchStore::Recover() {
  std::vector<Batch> batches;
  if (!_persistenceEnabled) return batches;
  for (const std::string& folder : files::ListFolders(_cacheDir)) {
    batches.push_back({folder, ReadEntries(folder), files::Exists(AddPath(folder, InFlightFile))});
    if (!batches.back().inFlight) _currentDir = folder;
  }
  if (_currentDir.empty()) StartBatch();
  return batches;
}

void LogBatchStore::StartBatch() {
  if (!_persistenceEnabled) return;
  _currentDir = AddPath(_cacheDir, platform::crypto::RandomGuid());
  try {
    files::CreateFolder(_currentDir);
  } catch (...) {
    _persistenceEnabled = false;
    Log.Error(Error::Current(), "Could not create cache directory " + _currentDir +
                                    ", logging persistence disabled!");
  }
}

void LogBatchStore::PersistLogEntry(const QueueEntry& entry) {
  if (!_persistenceEnabled) return;
  try {
    const std::string file = AddPath(_currentDir, entry.Id.value());
    if (!files::Exists(file)) files::Write(file, ToJson(entry));
  } catch (const std::exception& error) {
    _persistenceEnabled = false;
    Log.Error(Error::Current(), std::string("Could not write cache entry ") + error.what());
  }
}

void LogBatchStore::MarkInFlight(const std::string& folder) const {
  if (_persistenceEnabled) TouchFile(AddPath(folder, InFlightFile));
}

void LogBatchStore::Discard(const std::string& folder) {
  if (_persistenceEnabled) _persistenceEnabled = TryDelete(folder);
}

}  // namespace sdk
