#pragma once

#include "game/Game.h"

namespace quillmoor {

class LayeredBoardPieceRenderer;

/// One named layer of a cell's stack.
struct LayerData {
  ENGINE_STRUCT(LayerData)

  std::string Name;
  int NumberOfLayers = 0;  ///< Hits left.
  bool IsIndestructible = false;
  Ref<LayeredBoardPieceRenderer> Renderer = nullptr;  ///< Made by the piece.
};

/// A cell's stack of layers as a level document gives it, the top one first.
struct LayeredBoardPieceData {
  ENGINE_STRUCT(LayeredBoardPieceData)

  bool EnableFog = false;
  bool RenderSimultaneously = false;
  std::vector<LayerData> Layers;
};

}  // namespace quillmoor
