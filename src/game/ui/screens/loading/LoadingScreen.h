#pragma once

#include "game/ui/windows/transitions/ScreenTransition.h"

namespace quillmoor {

/// The transition that covers the loading of a scene.
class LoadingScreen : public ScreenTransition {
 public:
  /// The one that is running, if any.
  static Ref<LoadingScreen> GetActiveLoadingScreen() {
    NotBuiltYet("screens");
    return nullptr;
  }
};

}  // namespace quillmoor
