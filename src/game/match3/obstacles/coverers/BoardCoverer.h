#pragma once

#include "game/Game.h"

namespace quillmoor {

class ZRDestroyEffect;

/// An obstacle that lies over one or more cells.
class BoardCoverer : public Component {
  ENGINE_TYPE(BoardCoverer, Component)

 public:
  int HitsRemaining = 0;
  int MaxHitsAllowedByBoost = 3;

  virtual void HitCover(bool isForced) { NotBuiltYet("obstacles"); }
  virtual void HitCover(Ref<ZRDestroyEffect> destroyEffect) { NotBuiltYet("obstacles"); }
  virtual bool ShouldBlockCarpetSpread() const {
    NotBuiltYet("obstacles");
    return false;
  }
};

}  // namespace quillmoor
