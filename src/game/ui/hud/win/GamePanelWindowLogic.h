#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

/// A panel inside a level, which hides the level's HUD while it is shown.
class GamePanelWindowLogic : public WindowLogic {
  ENGINE_TYPE(GamePanelWindowLogic, WindowLogic)

 public:
  bool hideGameUIWhenShown = true;
  Action<> exitAction, retryAction;  ///< Run once the panel has hidden.

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  virtual void Retry();
  virtual void Exit();

 protected:
  virtual void DoRetry();
  virtual void DoExit();

  bool pendingRetry = false;
  bool pendingExit = false;
};

}  // namespace quillmoor
