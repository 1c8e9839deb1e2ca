/*
 * Destroys tiles with saws that sweep the board and with an aimed blaster. A saw's trigger
 * listener reports the tiles its volume meets, and Cut handles those that pass the filter set in
 * Awake; animDuration decides when a pass ends. A saw's object is destroyed by its own finish
 * event. The blaster instead strikes a single target from a routine, which also destroys its
 * object.
 */
#include "game/match3/effects/powerups/SawEffects.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/DestroyEffectDetector.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/screen/FxManager.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/presentation/cameras/CameraShake.h"

namespace quillmoor {
namespace {

// The cell is the second parameter, so a list of fewer than two gives null.
Ref<Match3BoardPiece> TargetPieceOf(const ValueList& parameters) {
  return parameters.size() > 1 ? parameters[1].As<Ref<Match3BoardPiece>>() : nullptr;
}

Vec3 CellPosition(int row, int column) {
  const auto manager = Match3Manager::Instance();
  if (const auto piece = manager->gameBoard()->Item(row, column))
    return piece->transform->Position();
  // A cell that a shrinking board has taken away: where its piece stood.
  const auto renderer = manager->BoardRenderer();
  return renderer ? renderer->transform->TransformPoint(renderer->CellPosition({row, column}))
                  : Vec3{};
}

}  // namespace

ENGINE_DESCRIBE(SawDestroy) { ENGINE_FIELDS(sawObject, animDuration); }
ENGINE_DESCRIBE(DirectionalSawDestroy) {}
ENGINE_DESCRIBE(CrossDirectionalSawDestroy) {}
ENGINE_DESCRIBE(BlasterDestroy) {
  ENGINE_FIELDS(blasterAimObject, smokeObject, animDuration, postShotWait, cameraShakeDuration);
}

void SawDestroy::Awake() {
  Base::Awake();
  destroyEffectType = "Saw";
  // The search includes inactive children, as the saw object may be switched off until Launch.
  triggerListener = GetComponentInChildren<TilesTriggerListener>(Inactive::Include);
  triggerListener->OnTileEntered.Add(this, [this](Ref<AbstractTile> tile) {
    if (tile->isDestructible() && !tile->cantBeTarget() && EffectTargets::IsInPlay(tile)) Cut(tile);
  });
  OnEffectFinished.Add(this, [this] { Destroy(sceneObject); });
}

void SawDestroy::Cut(Ref<AbstractTile> tile) {
  EffectTargets::Strike(tile, GetDestroyEffectType());
}

void SawDestroy::Launch(Vec3 position, const ValueList& parameters) {
  transform->SetPosition(position);
  EffectVisuals::TurnAboutX(this, parameters.empty() ? 0 : parameters.front().As<float>());
  sawObject->SetActive(true);
  // A line piece that owns the saw is told not to launch its own effect on top of the saw's.
  if (const auto linePiece = ownerTile().As<DirectionalDestroyTile>())
    linePiece->dontLaunchEffect = true;
  PlayDestroySound();
}

void DirectionalSawDestroy::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                const ValueList& parameters) {
  AttachTo(owner);
  Vec3 start = ownerBoardPiece()->transform->Position();
  // The owner gives the row, but x is that of column 0, read in the middle row (row 4 of 9), so
  // the pass starts from the same x whichever column the owner is in.
  start.x = CellPosition(Match3Manager::Instance()->gameBoard()->numRows / 2, 0).x;
  Launch(start, parameters);
  EffectTargets::SetGravity(owner, false);
  CallAfter(this, Seconds(animDuration), [this] { OnEffectFinished(this); });
}

void DirectionalSawDestroy::Cut(Ref<AbstractTile> tile) {
  EffectTargets::HandColor(tile, destroyColor);
  EffectTargets::MuteIfOnLine(tile, ownerBoardPiece()->BoardPosition, /*margin=*/0);
  // A muted line piece is only finished, not struck, unless it is the owner and still uses its
  // destroy effect.
  const bool firesAsOwner = tile == ownerTile() && tile->useDestroyEffect;
  if (EffectTargets::IsMutedLine(tile) && !firesAsOwner) return EffectTargets::FinishTrigger(tile);
  Base::Cut(tile);
}

