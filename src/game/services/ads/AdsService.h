#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Decides when advertisements are shown.
class AdsService : public Object {
 public:
  void OnApplicationPause(bool /*paused*/) { NotBuiltYet("services"); }
  bool shouldShowExtraMovesAd() const {
    NotBuiltYet("services");
    return false;
  }
  /// Returns whether an advertisement is shown; `onClosed` is then called after it.
  bool ShowEndOfLevelInterstitial(Action<> /*onClosed*/) {
    NotBuiltYet("services");
    return false;
  }
};

}  // namespace quillmoor
