#pragma once

#include "engine/assets/Assets.h"
#include "game/Game.h"

namespace quillmoor {

/// The templates that draw a tile, its being hit and its end.
struct TileLook {
  Ref<SceneObject> tileRenderer;
  Ref<SceneObject> hitByTriggerRenderer;
  Ref<SceneObject> tileDestroyRenderer;
};

/// Gives one kind of tile a different look in each colour. The lists start at colour 1. A colour's
/// templates are built when a tile first takes that colour, so a level builds only its colours, or
/// ahead of that, for the colours that join in later.
class MultiColorRendererController : public Asset {
  ENGINE_TYPE(MultiColorRendererController, Asset)

 public:
  std::vector<AssetReference> tileRenderers;
  std::vector<AssetReference> hitByTriggerRenderers;
  std::vector<AssetReference> tileDestroyRenderers;

  /// A list without an entry for the colour gives nothing.
  TileLook ChangeColor(int color) const;
  /// Has the colour's templates built in quiet frames before a tile first takes it.
  void BuildAhead(int color) const;

 private:
  /// What each list's entries gave, asked again once a template has been let go of.
  mutable std::vector<Ref<SceneObject>> _built[3];
};

}  // namespace quillmoor
