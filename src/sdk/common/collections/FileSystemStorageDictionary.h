#pragma once

#include "sdk/common/collections/StorageDictionary.h"

namespace sdk {

/// Keeps each value in a file named by the Base64 of its key. File failures are logged, not thrown.
class FileSystemStorageDictionary final : public AbstractStorageDictionary {
 public:
  FileSystemStorageDictionary(std::string nspace, std::string rootPath);

 private:
  void LoadFromStorage(Entries& entries) override;
  void SaveToStorage(const std::string& key, const std::string& value) override;
  void RemoveFromStorage(const std::string& key) override;
  void AdoptLegacyFolder() const;

  std::string _rootPath;
};

/// Gives each namespace a folder under one root.
class FileSystemStorageDictionaryFactory final : public IStorageDictionaryFactory {
 public:
  explicit FileSystemStorageDictionaryFactory(std::string rootPath)
      : _rootPath(std::move(rootPath)) {}

  std::shared_ptr<IStorageDictionary> Create(const std::string& nspace) override;
  bool Exists(const std::string& nspace) const override;
  void Delete(const std::string& nspace) override;

 private:
  std::string _rootPath;
};

}  // namespace sdk
