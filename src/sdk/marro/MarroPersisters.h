#pragma once

#include "sdk/marro/MarroService.h"

namespace sdk::marro {

/// Keeps the id for this app, so that later runs need no native call. An empty id counts as none.
class IMarroLocalPersister {
 public:
  virtual ~IMarroLocalPersister() = default;
  virtual Marro Get() = 0;
  virtual void Put(const Marro& marro) = 0;
  virtual void Delete() = 0;
};

class FileSystemMarroPersister : public IMarroLocalPersister {
 public:
  explicit FileSystemMarroPersister(std::string marroPath);

  Marro Get() override;
  void Put(const Marro& marro) override;
  void Delete() override;

 private:
  std::string _marroPath;
};

/// The file, which takes over the id of an older store when it has none.
class LegacyLocalMarroPersister final : public FileSystemMarroPersister {
 public:
  LegacyLocalMarroPersister(std::string marroPath, std::shared_ptr<IMarroLocalPersister> wrapped)
      : FileSystemMarroPersister(std::move(marroPath)), _wrapped(std::move(wrapped)) {}

  Marro Get() override;

 private:
  std::shared_ptr<IMarroLocalPersister> _wrapped;
};

class PreferencesMarroPersister final : public IMarroLocalPersister {
 public:
  static constexpr const char* MarroKey = "kq.marro";

  Marro Get() override;
  void Put(const Marro& marro) override;
  void Delete() override;
};

class NullMarroLocalPersister final : public IMarroLocalPersister {
 public:
  Marro Get() override { return std::nullopt; }
  void Put(const Marro&) override {}
  void Delete() override {}
};

}  // namespace sdk::marro
