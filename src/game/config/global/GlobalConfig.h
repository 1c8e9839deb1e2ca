#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The settings that can be changed remotely for every player.
class GlobalConfig : public Object {
  ENGINE_TYPE(GlobalConfig, Object)

 public:
  bool sunsetPopupEnabled = false;
};

}  // namespace quillmoor
