#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A speech panel shown over the scrim.
class TutorialDialogScreen : public Component {
  ENGINE_TYPE(TutorialDialogScreen, Component)

 public:
  enum class Layout { Basic };
  enum class Orientation { Center };

  Event<> ExitAnimationComplete;

  void SetLayout(Layout layout) { NotBuiltYet("tutorials"); }
  void SetOrientation(Orientation orientation) { NotBuiltYet("tutorials"); }
  void SetText(const std::string& text) { NotBuiltYet("tutorials"); }
  void PlayExitAnimation() {
    NotBuiltYet("tutorials");
    ExitAnimationComplete();
  }
};

}  // namespace quillmoor
