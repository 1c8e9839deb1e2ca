/*
 * Runs a creature tile that swallows another tile and takes over its cell, and the renderer that
 * draws it. The moves listener calls HandleAction on a stable board; FindTargetAndAttack picks a
 * target and AttackPiece plays the dive, the change of cell and the return. Every path has to end
 * in `onFinish`, which the listener hands over. Attempts to destroy the creature only hide its
 * body unless `forceDestruction` is set first. The renderer is found late, once the graphics are
 * loaded, and follows the creature's board piece from one camera's view into another's.
 */
#include "game/match3/legacy/creature/MurkelTile.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/stable/StableBoardPrioritySystem.h"
#include "game/match3/legacy/turning/BoardModificatorController.h"
#include "game/match3/levels/queries/CameraHelpers.h"
#include "game/match3/matching/MovesListener.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

ENGINE_DESCRIBE(MurkelTile) {
  ENGINE_FIELDS(movesToAttack, layers, lives, validAIPriorities, isAttacking, forceDestruction);
}

ENGINE_DESCRIBE(ZRMurkelRenderer) {
  ENGINE_FIELDS(distanceToCamera, body, tentacle, murkelOutEffectPrefab, murkelInEffectPrefab,
                tentacleEffectPrefab, bodyAnimator, downAnimTrigger, upAnimTrigger,
                tentacleAnimator, tentacleAnimTrigger, diveAudio, gulpAudio);
}

// The creature.

bool MurkelTile::BoardBusy() {
  // A reshuffle counts as busy in either case. Inside the stable-board step only moving tiles
  // count, and a missing board counts as free.
  const auto manager = Match3Manager::Instance();
  const auto shuffle = manager->boardShuffleController;
  if (shuffle && shuffle->isBoardReshuffling) return true;
  // Within the stable-board step itself the board cannot turn stable again, so there it is enough
  // that the tiles have come to rest (a board that turned in just now lets its tiles fall).
  if (!manager->logic->IsRaisingStableBoard()) return !manager->logic->IsBoardStable();
  const auto board = manager->gameBoard();
  if (!board) return false;
  return std::ranges::any_of(board->GetAllTilesInBoard(),
                             [](const auto& tile) { return tile && tile->IsMoving(); });
}

void MurkelTile::InitAfterAttachedToBoard() {
  SpecialTile::InitAfterAttachedToBoard();
  const auto manager = Match3Manager::Instance();
  aiController = manager->aiSearchController;
  const EventPriority priority = StableBoardPrioritySystem::OfTheLevel(StaticType().Name());
  movesListener = GetComponent<MovesListener>();
  if (!movesListener) movesListener = sceneObject->AddComponent<MovesListener>();
  movesListener->Init(priority, movesToAttack, false);
  movesListener->OnStableBoardMovesCompleted =
      Bind(this, [this](Action<> onFinish) { HandleAction(std::move(onFinish)); });
  // Fixed once, on joining the board. A creature that starts with no lives skips the counting of
  // hits, so near matches only make it submerge. `initialLayers` refills the layers for each new
  // life.
  hasLives = lives > 0;
  initialLayers = layers;
}

void MurkelTile::InitComponent() {
  SpecialTile::InitComponent();
  StartRoutine(GetRenderer());
}

Routine MurkelTile::GetRenderer() {
  while (!tileGraphicController || !tileGraphicController->areGraphicsLoaded) co_await NextFrame();
  // Until this is found `murkelRenderer` is null, which is why the forwarding methods further down
  // test it and do nothing.
  murkelRenderer = GetComponentInChildren<ZRMurkelRenderer>(Inactive::Include);
  if (murkelRenderer) murkelRenderer->SetParent(this);
}

void MurkelTile::Start() {
  TurnBoardModificatorController::OnFullTurnModificator.Add(this,
                                                            &Self::HandleOnFullTurnModificator);
}

void MurkelTile::OnDestroy() {
  TurnBoardModificatorController::OnFullTurnModificator.RemoveAll(this);
  // The listener is a component of its own, so its callback into this tile is cleared before the
  // tile goes.
  if (movesListener) movesListener->OnStableBoardMovesCompleted = nullptr;
  SpecialTile::OnDestroy();
}

void MurkelTile::HandleAction(Action<> onFinish) {
  // With nothing to attack from, the turn is handed back at once; otherwise FindTargetAndAttack
  // calls `onFinish`.
  if (IsDestroyed() || !BoardPiece()) {
    onFinish();
    return;
  }
  StartRoutine(FindTargetAndAttack(std::move(onFinish)));
}

void MurkelTile::HandleOnFullTurnModificator() {
  TurnBoardModificatorController::OnFullTurnModificator.RemoveAll(this);
  // Must be set before TileDestroy, which would otherwise just hide the body.
  forceDestruction = true;
  TileDestroy(true, true, true, true);
}

