#pragma once

#include "sdk/common/extensions/ByteExtensions.h"

namespace sdk::config {

/// Keeps the last fetched version of each root. It never throws.
class IConfigPersister {
 public:
  virtual ~IConfigPersister() = default;
  virtual void Save(const std::string& root, const Bytes& body) = 0;
  virtual std::optional<Bytes> Load(const std::string& root) = 0;
  virtual void Clear(const std::string& root) = 0;
};

/// One gzip file for each root, in a folder that is emptied when the app's version changes.
class FileSystemConfigPersister final : public IConfigPersister {
 public:
  FileSystemConfigPersister(std::string cacheDir, const std::string& applicationVersion);

  void Save(const std::string& root, const Bytes& body) override;
  std::optional<Bytes> Load(const std::string& root) override;
  void Clear(const std::string& root) override;

 private:
  std::string FileOf(const std::string& root) const;

  std::string _cacheDir;
  bool _initialized = false;
};

class NullConfigPersister final : public IConfigPersister {
 public:
  void Save(const std::string&, const Bytes&) override {}
  std::optional<Bytes> Load(const std::string&) override { return std::nullopt; }
  void Clear(const std::string&) override {}
};

}  // namespace sdk::config
