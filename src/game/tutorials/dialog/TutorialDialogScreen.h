/*
 * Declares a tutorial's text panel, whose owner sets the text, calls PlayExitAnimation and listens
 * to ExitAnimationComplete for the end.
 */
#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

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
  void SetText(const std::string& text);
  void PlayExitAnimation();

 private:
  // Passes the call on to listeners; PlayExitAnimation itself does not wait or raise the event.
  void OnExitAnimationComplete() { ExitAnimationComplete(); }

  Ref<Text> _text;
  Ref<Animator> _animator;
};

}  // namespace quillmoor
