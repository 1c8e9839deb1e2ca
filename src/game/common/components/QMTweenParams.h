#pragma once

#include "engine/animation/Ease.h"
#include "game/Game.h"

namespace quillmoor {

/// The length and ease of one tween, as content gives them.
struct QMTweenParams {
  ENGINE_STRUCT(QMTweenParams)

  float duration = 0.5f;
  Ease ease = Ease::Linear;
};

}  // namespace quillmoor
