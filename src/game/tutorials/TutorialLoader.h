#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Starts tutorials when their triggers fire.
class TutorialLoader : public Component {
  ENGINE_TYPE(TutorialLoader, Component)

 public:
  void AddWindowShownSubscription() { NotBuiltYet("tutorials"); }
  void RemoveWindowShownSubscription() { NotBuiltYet("tutorials"); }
  bool isRunningTutorial() const {
    NotBuiltYet("tutorials");
    return false;
  }
};

}  // namespace quillmoor
