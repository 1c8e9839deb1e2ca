#pragma once

#include "game/ui/windows/window/WindowLogic.h"

namespace quillmoor {

/// Shows the level's goals for a moment and leaves by itself: when play starts, and when they are
/// all met.
class NivoraObjectivesPopup : public WindowLogic {
  ENGINE_TYPE(NivoraObjectivesPopup, WindowLogic)

 public:
  static constexpr float TRAIL_EFFECT_DESTROY_DELAY = 5;

  static inline Event<> OnObjectivePanelOpened, OnObjectivePanelClosed;

  void AndroidEscapeButtonPressed() override {}
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) override;

 private:
  Routine WaitAndLeave();
  void LetTrailsFade();

  Ref<ObjectivesViewer> _objectivesViewer;
  float _waitOnScreenTime = 1;
  std::string _swipeAudioKey;
  std::vector<Ref<SceneObject>> _trailEffects;
  bool _isQuitting = false;
};

}  // namespace quillmoor
