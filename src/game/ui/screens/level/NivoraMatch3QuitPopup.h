#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

/// Asks whether to leave the running level, and shows the goals that are still open.
class NivoraMatch3QuitPopup : public WindowLogic {
  ENGINE_TYPE(NivoraMatch3QuitPopup, WindowLogic)

 public:
  static inline Event<> QuitButtonClicked, QuitPopupAnimationComplete;

  void Init(Ref<Window> window) override;
  void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) override;
  void ExitButton() override;
  void OnQuitClicked();

 private:
  Ref<ObjectivesViewer> _objectivesViewer;
};

}  // namespace quillmoor
