#pragma once

#include "sdk/common/cache/CachePersister.h"
#include "sdk/common/cache/PruningCache.h"

namespace sdk {

/// The folder of a file cache and its index, which is read from the folder at first use. An entry
/// that fails to be read or written is dropped with a warning.
class FileCacheFolder : public PruningCache {
 public:
  /// Empty when the folder could not be made, which disables the cache.
  const std::string& CacheRoot() const { return _cacheRoot; }
  void Prune() override;

  /// Whether reading an entry renews it.
  bool UseLastAccessTime = false;

 protected:
  FileCacheFolder(const std::string& cacheRoot, std::shared_ptr<ICacheFiles> files,
                  ExecutorPtr pruneExecutor);

  // Each takes the serialized key.
  void Store(const Bytes& key, const std::function<int64_t(const std::string& file)>& write);
  void Fetch(const Bytes& key, const std::function<void(const std::string& file)>& read);
  void Remove(const Bytes& key);
  bool Holds(const Bytes& key);
  int EntryCount();
  void RemoveAll();

 private:
  struct Record {
    std::string name;
    engine::DateTime stamp;
    int64_t length = 0;
  };

  /// Loads the index if need be; false when the cache is disabled.
  bool InitCache();
  void UpgradeLayout();
  void Append(const Record& record);
  void Forget(const std::string& hashKey);
  void Delete(std::string hashKey);
  bool Expired(const Record& record) const;
  /// Why the oldest entry has to go; empty when it may stay.
  std::string EvictionReason() const;
  void OnLimitChanged() override { ResetPruneJob(); }

  std::string _cacheRoot;
  std::shared_ptr<ICacheFiles> _files;
  engine::OrderedMap<std::string, Record> _index;  ///< By file name, least recently used first.
  uint64_t _totalSize = 0;
  bool _cacheInitialized = false;
};

/// A cache that survives restarts: each value is a file named by the MD5 of its key.
template <class K, class V>
class FileSystemCache final : public ICache<K, V>, public FileCacheFolder {
 public:
  FileSystemCache(const std::string& cacheRoot, std::shared_ptr<ICachePersister<K, V>> persister,
                  ExecutorPtr pruneExecutor)
      : FileCacheFolder(cacheRoot, persister, std::move(pruneExecutor)), _persister(persister) {}
  FileSystemCache(const std::string& cacheRoot, std::shared_ptr<ICacheSerializer<K>> keys,
                  std::shared_ptr<ICacheSerializer<V>> values, ExecutorPtr pruneExecutor)
      : FileSystemCache(cacheRoot, std::make_shared<DefaultCachePersister<K, V>>(keys, values),
                        std::move(pruneExecutor)) {}

  void Put(const K& key, V value) override {
    Store(_persister->SerializeKey(key),
          [&](const std::string& file) { return _persister->Write(file, value); });
  }
  V Get(const K& key) override {
    V value{};
    Fetch(_persister->SerializeKey(key),
          [&](const std::string& file) { value = _persister->Read(file, UseLastAccessTime); });
    return value;
  }
  bool ContainsKey(const K& key) override { return Holds(_persister->SerializeKey(key)); }
  int Count() override { return EntryCount(); }
  void Invalidate(const K& key) override { Remove(_persister->SerializeKey(key)); }
  void InvalidateAll() override { RemoveAll(); }

 private:
  std::shared_ptr<ICachePersister<K, V>> _persister;
};

}  // namespace sdk
