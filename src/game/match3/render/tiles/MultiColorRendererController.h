#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The templates that draw a tile, its being hit and its end.
struct TileLook {
  Ref<SceneObject> tileRenderer;
  Ref<SceneObject> hitByTriggerRenderer;
  Ref<SceneObject> tileDestroyRenderer;
};

/// Gives one kind of tile a different look in each colour. The lists start at colour 1.
class MultiColorRendererController : public Asset {
  ENGINE_TYPE(MultiColorRendererController, Asset)

 public:
  std::vector<Ref<SceneObject>> tileRenderers;
  std::vector<Ref<SceneObject>> hitByTriggerRenderers;
  std::vector<Ref<SceneObject>> tileDestroyRenderers;

  /// A list without an entry for the colour gives nothing.
  TileLook ChangeColor(int color) const;
};

}  // namespace quillmoor
