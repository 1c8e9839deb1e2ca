/*
 * Turns the name of a cell behaviour into a settings record, and the record into a component on
 * the piece. Create finds the record's class through the name attribute that each description
 * sets. Once its fields are filled, Apply gets or adds the matching component and copies the
 * settings over. Obstacles share one Apply and vary it through two virtual methods.
 */
#include "game/match3/levels/document/PieceBehaviorData.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/covers/DarknessBoardPieceBehavior.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/obstacles/portals/PortalBehavior.h"
#include "game/match3/obstacles/stationary/ClearableObstacleBehavior.h"
#include "game/match3/obstacles/stationary/StationaryObstacleBehavior.h"

namespace quillmoor {

ENGINE_DESCRIBE(PieceBehaviorData) {}

Shared<PieceBehaviorData> PieceBehaviorData::Create(std::string_view behaviorName) {
  for (const Type* kind : Type::Derived(StaticType())) {
    // The match is exact, including case, and the first class with that name wins.
    if (kind->Attribute(kNameAttribute).As<std::string>() == behaviorName)
      return kind->Create().As<Self>();
  }
  return nullptr;
}

ENGINE_DESCRIBE(StationaryBehaviorData) {
  type.Attribute(kNameAttribute, "Obstacle");
  ENGINE_FIELDS(isDestructible, byNeighborMatch, byNeighborDestroy, byForcedHitCover, byHitCover,
                byDestroyEffects);
}

void StationaryBehaviorData::Apply(Ref<SceneObject> piece) const {
  // An override of ApplyExtender must return a StationaryObstacleBehavior or a class derived from
  // it, since the flags below are written through that type.
  const auto obstacle = ApplyExtender(piece).As<StationaryObstacleBehavior>();
  // Asks the virtual method, not the field: clearable and light obstacles answer true even when
  // the stored isDestructible is false.
  obstacle->isDestructible = IsDestructible();
  obstacle->byNeighborDestroy = byNeighborDestroy;
  obstacle->byNeighborMatch = byNeighborMatch;
  obstacle->byDestroyEffects = byDestroyEffects;
  obstacle->byForcedHitCover = byForcedHitCover;
  obstacle->byHitCover = byHitCover;
}

Ref<Component> StationaryBehaviorData::ApplyExtender(Ref<SceneObject> piece) const {
  return piece->GetOrAddComponent<StationaryObstacleBehavior>();
}

ENGINE_DESCRIBE(ClearableObstacleBehaviorData) {
  type.Attribute(kNameAttribute, "Clearable");
  ENGINE_FIELDS(layerToClear);
}

Ref<Component> ClearableObstacleBehaviorData::ApplyExtender(Ref<SceneObject> piece) const {
  const auto obstacle = piece->GetOrAddComponent<ClearableObstacleBehavior>();
  // Set here because the shared Apply knows only the flags common to all stationary obstacles.
  obstacle->layerToClear = layerToClear;
  return obstacle;
}

// Overrides neither Apply nor ApplyExtender, so the piece gets a plain StationaryObstacleBehavior
// and the two light fields stay in the record.
ENGINE_DESCRIBE(LightBehaviorData) {
  type.Attribute(kNameAttribute, "Light");
  ENGINE_FIELDS(lightPatternName, isEmitting);
}

ENGINE_DESCRIBE(PortalBehaviorData) {
  type.Attribute(kNameAttribute, "Portal");
  ENGINE_FIELDS(isExitFromBoard, connectedCol, connectedRow, speedDampening);
}

void PortalBehaviorData::Apply(Ref<SceneObject> piece) const {
  // Applying a second time overwrites the settings of the same component and adds no other.
  const auto portal = piece->GetOrAddComponent<PortalBehavior>();
  portal->isExitFromBoard = isExitFromBoard;
  portal->connectedCol = connectedCol;
  portal->connectedRow = connectedRow;
  portal->speedDampening = speedDampening;
}

ENGINE_DESCRIBE(FogBehaviorData) { type.Attribute(kNameAttribute, "Fog"); }

// There are no settings to copy; having the component is the whole effect.
void FogBehaviorData::Apply(Ref<SceneObject> piece) const {
  piece->GetOrAddComponent<FogBoardPieceBehavior>();
}

ENGINE_DESCRIBE(DarknessBehaviorData) { type.Attribute(kNameAttribute, "Darkness"); }

void DarknessBehaviorData::Apply(Ref<SceneObject> piece) const {
  piece->GetOrAddComponent<DarknessBoardPieceBehavior>();
}

}  // namespace quillmoor
