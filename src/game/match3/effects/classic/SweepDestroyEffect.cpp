/*
 * Clears lines with a trigger volume that stretches frame by frame. Awake finds the volume and
 * routes its entries to the virtual OnTileEnteredTrigger, where each subclass decides what goes
 * into tilesToDestroy and which line pieces to mute. A LogicChain then awaits Sweep and calls
 * DestroyAffectedTiles, which empties the list. The cross effect does this twice, first for the
 * rows and then for the columns, with TurnToColumn between the two.
 */
#include "game/match3/effects/classic/SweepDestroyEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {
namespace {

// Counted from 0, so a board needs at least six columns to have it.
constexpr int kCenterColumn = 5;

}  // namespace

ENGINE_DESCRIBE(SweepDestroyEffect) { ENGINE_FIELDS(scaleSpeed, durationOffset); }
ENGINE_DESCRIBE(LineDestroyEffect) { ENGINE_FIELDS(rotation); }
ENGINE_DESCRIBE(DirectionalDestroyEffect) {}
ENGINE_DESCRIBE(CenterVerticalClearDestroyEffect) { ENGINE_FIELDS(particlesTransform); }
ENGINE_DESCRIBE(CrossTripleDirectionalDestroyEffect) { ENGINE_FIELDS(particlesTransform); }

// The prefab must hold a listener on itself or below, as it is used without a test. Sweep depends
// on the transform that is stored here.
void SweepDestroyEffect::Awake() {
  Base::Awake();
  const auto listener = GetComponentInChildren<TilesTriggerListener>();
  listener->OnTileEntered.Add(this, &Self::OnTileEnteredTrigger);
  triggerTransform = listener->transform;
  stopTime = EffectVisuals::Duration(sceneObject);
}

// With a stopTime of 1 and an offset of 0.25, callers pass 0.75. At zero or less nothing
// stretches, but the particles are still stopped.
Routine SweepDestroyEffect::Sweep(float seconds) {
  for (float time = 0; time < seconds; time += Time::DeltaTime()) {
    EffectTargets::Stretch(triggerTransform, scaleSpeed);
    co_await NextFrame();
  }
  EffectVisuals::StopParticles(this);
}

void SweepDestroyEffect::DestroyAffectedTiles() {
  // The member is emptied before the first tile goes. Tiles caught during the destruction cannot
  // disturb this loop, and a second sweep starts with a fresh list.
  for (const auto& tile : std::exchange(tilesToDestroy, {})) {
    if (!tile) {
      Log::Info("The tile was destroyed before the directional could do it's job");
      continue;
    }
    BeforeTileGoes(tile);
    // Muted line pieces are finished instead of destroyed. The owner is the exception: while its
    // useDestroyEffect is on, it still goes through Destroy.
    const bool firesAsOwner = tile == ownerTile() && tile->useDestroyEffect;
    if (EffectTargets::IsMutedLine(tile) && !firesAsOwner) {
      EffectTargets::FinishTrigger(tile);
    } else {
      tile->Destroy();
    }
  }
}

void SweepDestroyEffect::ResetBand() {
  // The scale is set outright, so it undoes any stretching by an earlier Sweep.
  triggerTransform->SetLocalScale({1, 3 * Match3BoardRenderer::vertTileDistance, 1});
}

void SweepDestroyEffect::TurnToColumn(Ref<Transform> particles) {
  // These turns are relative, so this may run only once per effect: a second call would bring the
  // particles to 180 degrees.
  particles->Rotate({0, 0, 90});
  // The loop reaches nested systems itself, so each is played without its children. The restart is
  // needed where an earlier Sweep has stopped them.
  for (const auto& system : GetComponentsInChildren<ParticleSystem>())
    system->Play(ParticleSystem::Children::Skip);
  ResetBand();
  triggerTransform->Rotate({90, 0, 0});
  triggerTransform->GetComponent<Collider>()->SkipSweep();
}

void LineDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  AttachTo(owner);
  EffectVisuals::TurnAboutX(this, rotation);
  for (const auto& controller : GetComponents<AbstractEffectsController>())
    controller->InitComponent(owner);
  if (const auto linePiece = owner.As<DirectionalDestroyTile>()) linePiece->dontLaunchEffect = true;
  PlayDestroySound();
  EffectTargets::SetGravity(owner, false);
  StartRoutine(LogicChain());
}

