#pragma once

#include "game/ui/windows/window/WindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

class IMetaCameraController;

/// The base of the game's screens and popups. It holds the village camera still while one is up,
/// and answers the buttons of the top HUD.
class NivoraWindowLogic : public WindowLogic {
  ENGINE_TYPE(NivoraWindowLogic, WindowLogic)

 public:
  void Init(Ref<Window> window) override;
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;

  void TopHudLivesClicked() override;
  void TopHudCoinsClicked() override;
  void TopHudStarsClicked() override;
  void TopHudSettingsClicked() override;

 protected:
  Shared<InventoryService> _inventoryService;
  Ref<IMetaCameraController> _metaCameraController;  ///< Empty outside the village.
};

/// For windows that take no configuration.
class EmptyWindowViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(EmptyWindowViewConfigurator, WindowViewConfigurator)
};

}  // namespace quillmoor
