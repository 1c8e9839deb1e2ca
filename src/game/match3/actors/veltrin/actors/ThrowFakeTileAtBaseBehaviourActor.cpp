/*
 * Three actors carry out an act by sending graphics at the targets of a base behaviour and firing
 * its final logic when they arrive. In each, DoAction starts LogicChain, which waits for a stable
 * board, copies the target list and launches graphics one after another. A launch raises a flight
 * counter, and the kill callback of its tween lowers it again. LogicChain polls that counter every
 * frame and calls FinishAction only when nothing is left in flight, so a rise without a matching
 * fall would hold the act open.
 */
#include "game/match3/actors/veltrin/actors/ThrowFakeTileAtBaseBehaviourActor.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "game/match3/actors/veltrin/helpers/BoardChangeHelpers.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/match3/render/tiles/TileDisplay.h"
#include "game/presentation/trails/ShotController.h"

namespace quillmoor {

ENGINE_DESCRIBE(ThrowFakeTileAtBaseBehaviourActor) {
  ENGINE_FIELDS(fakeTileRendererName, trailFakeTilePrefab, effectAfterSpawnPrefab, placingSpeed,
                animCurve, spawnTilesInSteps, timeBetweenSteps, onFakeTileReachesLogic,
                originAnimTransform, timeToDestroyFakeTile, customLayerFakeTile);
}
ENGINE_DESCRIBE(ThrowGraphicAndMoveByBaseBehaviour) {
  ENGINE_FIELDS(graphicPrefab, travelCoords, moveSpeed, moveAnimCurve, spawnTilesInSteps,
                timeBetweenSteps, distanceFromTileToDoLogic, onFakeTileReachesLogic,
                movementAudioEvent);
}
ENGINE_DESCRIBE(ThrowGraphicAtCharacterBaseBehaviourActor) {
  ENGINE_FIELDS(maxThrows, graphicPrefab, offsetToTarget, placingSpeed, animCurve,
                spawnGraphicsInSteps, timeBetweenSteps, onGraphicReachesLogic, originAnimTransform,
                shotAudioEvent);
}

namespace {

// Without a manager this gives null, and SpawnGraphic then passes a null parent.
Ref<Transform> EffectHolder() {
  return Match3Manager::IsInstanceValid() ? Match3Manager::Instance()->fxPool : nullptr;
}

}  // namespace

// Fake tiles.

void ThrowFakeTileAtBaseBehaviourActor::Awake() {
  AbstractBaseBehaviourActor::Awake();
  // The name is looked up once here and the result serves every later throw. An empty name leaves
  // fakeTileRendererGo as it was.
  if (!fakeTileRendererName.empty())
    fakeTileRendererGo = Assets::Find<SceneObject>(fakeTileRendererName);
  if (!originAnimTransform) originAnimTransform = transform;
}

void ThrowFakeTileAtBaseBehaviourActor::DoAction() { StartAct(LogicChain()); }

Routine ThrowFakeTileAtBaseBehaviourActor::LogicChain() {
  co_await WaitForStableBoardIfNeeded();
  // A copy of the list keeps the loop steady: it may pause between throws, and the behaviour's own
  // list could change meanwhile.
  targetPieces = baseBehaviour ? baseBehaviour->targetPieces : std::vector<Ref<Match3BoardPiece>>{};
  fakeTilesTravelling = 0;
  for (const auto& piece : targetPieces) {
    // With three pieces and steps of 0.3 seconds, the throws start at about 0, 0.3 and 0.6, and
    // the wait for landings begins at about 0.9, since the last throw is followed by a pause too.
    ThrowTile(SpawnFakeTile(), piece);
    if (spawnTilesInSteps) co_await Seconds(timeBetweenSteps);
  }
  while (fakeTilesTravelling >= 1) co_await NextFrame();
  // This frame passes even if nothing was launched, so the act does not finish in the same frame
  // as its last throw or landing.
  co_await NextFrame();
  FinishAction();
}

Ref<SceneObject> ThrowFakeTileAtBaseBehaviourActor::SpawnFakeTile() {
  Vec3 origin = originAnimTransform ? originAnimTransform->Position() : transform->Position();
  // The origin is seen by the layout camera, but the copy flies in the board camera's world. Going
  // through screen space makes the copy start where the origin appears on screen. If either camera
  // is missing, the world position is used unchanged.
  if (ZRGame::IsInstanceValid()) {
    const auto layout = ZRGame::Instance()->worldMiddleGroundCamera;
    const auto board = ZRGame::Instance()->ortographicCamera;
    if (layout && board) origin = board->ScreenToWorldPoint(layout->WorldToScreenPoint(origin));
  }
  origin.z = 0;
  return CopyTile(fakeTileRendererGo, origin);
}

Ref<SceneObject> ThrowFakeTileAtBaseBehaviourActor::CopyTile(Ref<SceneObject> prefab, Vec3 origin) {
  if (!prefab) {
    Log::Warning("{}: there is no tile graphic {} to throw", Name(), fakeTileRendererName);
    return nullptr;
  }
  Ref<SceneObject> copy;
  const auto sprite = prefab->GetComponent<SpriteRenderer>();
  if (sprite && sprite->sprite) {
    const auto renderer = SpriteUtils::CopyTile(sprite->sprite, prefab->transform, origin);
    copy = renderer ? renderer->sceneObject : nullptr;
  } else {
    // The copy is made without a parent, so it needs the prefab's world scale as its local one. A
    // prefab scaled 0.5 under a parent scaled 2 shows at 1, and its local scale alone would halve
    // the copy.
    copy = Instantiate(prefab, origin, prefab->transform->Rotation());
    copy->SetName("Copy of " + prefab->Name());
    copy->transform->SetLocalScale(prefab->transform->LossyScale());
  }
  if (!copy) return nullptr;
  if (!customLayerFakeTile.empty())
    CameraHelpers::ChangeLayerToChildren(copy->transform, Layers::Index(customLayerFakeTile));
  else
    copy->SetLayer(prefab->Layer());
  // The trail is added after the layer is chosen because it takes over the layer that the copy has
  // by then.
  if (trailFakeTilePrefab) {
    const auto trail = Instantiate(trailFakeTilePrefab, copy->transform);
    trail->transform->SetLocalPosition({});
    trail->SetLayerRecursively(copy->Layer());
  }
  return copy;
}

void ThrowFakeTileAtBaseBehaviourActor::ThrowTile(Ref<SceneObject> copy,
                                                  Ref<Match3BoardPiece> piece) {
  // This path leaves the counter alone, so LogicChain does not wait for a flight that never
  // starts. Without a piece, nothing happens at all.
  if (!copy || !piece) {
    // Nothing flies, but the piece still gets what the landing would have given it.
    if (piece && baseBehaviour)
      baseBehaviour->FinalLogicChooser(onFakeTileReachesLogic, {Value(piece)});
    return;
  }
  ++fakeTilesTravelling;
  // The speed sets the duration: at 10 units a second, a piece 5 units away takes half a second.
  // The piece's position is read once, so the flight does not follow a piece that moves.
  tween::Move(copy, piece->transform->Position(), placingSpeed)
      .SpeedBased()
      .SetEase(animCurve)
      .OwnedBy(this)
      .OnComplete(this,
                  [this, copy, piece] {
                    if (baseBehaviour)
                      baseBehaviour->FinalLogicChooser(onFakeTileReachesLogic, {Value(piece)});
                    if (effectAfterSpawnPrefab && copy)
                      Destroy(Instantiate(effectAfterSpawnPrefab, copy->transform->Position()), 2);
                  })
      .OnKill(this, [this, copy] {
        // Counting down on kill and not on completion also releases LogicChain when a flight is
        // cut short. In that case the piece gets no final logic.
        --fakeTilesTravelling;
        Destroy(copy, timeToDestroyFakeTile);
      });
  RaiseThrowFakeTile(piece);
}

// Graphics that travel past the board.

void ThrowGraphicAndMoveByBaseBehaviour::DoAction() { StartAct(LogicChain()); }

Routine ThrowGraphicAndMoveByBaseBehaviour::LogicChain() {
  co_await WaitForStableBoardIfNeeded();
  graphicsFlyingCounter = 0;
  // Every act starts again from the first path. With two paths and three pieces, the order is 0,
  // 1, 0.
  coordsCounter = 0;
  targetPieces = baseBehaviour ? baseBehaviour->targetPieces : std::vector<Ref<Match3BoardPiece>>{};
  // The check on travelCoords also protects the indexing and the modulo below from an empty list.
  // The act then ends without firing any logic.
  if (!targetPieces.empty() && !travelCoords.empty()) {
    for (const auto& piece : targetPieces) {
      LaunchMovement(SpawnGraphicPrefab(), piece, travelCoords[coordsCounter]);
      coordsCounter = (coordsCounter + 1) % static_cast<int>(travelCoords.size());
      if (spawnTilesInSteps) co_await Seconds(timeBetweenSteps);
    }
    // Input is given back as soon as the last graphic is launched, while graphics may still be
    // flying.
    if (baseBehaviour) baseBehaviour->EnableInputEarly();
  }
  while (graphicsFlyingCounter >= 1) co_await NextFrame();
  co_await NextFrame();
  FinishAction();
}

Ref<SceneObject> ThrowGraphicAndMoveByBaseBehaviour::SpawnGraphicPrefab() {
  if (!graphicPrefab) return nullptr;
  return Instantiate(graphicPrefab);
}

void ThrowGraphicAndMoveByBaseBehaviour::LaunchMovement(Ref<SceneObject> graphic,
                                                        Ref<Match3BoardPiece> piece,
                                                        const TravelNodes& travelNodes) {
  if (!graphic || !piece) return;
  ++graphicsFlyingCounter;
  const Vec3 middle = piece->transform->Position();
  const Vec2 entry = travelNodes.GetEntryNodeBoardPosition();
  const Vec2 exit = travelNodes.GetExitNodeBoardPosition();
  const Vec3 start{entry.x, entry.y, middle.z};
  // The path below lists only the middle and the exit, so the graphic must stand at the entry
  // before the tween starts. The whole path keeps the piece's depth.
  graphic->transform->SetPosition(start);
  tween::MovePath(graphic, {middle, {exit.x, exit.y, middle.z}}, moveSpeed,
                  tween::PathType::CatmullRom)
      .SpeedBased()
      .SetEase(moveAnimCurve)
      .OwnedBy(this)
      .OnKill(this, [this, graphic] {
        --graphicsFlyingCounter;
        Destroy(graphic);
      });
  RaiseThrowFakeTile(piece);
  StartRoutine(DoLogicWhenTileIsInRange(graphic, piece));
}

// Checks the distance once a frame and fires the logic at most once per flight. At 10 units a
// second and 60 frames a second, a graphic moves about 0.17 a frame, well inside the default range
// of 1.3. If the graphic or the piece goes first, the loop ends without firing.
Routine ThrowGraphicAndMoveByBaseBehaviour::DoLogicWhenTileIsInRange(Ref<SceneObject> graphic,
                                                                     Ref<Match3BoardPiece> piece) {
  co_await NextFrame();
  while (graphic && piece) {
    if (glm::distance(graphic->transform->Position(), piece->transform->Position()) <=
        distanceFromTileToDoLogic) {
      if (baseBehaviour)
        baseBehaviour->FinalLogicChooser(onFakeTileReachesLogic,
                                         {Value(piece), Value(graphic->transform)});
      co_return;
    }
    co_await NextFrame();
  }
}

// Graphics thrown at characters.

void ThrowGraphicAtCharacterBaseBehaviourActor::Awake() {
  AbstractBaseBehaviourActor::Awake();
  graphicsTravelling = 0;
  currentTargetIndex = 0;
  if (!originAnimTransform) originAnimTransform = transform;
}

void ThrowGraphicAtCharacterBaseBehaviourActor::DoAction() { StartAct(LogicChain()); }

void ThrowGraphicAtCharacterBaseBehaviourActor::UpdateOffset() {
  if (!baseBehaviour) return;
  // An entry that the record left short of an action or a vector is passed over.
  const size_t complete = std::min({turns.size(), actions.size(), parameters.size()});
  // The three lists are parallel, one entry per index. When several entries match the current
  // turn, the last one wins; when none does, offsetToTarget keeps its value.
  for (size_t i = 0; i < complete; ++i) {
    if (turns[i] == baseBehaviour->TurnCount() && actions[i] == ThrowGraphicAction::SetOffset)
      offsetToTarget = {parameters[i].vector_x, parameters[i].vector_y, parameters[i].vector_z};
  }
}

Routine ThrowGraphicAtCharacterBaseBehaviourActor::LogicChain() {
  co_await WaitForStableBoardIfNeeded();
  UpdateOffset();
  targetTransforms = baseBehaviour && baseBehaviour->targetCharacters
                         ? *baseBehaviour->targetCharacters
                         : std::vector<Ref<Transform>>{};
  graphicsTravelling = 0;
  // The cap is tested with "not equal", so a negative maxThrows never stops the loop and every
  // target gets a throw, while 0 throws nothing.
  for (int i = 0; i < static_cast<int>(targetTransforms.size()) && i != maxThrows; ++i) {
    const int count = static_cast<int>(targetTransforms.size());
    // The index kept from an earlier act may lie beyond a list that has since shrunk.
    if (currentTargetIndex >= count) currentTargetIndex %= count;
    ThrowGraphic(SpawnGraphic(), targetTransforms[currentTargetIndex]);
    // The index outlives the act, so the next one goes on where this one stopped. With three
    // targets and a cap of 2, the first act aims at 0 and 1, the next at 2 and 0.
    currentTargetIndex = (currentTargetIndex + 1) % count;
    if (spawnGraphicsInSteps) co_await Seconds(timeBetweenSteps);
  }
  while (graphicsTravelling >= 1) co_await NextFrame();
  co_await NextFrame();
  FinishAction();
}

Ref<SceneObject> ThrowGraphicAtCharacterBaseBehaviourActor::SpawnGraphic() {
  if (!graphicPrefab) return nullptr;
  const Vec3 origin = originAnimTransform ? originAnimTransform->Position() : Vec3{};
  return Instantiate(graphicPrefab, origin, kNoRotation, EffectHolder());
}

Vec3 ThrowGraphicAtCharacterBaseBehaviourActor::GetDirectPosition(Ref<Transform> target) const {
  return target ? target->Position() : Vec3{};
}
Vec3 ThrowGraphicAtCharacterBaseBehaviourActor::GetOffsetedPosition(Ref<Transform> target) const {
  return GetDirectPosition(target) + offsetToTarget;
}
Vec3 ThrowGraphicAtCharacterBaseBehaviourActor::GetTargetPosition(Ref<Transform> target,
                                                                  bool missedShot) const {
  return missedShot ? GetOffsetedPosition(target) : GetDirectPosition(target);
}

void ThrowGraphicAtCharacterBaseBehaviourActor::ThrowGraphic(Ref<SceneObject> graphic,
                                                             Ref<Transform> target) {
  // A graphic spawned for a missing target is destroyed here, before it is counted or announced.
  if (!graphic || !target) {
    if (graphic) Destroy(graphic);
    return;
  }
  ++graphicsTravelling;
  // The squared length is compared, so an offset shorter than about 0.00001 counts as a hit, and
  // {0.5, 0, 0}, with 0.25, as a miss. The result is captured at launch, so a later change of the
  // offset cannot alter this shot.
  const bool missedShot = glm::dot(offsetToTarget, offsetToTarget) >= 1e-10f;
  tween::Move(graphic, GetTargetPosition(target, missedShot), placingSpeed)
      .SpeedBased()
      .SetEase(animCurve)
      .OwnedBy(this)
      .OnComplete(this,
                  [this, graphic, target, missedShot] {
                    if (const auto reset = GetComponent<ResetTagetUICountBaseBehaviourHelper>();
                        reset && target)
                      reset->targetBehaviour =
                          target->sceneObject->GetComponentInChildren<VeltrinBaseBehaviour>(
                              Inactive::Include);
                    // The final logic runs for a miss as well as for a hit; only the event tells
                    // listeners which it was.
                    if (baseBehaviour) baseBehaviour->FinalLogicChooser(onGraphicReachesLogic, {});
                    OnGraphicEndedMoving(graphic, target, !missedShot);
                  })
      .OnKill(this, [this, graphic] {
        // The count must fall before the null check. If the graphic is already gone, returning
        // first would leave LogicChain waiting forever.
        --graphicsTravelling;
        if (!graphic) return;
        if (const auto shot = graphic->GetComponentInChildren<ShotController>(Inactive::Include))
          shot->Destroy();
        else
          Destroy(graphic);
      });
  RaiseThrowGraphic(target);
}

}  // namespace quillmoor
