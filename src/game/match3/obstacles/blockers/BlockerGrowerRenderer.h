#pragma once

#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"

namespace quillmoor {

/// Shows a blocker that grows and is cut back by a whole picture for each number of layers.
class BlockerGrowerRenderer : public AbstractBlockerRenderer {
  ENGINE_TYPE(BlockerGrowerRenderer, AbstractBlockerRenderer)

 public:
  std::vector<Shared<Sprite>> texLayerGraphics;  ///< Entry n - 1 is the look with n layers.

  BlockerGrowerRenderer() { spriteRendererFinalAlpha = 1; }

  void Init(const ValueList& parameters) override;
  /// The last layer's look stays until the tile has gone.
  void HitBlocker() override;
  void RegenBlocker() override;
  void SilentChangeOfLayers(int layers) override;
  int layers() const { return _growerLayers; }

 private:
  void SetGraphicToShow();

  int _growerLayers = 0;
};

}  // namespace quillmoor
