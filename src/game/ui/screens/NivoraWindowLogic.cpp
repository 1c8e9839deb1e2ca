/*
 * Holds the meta camera still while a window is open, and sends taps on the top HUD to their
 * popups. `Init` looks up the inventory and the camera once, so it has to run before the other
 * methods. A missing camera is skipped.
 */
#include "game/ui/screens/NivoraWindowLogic.h"

#include "engine/reflect/Describe.h"
#include "game/economy/inventory/InventoryService.h"
#include "game/meta/world/camera/IMetaCameraController.h"
#include "game/startup/boot/Service.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(NivoraWindowLogic) {}
ENGINE_DESCRIBE(EmptyWindowViewConfigurator) {}

void NivoraWindowLogic::Init(Ref<Window> window) {
  Base::Init(window);
  _inventoryService = Service::Get<InventoryService>();
  _metaCameraController = MetaCamera::Get();
}

void NivoraWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  if (_metaCameraController) _metaCameraController->LockCamera(true);
}

// With two popups open, closing the upper one leaves the other on the stack and the camera stays
// locked. Closing the last finds the stack empty and unlocks it.
void NivoraWindowLogic::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  // A closing popup is already off the stack.
  if (_metaCameraController && WindowManager::Instance()->popupStack.empty())
    _metaCameraController->LockCamera(false);
}

void NivoraWindowLogic::TopHudLivesClicked() {
  // Asked at each tap, so the popup fits the lives of that moment.
  WindowManager::Instance()->NavigateTo(_inventoryService->HasALife() ? "NivoraLivesPopup"
                                                                      : "NivoraOutOfLivesPopup");
}

void NivoraWindowLogic::TopHudCoinsClicked() {
  WindowManager::Instance()->NavigateTo(
      "NivoraStorePopup",
      WindowViewConfiguration::With({{"howTheUserArrivedAtPurchasing", "meta"}}));
}

void NivoraWindowLogic::TopHudStarsClicked() {
  WindowManager::Instance()->NavigateTo("NivoraPlayLoopPopup");
}

void NivoraWindowLogic::TopHudSettingsClicked() {
  WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
}

}  // namespace quillmoor
