#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The rules that a level is played under.
class IMatch3GameMode {
 public:
  virtual ~IMatch3GameMode() = default;
};

}  // namespace quillmoor
