/*
 * Ties a HUD counter to the inventory: enabling it waits for the service, follows its changes and
 * shows the balance, and disabling it ends that.
 */
#include "game/ui/windows/tophud/TopHudInventoryButton.h"

#include "engine/reflect/Describe.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/widgets/Counter.h"

namespace quillmoor {

ENGINE_DESCRIBE(TopHudInventoryButton) { ENGINE_FIELDS(_counter, _hudAnimationTarget); }

void TopHudInventoryButton::SetCounterValue(int newValue) { _counter->Set(newValue); }
void TopHudInventoryButton::AnimateCounterValue(int newValue) {
  _counter->SetCountTo(newValue, _animationTime);
}
int TopHudInventoryButton::CounterValue() const { return _counter->value; }

void TopHudInventoryButton::OnEnable() { StartRoutine(FollowInventory()); }

void TopHudInventoryButton::OnDisable() {
  // The button can be disabled while it still waits for the service; it follows nothing then.
  if (_inventoryService) DisableUpdate();
}

// The first window may show before start-up has come to the inventory.
Routine TopHudInventoryButton::FollowInventory() {
  co_await Until(&Service::IsSet<InventoryService>);
  _inventoryService = Service::Get<InventoryService>();
  EnableUpdate();
  // Also brings in what changed while the button was disabled and not following.
  InitUi();
}

}  // namespace quillmoor
