#pragma once

#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

/// The base of everything that is neither a plain nor a power piece: obstacles and drop items.
class SpecialTile : public AbstractTile {
  ENGINE_TYPE(SpecialTile, AbstractTile)

 public:
  int variant = 1;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
