#pragma once

#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

/// A plain coloured piece.
class NormalTile : public AbstractTile {
  ENGINE_TYPE(NormalTile, AbstractTile)

 public:
  void InitComponent() override;

 private:
  bool _isSuperCharger = false;
};

}  // namespace quillmoor
