#pragma once

#include "game/match3/render/pieces/PieceRenderer.h"

namespace quillmoor {

class ConveyorBeltBehavior;

/// Draws a belt cell: a straight run turned along its direction, or a corner where the belt turns,
/// and at a belt's jump from its last cell to its first, the hoods that the tiles slide under.
class ConveyorBeltBoardPieceRenderer : public PieceRenderer {
  ENGINE_TYPE(ConveyorBeltBoardPieceRenderer, PieceRenderer)

 public:
  Ref<SceneObject> normalPrefab, cornerPrefab, teleporterMaskPrefab;
  Shared<Sprite> normalSprite, cornerSprite;
  Ref<ConveyorBeltBehavior> owner;
  Ref<SceneObject> model;  ///< The belt drawn now.

  /// Belts draw only once their behaviour says how.
  void InitComponent() override {}
  /// Rebuilds the belt from the behaviour's direction and that of the cell before it.
  void UpdateRenderer(Ref<ConveyorBeltBehavior> behaviour);
  bool IsCorner() const { return _isCorner; }

 private:
  void ReplaceModel(Ref<SceneObject> prefab, Shared<Sprite> sprite, std::optional<Vec3> degrees);
  void PlaceMask(Vec3 worldPosition);

  bool _isCorner = false;
  std::vector<Ref<SceneObject>> _masks;
};

}  // namespace quillmoor
