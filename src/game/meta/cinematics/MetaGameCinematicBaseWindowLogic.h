#pragma once

#include "game/ui/windows/window/WindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

/// The window that a cinematic shows while it plays. The back key never closes it, and it wants
/// no top-HUD element.
class MetaGameCinematicBaseWindowLogic : public WindowLogic {
  ENGINE_TYPE(MetaGameCinematicBaseWindowLogic, WindowLogic)

 public:
  void SetCinemtatic(Ref<Cinematic> cinematic) { _cinematic = cinematic; }
  HudElement GetHudElementsForWindow() override { return HudElement::None; }
  void AndroidEscapeButtonPressed() override {}

  Ref<Cinematic> _cinematic;
};

class MetaGameCinematicBaseViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(MetaGameCinematicBaseViewConfigurator, WindowViewConfigurator)
};

}  // namespace quillmoor
