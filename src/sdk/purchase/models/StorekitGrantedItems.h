#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/common/json/JsonTable.h"

namespace sdk::storekit {

/// One item that a purchase gives the player.
struct StorekitGrantedItem {
  std::string ItemId;
  double ItemQty = 0;
  /// Any values of the game's own.
  engine::Json ItemData = engine::Json::Object();

  void DescribeJson(JsonTable& table);
};

/// What the game grants for a purchase.
class StorekitGrantedItems {
 public:
  void AddItem(std::string itemId, double itemQty, engine::Json itemData = engine::Json::Object());
  /// A copy.
  std::vector<StorekitGrantedItem> GameItems() const { return _grantedItems; }
  /// One object per item, with "item_id", "item_qty" and "data".
  std::vector<engine::Json> Items() const;
  bool Empty() const { return _grantedItems.empty(); }
  std::size_t Count() const { return _grantedItems.size(); }

  void DescribeJson(JsonTable& table);

 private:
  std::vector<StorekitGrantedItem> _grantedItems;
};

struct StorekitItemDetails {
  std::string Type;
  std::string Quantity;
};

/// Where in the game a product was bought, and what it holds, for analytics.
struct StorekitProductDetails {
  std::string LevelCode;
  std::string RoomId;
  std::string RoundId;
  std::vector<StorekitItemDetails> itemDetails;

  /// "level_cd", "room_id", "round_id", and "items" with one "type" and "quantity" per item.
  engine::Json GetParams() const;
};

class IProductDetailsProvider {
 public:
  virtual ~IProductDetailsProvider() = default;
  virtual StorekitProductDetails GetProductDetails(const std::string& productId) = 0;
  virtual std::string GetProductBundleId(const std::string& productId) = 0;
};

}  // namespace sdk::storekit
