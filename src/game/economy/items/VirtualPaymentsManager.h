#pragma once

#include "game/economy/items/VirtualItemsDatabase.h"

namespace quillmoor {

/// Credits the items of the legacy catalogue. Unknown ones are ignored.
class VirtualPaymentsManager : public Component {
  ENGINE_TYPE(VirtualPaymentsManager, Component)

 public:
  static constexpr char PARAM_GIZMET[] = "gizmet";

  void AddVirtualProduct(VirtualItemIds virtualPaymentId, int amount) {
    Credit(GetVirtualItemConfigByVirtualItemId(virtualPaymentId), amount);
  }
  void AddVirtualProduct(const std::string& id, int amount) {
    Credit(GetVirtualItemConfigById(id), amount);
  }
  Shared<VirtualItemConfig> GetVirtualItemConfigByVirtualItemId(
      VirtualItemIds virtualPaymentId) const {
    return database->GetVirtualItemConfigByVirtualItemId(virtualPaymentId);
  }
  Shared<VirtualItemConfig> GetVirtualItemConfigById(const std::string& id) const {
    return database->GetVirtualItemConfigById(id);
  }
  /// No item has a variable cost or a lock.
  int GetVariableCost(VirtualItemIds) const { return -1; }
  void RemoveLock() {}

  Shared<VirtualItemsDatabase> database;

 private:
  static void Credit(const Shared<VirtualItemConfig>& item, int amount);
};

}  // namespace quillmoor
