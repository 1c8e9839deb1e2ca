#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// A pinecone: a layered blocker that falls like a piece.
class PineconeTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(PineconeTile, MatchAwareBlockerTile)

 protected:
  void InitRenderer() override { InitRendererWith({NumLayers}); }
};

}  // namespace quillmoor
