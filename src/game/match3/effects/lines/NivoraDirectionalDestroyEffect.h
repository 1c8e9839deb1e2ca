#pragma once

#include "game/match3/effects/ZRDestroyEffect.h"

namespace quillmoor {

/// Clears a row or a column.
class NivoraDirectionalDestroyEffect : public ZRDestroyEffect {
  ENGINE_TYPE(NivoraDirectionalDestroyEffect, ZRDestroyEffect)
};

}  // namespace quillmoor
