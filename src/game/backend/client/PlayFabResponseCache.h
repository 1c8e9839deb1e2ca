#pragma once

#include <map>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"

namespace quillmoor {

/// Remembers catalogues and the inventory for a minute. A list is a JSON array, or null when
/// unknown.
class PlayFabResponseCache {
 public:
  static constexpr char VY_CATALOG_KEY[] = "VY items";
  static constexpr char IAP_CATALOG_KEY[] = "IAP items";
  static constexpr int PLAYFAB_CATALOG_CACHE_DURATION_SEC = 60;

  Json CachedUserInventoryItems() const { return _inventory.Read(); }
  /// Null is remembered as an inventory known to be empty.
  void SetCachedUserInventoryItems(const Json& items) {
    _inventory = {items.IsNull() ? Json::Array() : items, DateTime::Now()};
  }
  Json GetCachedCatalogItems(const std::string& key) { return _catalogs[key].Read(); }
  void SetCachedCatalogItems(const std::string& key, const Json& items) {
    _catalogs[key] = {items, DateTime::Now()};
  }
  static bool HasCacheExpired(int cacheDuration, DateTime lastCacheUpdate) {
    return cacheDuration >= 1 && (DateTime::Now() - lastCacheUpdate).TotalSeconds() > cacheDuration;
  }

 private:
  struct Entry {
    Json Read() const {
      return HasCacheExpired(PLAYFAB_CATALOG_CACHE_DURATION_SEC, stored) ? Json() : items;
    }

    Json items;
    DateTime stored;
  };

  Entry _inventory;
  std::map<std::string, Entry> _catalogs;
};

}  // namespace quillmoor
