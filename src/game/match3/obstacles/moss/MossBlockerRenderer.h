#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// Draws moss, which pops in as it grows.
class MossBlockerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(MossBlockerRenderer, AbstractBlockerRenderer)

 protected:
  void Start() override;

 private:
  std::vector<Shared<Sprite>> _mossSprites;  ///< By the kind of tile that it has swallowed.
};

}  // namespace quillmoor
