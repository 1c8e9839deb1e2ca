/*
 * Turns granted items into the JSON saved with a pending purchase, and product details into
 * analytics parameters.
 */
#include "sdk/purchase/models/StorekitGrantedItems.h"

namespace sdk::storekit {

// Saved inside pending purchases, so these keys must stay readable across releases.
void StorekitGrantedItem::DescribeJson(JsonTable& table) {
  table.Member("item_id", ItemId).Member("item_qty", ItemQty).Member("data", ItemData);
}

void StorekitGrantedItems::AddItem(std::string itemId, double itemQty, engine::Json itemData) {
  // Entries are not merged: adding the same id with 5 and then 3 keeps two items, not one of 8.
  _grantedItems.push_back(
      {.ItemId = std::move(itemId), .ItemQty = itemQty, .ItemData = std::move(itemData)});
}

std::vector<engine::Json> StorekitGrantedItems::Items() const {
  std::vector<engine::Json> items;
  for (const StorekitGrantedItem& item : _grantedItems) items.push_back(ToJsonTree(item));
  return items;
}

void StorekitGrantedItems::DescribeJson(JsonTable& table) {
  table.Member("grantedItems", _grantedItems);
}

engine::Json StorekitProductDetails::GetParams() const {
  engine::Json items = engine::Json::Array();
  for (const StorekitItemDetails& item : itemDetails) {
    // Quantity is a string and is written as text, not as a number.
    items.Push(engine::Json::Object({{"type", item.Type}, {"quantity", item.Quantity}}));
  }
  return engine::Json::Object(
      {{"level_cd", LevelCode}, {"room_id", RoomId}, {"round_id", RoundId}, {"items", items}});
}

}  // namespace sdk::storekit
