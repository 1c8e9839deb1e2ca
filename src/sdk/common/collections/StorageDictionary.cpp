#include "sdk/common/collections/StorageDictionary.h"

namespace sdk {

AbstractStorageDictionary::Entries& AbstractStorageDictionary::Loaded() {
  if (!std::exchange(_initialized, true)) LoadFromStorage(_entries);
  return _entries;
}

std::optional<std::string> AbstractStorageDictionary::TryGetValue(const std::string& key) {
  const std::string* value = Loaded().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void AbstractStorageDictionary::Set(const std::string& key,
                                    const std::optional<std::string>& value) {
  if (!value) {
    Remove(key);
    return;
  }
  Loaded()[key] = *value;
  SaveToStorage(key, *value);
}

void AbstractStorageDictionary::Add(const std::string& key, const std::string& value) {
  if (ContainsKey(key)) throw std::invalid_argument("The key '" + key + "' has already been added");
  Set(key, value);
}

bool AbstractStorageDictionary::Remove(const std::string& key) {
  if (Loaded().erase(key) == 0) return false;
  RemoveFromStorage(key);
  return true;
}

void AbstractStorageDictionary::Clear() {
  for (const std::string& key : Loaded().Keys()) Remove(key);
}

}  // namespace sdk
