#pragma once

#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

/// Clears a row and a column.
class CrossDirectionalDestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(CrossDirectionalDestroyEffect, ZRDestroyEffect)
};

}  // namespace quillmoor
