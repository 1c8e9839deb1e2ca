#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The celebration of a completed decoration set: a message in, a tap, and out.
class DecoSetCompleteCelebration : public Component {
  ENGINE_TYPE(DecoSetCompleteCelebration, Component)

 public:
  Event<> OnContinuePressed;

  Task<> PlayIntroAnimation(std::string message);
  /// Ends on the first frame after the continue button.
  Task<> WaitForInput();
  Task<> PlayOutroAnimation();
  void ContinuePressed();

 private:
  static Task<> PlayToEnd(Ref<PlayableDirector> director);

  Ref<PlayableDirector> _introDirector;
  Ref<PlayableDirector> _outroDirector;
  Ref<Text> _messageText;
  bool _isAwaitingContinueInput = true;
};

}  // namespace quillmoor
