#pragma once

#include "game/ui/hud/win/GamePanelWindowLogic.h"
#include "game/ui/hud/win/WinPopupState.h"

namespace quillmoor {

/// Closes a won level.
class WinPanelWindowLogic : public GamePanelWindowLogic {
  ENGINE_TYPE(WinPanelWindowLogic, GamePanelWindowLogic)

 public:
  static inline Event<> OnWinPopupInitialized, OnWinPopupShowed, OnWinExit;

  void OnTapToContinuePressed(const std::string& buttonName);
  void UpdateState();
};

}  // namespace quillmoor
