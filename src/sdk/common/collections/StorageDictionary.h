#pragma once

#include "sdk/common/json/JsonExtensions.h"

namespace sdk {

/// A dictionary of texts that loads at first use and writes every change through at once.
class AbstractStorageDictionary {
 public:
  using Entries = engine::OrderedMap<std::string, std::string>;

  explicit AbstractStorageDictionary(std::string nspace) : _nspace(std::move(nspace)) {}
  virtual ~AbstractStorageDictionary() = default;

  const std::string& Nspace() const { return _nspace; }
  const Entries& All() { return Loaded(); }
  size_t Count() { return Loaded().size(); }
  bool ContainsKey(const std::string& key) { return Loaded().contains(key); }
  /// A missing key throws.
  const std::string& Get(const std::string& key) { return Loaded().at(key); }
  std::optional<std::string> TryGetValue(const std::string& key);

  /// No value removes the key.
  void Set(const std::string& key, const std::optional<std::string>& value);
  /// An existing key throws.
  void Add(const std::string& key, const std::string& value);
  bool Remove(const std::string& key);
  /// Removes the key only if it holds that value.
  bool Remove(const std::string& key, const std::string& value) {
    return TryGetValue(key) == value && Remove(key);
  }
  void Clear();

  /// The key's JSON as a `T`; a default one when the key is missing.
  template <class T>
  T GetObject(const std::string& key) {
    return FromJson<T>(TryGetValue(key).value_or(""));
  }
  template <class T>
  void AddObject(const std::string& key, const T& value) {
    Set(key, sdk::ToJson(value));
  }

 protected:
  virtual void LoadFromStorage(Entries& entries) = 0;
  virtual void SaveToStorage(const std::string& key, const std::string& value) = 0;
  virtual void RemoveFromStorage(const std::string& key) = 0;

 private:
  Entries& Loaded();

  std::string _nspace;
  Entries _entries;
  bool _initialized = false;
};

using IStorageDictionary = AbstractStorageDictionary;

class IStorageDictionaryFactory {
 public:
  virtual ~IStorageDictionaryFactory() = default;
  /// A new object each time; two for one namespace do not see each other's changes.
  virtual std::shared_ptr<IStorageDictionary> Create(const std::string& nspace) = 0;
  virtual bool Exists(const std::string& nspace) const = 0;
  virtual void Delete(const std::string& nspace) = 0;
};

}  // namespace sdk