void MurkelTile::HandleOnNearMatchReceived(Ref<AbstractTile>) {
  // With 2 layers and 2 lives, the second hit uses up a life and refills the layers, and the
  // fourth sets `forceDestruction`. The hits before that only submerge the creature.
  if (hasLives && --layers < 1) {
    layers = initialLayers;
    if (--lives < 1) forceDestruction = true;
  }
  TileDestroy(true, true, true, true);
}

void MurkelTile::TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  if (forceDestruction) {
    SpecialTile::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
  } else {
    EnableBody(false);
  }
}

void MurkelTile::DestroyGameObject() {
  // Only a creature that is really leaving goes; anything else makes it submerge.
  if (forceDestruction) {
    SpecialTile::DestroyGameObject();
  } else {
    EnableBody(false);
  }
}

bool MurkelTile::BreakGem(bool isForceBreak) {
  if (forceDestruction) return SpecialTile::BreakGem(isForceBreak);
  // A refused break hides the body and returns false; AttackPiece shows the body again when it
  // surfaces.
  EnableBody(false);
  return false;
}

Routine MurkelTile::FindTargetAndAttack(Action<> onFinish) {
  while (isAttacking || BoardBusy()) co_await NextFrame();
  AISearchTarget target;
  if (aiController) {
    // The searches named first are not the board's, so it takes ordinary tiles: never another
    // creature, which could not be swallowed.
    target = aiController->GetTarget(
        validAIPriorities, {.priorizeMatches = true, .validTileTypes = {TileTypeAsset::NORMAL}});
  }
  if (target.tile && target.tile->BoardPiece()) {
    const auto victim = target.tile;
    const auto piece = victim->BoardPiece();
    // The old setting is kept and put back afterwards, as falling may already have been off for
    // this piece.
    const bool allowedFalling = piece->allowTileFalling;
    isAttacking = true;
    // Keeps other searches from choosing the same victim during the attack, which lasts about two
    // seconds.
    victim->SetCantBeTarget(true);
    piece->allowTileFalling = false;
    co_await AttackPiece(piece, nullptr);
    if (piece) piece->allowTileFalling = allowedFalling;
    // The victim is normally destroyed inside AttackPiece, so this is for one that outlived it.
    if (victim) victim->SetCantBeTarget(false);
    isAttacking = false;
  } else if (target.piece) {
    // A target without a tile on the board is a bare piece, so the piece itself carries the mark.
    const auto piece = target.piece;
    isAttacking = true;
    piece->boardPieceCantBeTarget = true;
    co_await AttackPiece(piece, nullptr);
    if (piece) piece->boardPieceCantBeTarget = false;
    isAttacking = false;
  }
  onFinish();
}

Routine MurkelTile::AttackPiece(Ref<Match3BoardPiece> piece, Action<> onEnd) {
  if (!piece) {
    if (onEnd) onEnd();
    co_return;
  }
  const auto next = piece;
  // Remembered before the waits, so that the tile found later can be compared with the one chosen.
  const auto prey = next->Tile();
  while (BoardBusy()) co_await NextFrame();
  const auto logic = Match3Manager::Instance()->logic;
  logic->SetStabilityCooldownTimer(1.0f);
  SetPendingAction(true);
  // The reservation and the pending action cover the whole sequence, and both must be given up at
  // its end. The waits from here add up to 2.2 seconds, or 1.9 without a renderer.
  next->ReservePiece(this, this);
  DoDownAnim();
  co_await Seconds(0.5);
  EnableBody(false);
  co_await Seconds(0.2);
  // The old cell is emptied before SetBoardPiece, after which BoardPiece() would give the new one.
  if (const auto old = BoardPiece()) old->RemoveTile();
  // Takes the prey off the cell only if it is still the tile chosen. Its object lives on, so that
  // it can be seen shrinking.
  if (next->Tile() == prey && prey) next->RemoveTile();
  SetBoardPiece(next);
  // Only x and y come from the new cell; the creature keeps its own depth.
  transform->SetPosition(
      {next->transform->Position().x, next->transform->Position().y, transform->Position().z});
  // Completes the link both ways: the tile knows its piece, and now the piece knows its tile.
  next->SetTileRef(this);
  EnableTentacles(true);
  co_await Seconds(0.6);
  DoTentacleAnim(prey, {0, 0, 0}, 0.4f);
  // As long as the shrinking, so the prey is destroyed only once its scale has reached zero.
  co_await Seconds(0.4);
  if (prey) prey->DestroyGameObject();
  co_await Seconds(0.2);
  if (murkelRenderer) {
    EnableBody(true);
    DoUpAnim();
    EnableTentacles(false);
    co_await Seconds(0.3);
  }
  next->UnreservePiece(this);
  SetPendingAction(false);
  // Comes after the reservation and the pending action are gone, so the check sees the board as
  // the attack leaves it.
  logic->TryCheckStableBoard();
  if (onEnd) onEnd();
}

