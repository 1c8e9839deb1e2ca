#pragma once

#include "sdk/common/logging/service/QueueEntry.h"

namespace sdk {

/// Keeps unsent log entries on disk, one folder for each batch. Any file failure turns it off for
/// the rest of the run.
class LogBatchStore {
 public:
  struct Batch {
    std::string folder;
    std::vector<QueueEntry> entries;
    bool inFlight = false;
  };

  /// With an empty `cacheDir` nothing touches the disk.
  explicit LogBatchStore(std::string cacheDir)
      : _cacheDir(std::move(cacheDir)), _persistenceEnabled(!_cacheDir.empty()) {}

  /// What earlier runs left behind. A batch that was never posted becomes the current one.
  std::vector<Batch> Recover();
  const std::string& CurrentDir() const { return _currentDir; }
  void StartBatch();
  void PersistLogEntry(const QueueEntry& entry);
  void MarkInFlight(const std::string& folder) const;
  void Discard(const std::string& folder);

 private:
  std::string _cacheDir;
  std::string _currentDir;
  bool _persistenceEnabled;
};

}  // namespace sdk