void CrossDirectionalSawDestroy::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                     const ValueList& parameters) {
  AttachTo(owner);
  // Cells that hold a tile are left to the tile handler from Awake; only empty ones are hit here.
  triggerListener->OnBoardPieceEntered.Add(this, [](Ref<Match3BoardPiece> piece) {
    if (!piece->Tile()) piece->HitPiece();
  });
  EffectTargets::NotifyDetectors(triggerListener, this);
  // Falls back from the owner's cell to the one in the parameters, then to where the effect
  // already stands.
  const auto piece = ownerBoardPiece() ? ownerBoardPiece() : TargetPieceOf(parameters);
  const Vec3 target = (piece ? piece->transform : transform)->Position();
  const auto board = Match3Manager::Instance()->gameBoard();
  // The first pass takes its x from the board's middle and its y from the target; the second takes
  // y from the middle and x from the target, shifted by half a tile.
  const Vec3 center = CellPosition(board->numRows / 2, board->numColumns / 2);
  Launch({center.x, target.y, target.z}, parameters);
  StartRoutine(
      RunPasses({target.x + Match3BoardRenderer::halfHorizTileDistance, center.y, target.z}));
}

Routine CrossDirectionalSawDestroy::RunPasses(Vec3 changeToVerticalPos) {
  co_await Seconds(animDuration);
  // Raised before the saw is shown again, so that IsSecondSaw already holds when the second pass
  // starts. The counter is 0 in the first pass, 1 in the second and 2 afterwards.
  ++sawsLaunchedCounter;
  sawObject->SetActive(false);
  transform->SetPosition(changeToVerticalPos);
  sawObject->transform->SetLocalEulerAngles(sawObject->transform->EulerAngles() + Vec3(0, 0, 90));
  sawObject->SetActive(true);
  PlayDestroySound();
  co_await Seconds(animDuration);
  ++sawsLaunchedCounter;
  OnEffectFinished(this);
}

void BlasterDestroy::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList& parameters) {
  destroyEffectType = "Blaster";
  AttachTo(owner);
  // The cell in the parameters counts only when there is no owner.
  if (!owner) targetPiece = TargetPieceOf(parameters);
  if (targetPiece) {
    detector = targetPiece->GetComponent<DestroyEffectDetector>();
    transform->SetPosition(detector ? detector->DestroyEffectPosition
                                    : targetPiece->transform->Position());
  }
  StartRoutine(LogicChain());
}

// The aim stays on a target that falls.
void BlasterDestroy::LateUpdate() {
  if (ownerTile()) transform->SetPosition(ownerTile()->transform->Position());
}

Routine BlasterDestroy::LogicChain() {
  if (ownerTile()) {
    // Reserves the tile while the blaster aims, so that the player cannot move it and effects that
    // respect the mark pass it over.
    ownerTile()->SetCantBeTarget(true);
    ownerTile()->SetIsUserMoveable(false);
  }
  blasterAimObject->SetActive(true);
  PlayDestroySound();
  co_await Seconds(animDuration);
  // With the default timings the shot comes after 3 seconds and the object goes after 4, which
  // leaves the smoke a second to show.
  Shoot();
  co_await Seconds(postShotWait);
  OnEffectFinished(this);
  Destroy(sceneObject);
}

void BlasterDestroy::Shoot() {
  const auto fx = FxManager::Current();
  if (fx && fx->cameraShake) fx->cameraShake->Shake(cameraShakeDuration);
  blasterAimObject->SetActive(false);
  smokeObject->SetActive(true);
  EffectTargets::Strike(ownerTile(), GetDestroyEffectType());
  if (targetPiece) targetPiece->HitPiece();
  if (detector) detector->RaiseDestroyEffectEnter(this);
}

}  // namespace quillmoor
