#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Decides when advertisements are shown.
class AdsService : public Object {
 public:
  void OnApplicationPause(bool /*paused*/) { NotBuiltYet("services"); }
};

}  // namespace quillmoor