Routine LineDestroyEffect::LogicChain() {
  co_await Sweep(stopTime - durationOffset);
  // A swapped piece has no collider for the volume to find.
  if (ownerTile() && std::ranges::count(tilesToDestroy, ownerTile()) == 0)
    tilesToDestroy.push_back(ownerTile());
  // Announced before DestroyAffectedTiles, which leaves the list empty.
  OnTileListDestroyedByEffect(tilesToDestroy, ownerTile());
  DestroyAffectedTiles();
  OnEffectFinished(this);
}

void LineDestroyEffect::OnTileEnteredTrigger(Ref<AbstractTile> tile) {
  if (!tile->isDestructible() || !EffectTargets::IsInPlay(tile)) return;
  // Worked out before CatchTile, which receives the same list. A line piece that CatchTile turns
  // down is still added, but only once.
  const bool isNewLine =
      TileTypeAsset::IsDirectional(tile) && std::ranges::count(tilesToDestroy, tile) == 0;
  if (!CatchTile(tile, tilesToDestroy) && isNewLine) tilesToDestroy.push_back(tile);
  // The margin is 0 because this sweep covers one line; the sweeps that are three cells wide use
  // 1.
  EffectTargets::MuteIfOnLine(tile, ownerBoardPiece()->BoardPosition, /*margin=*/0);
}

void LineDestroyEffect::BeforeTileGoes(Ref<AbstractTile> tile) {
  OnAffectedTileDestruction(tile, ownerBoardPiece(),
                            rotation == 0 ? Direction::Horizontal : Direction::Vertical);
}

void DirectionalDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                   const ValueList& parameters) {
  // Must precede the base call, which turns the effect by this angle. Without a parameter the
  // template's angle stays.
  if (!parameters.empty()) rotation = parameters.front().As<float>();
  Base::InitAndLaunchEffect(owner, parameters);
}

void CenterVerticalClearDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                           const ValueList&) {
  if (owner) owner->SetCantBeTarget(false);
  const auto board = Match3Manager::Instance()->gameBoard();
  const PieceList column =
      board->numColumns > kCenterColumn ? board->GetPiecesInColumn(kCenterColumn) : PieceList();
  // A board that is too narrow ends the effect here, before any routine starts.
  if (column.empty()) return OnEffectFinished(this);
  EffectVisuals::Place(this, column.front()->transform->Position());
  StartRoutine(LogicChain());
}

Routine CenterVerticalClearDestroyEffect::LogicChain() {
  TurnToColumn(particlesTransform);
  PlayDestroySound();
  co_await Sweep(stopTime - durationOffset);
  DestroyAffectedTiles();
  OnEffectFinished(this);
}

void CenterVerticalClearDestroyEffect::OnTileEnteredTrigger(Ref<AbstractTile> tile) {
  CatchTile(tile, tilesToDestroy);
  // Only vertical line pieces are muted. With a margin of 1 around column 5, that means columns 4
  // to 6.
  if (tile->tileType == TileTypeAsset::DIRECTIONAL_VER)
    EffectTargets::MuteIfOnLine(tile, {0, kCenterColumn}, /*margin=*/1);
}

void CrossTripleDirectionalDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                              const ValueList&) {
  AttachTo(owner);
  StartRoutine(LogicChain());
}

Routine CrossTripleDirectionalDestroyEffect::LogicChain() {
  ClosedCells around;
  // The cells stay closed across both sweeps and open only after the second destruction, so the
  // columns are swept before anything refills the gaps around the owner.
  around.Close(ownerBoardPiece());
  for (const auto& piece : ownerBoardPiece()->neighbors) around.Close(piece);
  PlayDestroySound();
  ResetBand();
  co_await Sweep(stopTime);
  DestroyAffectedTiles();
  EffectTargets::FinishCombinedPair(ownerTile());
  TurnToColumn(particlesTransform);
  co_await Sweep(stopTime - durationOffset);
  DestroyAffectedTiles();
  around.OpenAll();
  OnEffectFinished(this);
}

void CrossTripleDirectionalDestroyEffect::OnTileEnteredTrigger(Ref<AbstractTile> tile) {
  if (CatchTile(tile, tilesToDestroy))
    EffectTargets::MuteIfOnLine(tile, ownerBoardPiece()->BoardPosition, /*margin=*/1);
}

}  // namespace quillmoor
