#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Compares the app's version with the required and the recommended one.
class AbstractVersionUpdateService : public Object {
 public:
  void GetConfigVersionsIfAny() { NotBuiltYet("services"); }
  bool ShouldForceUpdate() const {
    NotBuiltYet("services");
    return false;
  }
  /// Records the prompt when it answers true.
  bool ShouldRecommendUpdate() {
    NotBuiltYet("services");
    return false;
  }
};

}  // namespace quillmoor
