/*
 * Connects two HUD counters to the inventory, one to coins and one to stars. InitUi sets the value
 * directly, while RefreshUi and the change events animate towards it. Between EnableUpdate and
 * DisableUpdate a counter follows the inventory by itself.
 */
#include "game/economy/counters/CurrencyCounters.h"

#include "engine/reflect/Describe.h"
#include "game/economy/inventory/InventoryService.h"

namespace quillmoor {

ENGINE_DESCRIBE(GemsUIController) {}
ENGINE_DESCRIBE(StarsUIController) {}

void GemsUIController::InitUi() { SetCounterValue(_inventoryService->coins()); }
void GemsUIController::RefreshUi() { AnimateCounterValue(_inventoryService->coins()); }
// The event passes the new balance straight to the animation. DisableUpdate has to follow before
// the next call, or the handler may be added twice.
void GemsUIController::EnableUpdate() {
  _inventoryService->OnCoinValueChanged.Add(this, &Self::AnimateCounterValue);
}
void GemsUIController::DisableUpdate() { _inventoryService->OnCoinValueChanged.RemoveAll(this); }

void StarsUIController::InitUi() { SetCounterValue(_inventoryService->stars()); }
void StarsUIController::RefreshUi() { AnimateCounterValue(_inventoryService->stars()); }
void StarsUIController::EnableUpdate() {
  _inventoryService->OnStarValueChanged.Add(this, &Self::AnimateCounterValue);
}
void StarsUIController::DisableUpdate() { _inventoryService->OnStarValueChanged.RemoveAll(this); }

}  // namespace quillmoor