void MurkelTile::DoTentacleAnim(Ref<AbstractTile> tile, Vec3 endScale, float time) {
  if (murkelRenderer) murkelRenderer->DoTentacleAnim(tile, endScale, time);
}
void MurkelTile::DoDownAnim() {
  if (murkelRenderer) murkelRenderer->DoDownAnim();
}
void MurkelTile::DoUpAnim() {
  if (murkelRenderer) murkelRenderer->DoUpAnim();
}
void MurkelTile::EnableBody(bool on) {
  if (murkelRenderer) murkelRenderer->EnableBody(on);
}
void MurkelTile::EnableTentacles(bool on) {
  if (murkelRenderer) murkelRenderer->EnableTentacles(on);
}

// Its picture.

void ZRMurkelRenderer::Awake() {
  EnableBody(true);
  if (tentacle) tentacle->sceneObject->SetActive(false);
}

void ZRMurkelRenderer::SetParent(Ref<MurkelTile> owner) {
  myTile = owner;
  if (!bodyAnimator) bodyAnimator = GetComponentInChildren<Animator>(Inactive::Include);
  myCamera = CameraHelpers::GetCameraLayer(sceneObject->Layer(), /*enable=*/true);
  StartRoutine(PlaceWhenOnBoard());
}

Routine ZRMurkelRenderer::PlaceWhenOnBoard() {
  while (myTile && !myTile->BoardPiece()) co_await NextFrame();
  if (myTile) SetBoardPosition(myTile->BoardPiece()->transform->Position());
}

void ZRMurkelRenderer::Update() {
  // Read anew each frame, so the picture follows when AttackPiece changes the piece. That happens
  // while the body is hidden, and the jump is not seen.
  if (myTile && myTile->BoardPiece()) SetBoardPosition(myTile->BoardPiece()->transform->Position());
}

void ZRMurkelRenderer::EnableBody(bool on) {
  if (body) body->sceneObject->SetActive(on);
}

void ZRMurkelRenderer::EnableTentacles(bool on) {
  if (!tentacle) return;
  // The last attack shrank the tentacle to zero; without this reset it would stay invisible in the
  // next one.
  tentacle->transform->SetLocalScale({1, 1, 1});
  tentacle->sceneObject->SetActive(on);
  if (tentacleAnimator) tentacleAnimator->SetTrigger(tentacleAnimTrigger);
}

void ZRMurkelRenderer::DoTentacleAnim(Ref<AbstractTile> tile, Vec3 endScale, float time) {
  // Prey and tentacle shrink with the same time and easing, so they vanish together.
  if (tile) ScaleAnimation(tile->transform, endScale, time, Ease::OutCirc);
  if (tentacle) ScaleAnimation(tentacle->transform, endScale, time, Ease::OutCirc);
  SpawnEffect(tentacleEffectPrefab, 2);
  if (!gulpAudio.empty()) AudioManager::Play(gulpAudio);
}

void ZRMurkelRenderer::DoDownAnim() {
  if (bodyAnimator) bodyAnimator->SetTrigger(downAnimTrigger);
  SpawnEffect(murkelOutEffectPrefab, 2);
  if (!diveAudio.empty()) AudioManager::Play(diveAudio);
}

void ZRMurkelRenderer::DoUpAnim() {
  if (bodyAnimator) bodyAnimator->SetTrigger(upAnimTrigger);
  SpawnEffect(murkelInEffectPrefab, 2);
}

void ZRMurkelRenderer::SpawnEffect(Ref<SceneObject> prefab, float seconds) {
  if (!prefab) return;
  const auto effect =
      Instantiate(prefab, transform->Position(), kNoRotation, Match3Manager::Instance()->fxPool);
  // The effect is removed after the given seconds, so callers need not keep track of it.
  Destroy(effect, seconds);
}

void ZRMurkelRenderer::SetBoardPosition(Vec3 position) {
  transform->SetPosition(GetWorldPositionFromBoardPosition(position));
}

Vec3 ZRMurkelRenderer::GetWorldPositionFromBoardPosition(Vec3 position) {
  const auto board = Match3Manager::Instance()->gameCamera;
  if (!board || !myCamera) return position;
  // Goes through the screen so that the picture, drawn by another camera, lines up with its cell.
  // `distanceToCamera` then replaces the board camera's depth. If either camera is missing, the
  // board position is used unchanged.
  screenPos = board->WorldToScreenPoint(position);
  screenPos.z = distanceToCamera;
  return myCamera->ScreenToWorldPoint(screenPos);
}

void ZRMurkelRenderer::ScaleAnimation(Ref<Transform> target, Vec3 endScale, float time, Ease ease) {
  if (target) tween::Scale(target, endScale, time).SetEase(ease);
}

}  // namespace quillmoor
