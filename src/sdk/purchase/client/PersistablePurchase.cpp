/*
 * Keeps pending purchases in a string dictionary, one JSON text per product id. A record is
 * written by PersistPurchase, flagged by MarkPurchaseFulfilled and removed by CompletePurchase.
 * Each of these turns away an empty id with a warning and logs exceptions instead of passing them
 * on, so for the two void methods the log is the only sign of failure.
 */
#include "sdk/purchase/client/PersistablePurchase.h"

#include "sdk/common/collections/StorageDictionary.h"

namespace sdk::storekit {

// These names are the saved format: renaming one would strand records already on disk.
// MarkPurchaseFulfilled also spells out "wasFulfilled", so the two must agree.
void PersistablePurchase::DescribeJson(JsonTable& table) {
  table.Member("wasFulfilled", WasFulfilled).Member("Items", Items);
}

// An empty result can mean an empty id, no record or an unreadable one; only the missing record
// goes unlogged.
std::optional<PersistablePurchase> DefaultPersistablePurchaseHandler::GetPersistablePurchase(
    const std::string& productId) {
  if (productId.empty()) {
    _kqProvider->LogWarning("GetPersistablePurchase. Invalid productId. Unable to get purchase.");
    return std::nullopt;
  }
  try {
    const std::optional<std::string> text = _storage->TryGetValue(productId);
    if (!text) return std::nullopt;
    return FromJsonTree<PersistablePurchase>(Json::Parse(*text, "pending purchase"));
  } catch (const std::exception& error) {
    _kqProvider->LogError("GetPersistablePurchase. ProductId: " + productId +
                          ". Error: " + error.what());
    return std::nullopt;
  }
}

std::optional<PersistablePurchase> DefaultPersistablePurchaseHandler::PersistPurchase(
    const std::string& productId, std::shared_ptr<StorekitGrantedItems> items) {
  if (productId.empty()) {
    _kqProvider->LogWarning(
        "PersistPurchase. Invalid productId. Purchase is not going to persist.");
    return std::nullopt;
  }
  try {
    if (!items) {
      _kqProvider->LogDebug("PersistPurchase. Granted items is null for product (" + productId +
                            ").");
    }
    // Read for the log alone: a record already there, fulfilled or not, is overwritten below.
    if (const auto existing = GetPersistablePurchase(productId)) {
      _kqProvider->LogDebug(
          fmt::format("There was an existing purchase for the same productId. ProductId: {0}. "
                      "WasFulfilled: {1}",
                      productId, existing->WasFulfilled ? "True" : "False"));
    }
    PersistablePurchase record{.WasFulfilled = false, .Items = std::move(items)};
    _storage->Set(productId, ToJsonTree(record).Dump());
    return record;
  } catch (const std::exception& error) {
    _kqProvider->LogError("PersistPurchase. ProductId: " + productId + ". Error: " + error.what());
    return std::nullopt;
  }
}

void DefaultPersistablePurchaseHandler::MarkPurchaseFulfilled(const std::string& productId) {
  if (productId.empty()) {
    _kqProvider->LogWarning(
        "MarkPurchaseFulfilled. Invalid productId. Purchase cannot be consumed.");
    return;
  }
  try {
    const std::optional<std::string> text = _storage->TryGetValue(productId);
    if (!text) throw std::runtime_error("no purchase is kept for it");
    // Edits the JSON tree, not the typed record, so the items pass through untouched: only
    // "wasFulfilled" goes from false to true.
    Json record = Json::Parse(*text, "pending purchase");
    record.Set("wasFulfilled", true);
    _storage->Set(productId, record.Dump());
  } catch (const std::exception& error) {
    _kqProvider->LogError("MarkPurchaseFulfilled. ProductId: " + productId +
                          ". Error: " + error.what());
  }
}

void DefaultPersistablePurchaseHandler::CompletePurchase(const std::string& productId) {
  if (productId.empty()) {
    _kqProvider->LogWarning("CompletePurchase. Invalid productId. Purchase cannot be completed.");
    return;
  }
  try {
    // Does not look at the fulfilled flag, so the caller must be sure that the purchase is
    // finished.
    _storage->Remove(productId);
  } catch (const std::exception& error) {
    _kqProvider->LogError("CompletePurchase. ProductId: " + productId + ". Error: " + error.what());
  }
}

}  // namespace sdk::storekit
