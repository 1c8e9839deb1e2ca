/*
 * Rebuilds the picture of one belt cell whenever UpdateRenderer is given its behaviour. The
 * direction of the cell and of the one before it select a straight or corner prefab and its
 * rotation, and ReplaceModel swaps the old model for the new one. Teleporter masks are kept apart
 * from the model and are rebuilt on each update as well.
 */
#include "game/match3/render/pieces/ConveyorBeltBoardPieceRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/legacy/belts/ConveyorBeltController.h"

namespace quillmoor {

namespace {

using Sense = ConveyorBeltSense;

// The straight art points up and positive angles turn it anticlockwise, so Left is 90 and Right is
// -90. Any other value gives no rotation.
std::optional<Vec3> StraightRotation(Sense sense) {
  switch (sense) {
    case Sense::Top:
      return Vec3{0, 0, 0};
    case Sense::Bottom:
      return Vec3{0, 0, 180};
    case Sense::Left:
      return Vec3{0, 0, 90};
    case Sense::Right:
      return Vec3{0, 0, -90};
    default:
      return std::nullopt;
  }
}

/// The corner art runs from the bottom edge round to the right edge: a belt that comes up and
/// turns right.
std::optional<Vec3> CornerRotation(Sense sense, Sense previous) {
  struct Turn {
    Sense sense, previous;
    Vec3 degrees;
  };
  // Right-hand turns only rotate the art: a belt going right and then down uses -90, which moves
  // the art's ends from bottom and right to left and bottom. Left-hand turns also need the half
  // turn about y, which mirrors it. Straight runs and reversals are not in the table and give no
  // rotation.
  static constexpr std::array<Turn, 8> kTurns{{
      {Sense::Bottom, Sense::Left, {0, 180, -90}},
      {Sense::Right, Sense::Bottom, {0, 180, 180}},
      {Sense::Top, Sense::Right, {0, 180, 90}},
      {Sense::Left, Sense::Top, {0, 180, 0}},
      {Sense::Right, Sense::Top, {0, 0, 0}},
      {Sense::Bottom, Sense::Right, {0, 0, -90}},
      {Sense::Left, Sense::Bottom, {-180, -180, 0}},
      {Sense::Top, Sense::Left, {0, 0, 90}},
  }};
  for (const Turn& turn : kTurns) {
    if (turn.sense == sense && turn.previous == previous) return turn.degrees;
  }
  return std::nullopt;
}

}  // namespace

ENGINE_DESCRIBE(ConveyorBeltBoardPieceRenderer) {
  ENGINE_FIELDS(normalPrefab, cornerPrefab, teleporterMaskPrefab, normalSprite, cornerSprite);
}

void ConveyorBeltBoardPieceRenderer::UpdateRenderer(Ref<ConveyorBeltBehavior> behaviour) {
  owner = behaviour;
  // Without a behaviour the owner is cleared, but the belt drawn last stays.
  if (!behaviour) return;
  const Sense sense = behaviour->sense(), previous = behaviour->prevSense();
  const auto before = behaviour->prevBeltBehavior();
  // A belt's first cell has no previous direction, and a cell after a teleporter is not entered
  // from beside it, so both are straight. Right after Top is a corner; Right after Right is not.
  _isCorner = !(sense == previous || previous == Sense::None || (before && before->isTeleporter()));
  if (_isCorner) {
    ReplaceModel(cornerPrefab, cornerSprite, CornerRotation(sense, previous));
  } else {
    ReplaceModel(normalPrefab, normalSprite, StraightRotation(sense));
  }
  // The masks are children of this transform, not of the model, so replacing the model does not
  // remove them.
  for (const auto& mask : std::exchange(_masks, {})) Destroy(mask);
  if (behaviour->isTeleporter()) {
    PlaceMask(behaviour->BoardToWorld(behaviour->teleportSourcePosition()));
    PlaceMask(behaviour->BoardToWorld(behaviour->teleportDestinationPosition()));
  }
}

void ConveyorBeltBoardPieceRenderer::ReplaceModel(Ref<SceneObject> prefab, Shared<Sprite> sprite,
                                                  std::optional<Vec3> degrees) {
  if (model) Destroy(model);
  // Cleared at once, so that a missing prefab does not leave a reference to the destroyed model.
  model = nullptr;
  if (!prefab) return;
  model = Instantiate(prefab, transform);
  model->transform->SetLocalPosition({0, 0, 0});
  model->transform->SetLocalScale({1, 1, 1});
  // Without a rotation the model keeps the one it was instantiated with.
  if (degrees) model->transform->SetLocalEulerAngles(*degrees);
  if (const auto picture = model->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
      picture && sprite) {
    picture->sprite = std::move(sprite);
  }
}

void ConveyorBeltBoardPieceRenderer::PlaceMask(Vec3 worldPosition) {
  if (!teleporterMaskPrefab) return;
  const auto mask = Instantiate(teleporterMaskPrefab, transform);
  // Placed in world space, since an end of the jump can lie outside this cell.
  mask->transform->SetPosition({worldPosition.x, worldPosition.y, worldPosition.z - 2});
  _masks.push_back(mask);
}

}  // namespace quillmoor
