#pragma once

#include "sdk/common/executor/IExecutor.h"

namespace sdk {

class IStorage {
 public:
  virtual ~IStorage() = default;
  // In bytes.
  virtual int64_t Total() const = 0;
  virtual int64_t Free() const = 0;
  /// Whether reading a file updates its last-access time; measured once, which takes 1.5 s.
  virtual IFuture<bool> AccessTimeSupport() = 0;
};

/// The file system that holds the SDKs' data folder.
class Storage : public IStorage {
 public:
  Storage(std::string dataPath, ExecutorPtr executor)
      : _dataPath(std::move(dataPath)), _executor(std::move(executor)) {}

  int64_t Total() const override;
  int64_t Free() const override;
  IFuture<bool> AccessTimeSupport() override;

 private:
  std::string _dataPath;
  ExecutorPtr _executor;
  IFuture<bool> _accessTimeFuture;
};

/// Reports the phone's own figures.
class EngineStorage final : public Storage {
 public:
  using Storage::Storage;

  int64_t Total() const override;
  int64_t Free() const override;
};

}  // namespace sdk
