/*
 * Lets a dragging finger link neighbouring cells into a chain, then destroys that chain. A routine
 * started by the finger going down looks up the collider under the finger once a frame, and
 * `Visit` turns it into a new link, a cut back to an earlier cell, or nothing. When the finger
 * lifts, a chain that is too short cancels the effect; otherwise its tiles are broken one by one
 * and then struck together. Success, cancelling and destruction of the component share one exit,
 * `Finish`, which does its work once. `_chain` is the state that all these steps read.
 */
#include "game/match3/effects/link/LinkAndDestroyEffect.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/BoardCoord.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {
namespace {

// Both parts of the step must lie within -1 to 1, as each is shifted by one to index the table. A
// step of one column and no rows reads `[2][1]`, which is `LEFT`.
ZRGlowEffectDirection GlowDirection(BoardCoord step) {
  using enum ZRGlowEffectDirection;
  // By the step's column, then by its row; a glow points back along the chain.
  constexpr ZRGlowEffectDirection kDirections[3][3] = {
      {RIGHT_UP, RIGHT, DOWN_RIGHT}, {UP, UP, DOWN}, {UP_LEFT, LEFT, DOWN_LEFT}};
  return kDirections[step.col + 1][step.row + 1];
}

void SetGlow(Ref<AbstractTile> tile, std::optional<ZRGlowEffectDirection> direction) {
  const auto graphics = tile ? tile->tileGraphicController.As<ZRTileGraphicController>() : nullptr;
  if (!graphics) return;
  if (!direction) return graphics->DeactivateGlow();
  graphics->ActivateGlow(ZRGlowEffectType::DIRECTIONAL_GLOW, *direction);
}

}  // namespace

ENGINE_DESCRIBE(LinkAndDestroy_Link) { ENGINE_FIELDS(selectedGraphicPrefab); }
ENGINE_DESCRIBE(LinkAndDestroyEffect) {
  ENGINE_FIELDS(minSelectedTiles, maxSelectedTiles, selectedGraphicPrefab, destructorGraphicPrefab,
                delayBetweenDestructions, linkPrefab, linksPool, linkFadeOutDuration,
                selectScaleModifier, selectScaleDuration, selectScaleAnimationCurve, vibrateTime,
                shakeAmmount, canLinkThroughBlanks, specificTileType, raycastDistance);
}

// The angle is that of the way back, from `to` towards `from`. From (0, 0) to (0, 2) the cord sits
// at (0, 1), turned by -90 degrees.
void LinkAndDestroy_Link::Stretch(Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  transform->SetPosition((from + to) / 2.f);
  transform->SetLocalEulerAngles({0, 0, std::atan2(-way.y, -way.x) * kRadToDeg});
  if (selectedGraphicPrefab) Instantiate(selectedGraphicPrefab, to, kNoRotation, transform);
}

void LinkAndDestroyEffect::Awake() {
  OnLinkAndDestroyEffectCreated(this);
  Base::Awake();
  destroyEffectType = "KT5";
}

// Does nothing after a normal end. If the object is destroyed mid-chain, this still opens the
// cells and gives the input back.
void LinkAndDestroyEffect::OnDestroy() {
  Finish(false);
  Base::OnDestroy();
}

// Only subscribes and blocks tile switching; the chain starts with the first finger down. Lifting
// the finger just clears a flag, which `LogicChain` notices on its next pass.
void LinkAndDestroyEffect::InitAndLaunchEffect(Ref<AbstractTile> owner, const ValueList&) {
  AttachTo(owner);
  AbstractTile::OnBoardPieceWillChange.Add(this, &Self::HandleOnBoardPieceWillChange);
  Match3Manager::Instance()->tileSwitchInput->DisableInput(this);
  BraskInputManager::Instance()->FingerDown.Add(this, &Self::OnFingerDown);
  BraskInputManager::Instance()->FingerUp.Add(this, [this] { isDragging = false; });
  Match3Logic::OnTryToWinGame.Add(this, &Self::Cancel);
}

// A list of specific kinds decides alone: the checks for living, targetable and resting tiles are
// then skipped.
bool LinkAndDestroyEffect::IsValidTile(Ref<AbstractTile> tile) const {
  if (!specificTileType.empty()) return std::ranges::count(specificTileType, tile->tileType) > 0;
  return EffectTargets::IsAlive(tile) && !tile->cantBeTarget() && !tile->IsMoving();
}

void LinkAndDestroyEffect::ForceFingerDown(Ref<AbstractTile> fromTile) {
  forcedTile = fromTile;
  OnFingerDown();
}

void LinkAndDestroyEffect::OnFingerDown() {
  if (_logic || isFinished) return;
  isDragging = true;
  _logic = StartRoutine(LogicChain());
}

Routine LinkAndDestroyEffect::LogicChain() {
  while (isDragging) {
    if (const auto collider = ColliderUnderFinger()) Visit(collider);
    co_await NextFrame();
  }
  // A drag that linked nothing ends the routine but neither finishes nor cancels the effect.
  if (_chain.empty()) co_return;
  EndDestroyEffectManualPart();
  if (std::ssize(_chain) < minSelectedTiles) co_return Cancel();
  co_await DestroyChain();
  Finish(true);
  Destroy(sceneObject);
}

Ref<Collider> LinkAndDestroyEffect::ColliderUnderFinger() {
  // The forced tile replaces the raycast until `Append` has linked a cell.
  if (forcedTile) return forcedTile->cachedCollider;
  const auto gameCamera = Match3Manager::Instance()->gameCamera;
  const auto hit = Physics::Raycast(gameCamera->ScreenPointToRay(Input::PointerPosition()),
                                    raycastDistance, gameCamera->cullingMask);
  return hit ? hit->collider : nullptr;
}

// The collider may belong to a tile or to a cell, so each is looked up from the other.
void LinkAndDestroyEffect::Visit(Ref<Collider> collider) {
  auto tile = collider->GetComponent<AbstractTile>();
  const auto piece = tile ? tile->BoardPiece() : collider->GetComponent<Match3BoardPiece>();
  if (!piece) return;
  if (!tile) tile = piece->Tile();
  // A cell with a tile depends on that tile; one without needs blanks to be allowed and the piece
  // not to be empty.
  if (tile ? !IsValidTile(tile) : !canLinkThroughBlanks || piece->IsEmpty()) return;

  const auto linked = std::ranges::find(_chain, piece, &ChainEntry::piece);
  // Going back shortens the chain: with A, B, C, D linked, touching B keeps A and B. Resting on
  // the last cell removes nothing.
  if (linked != _chain.end()) return Truncate(linked - _chain.begin() + 1);
  if (_chain.empty()) {
    // A chain cannot start on a bare cell without layers, though it may pass through one.
    if (tile || piece->HasLayers()) Append(piece, tile);
  } else if (std::ssize(_chain) < maxSelectedTiles &&
             piece->IsAreaAdjacentTo(_chain.back().piece)) {
    Append(piece, tile);
  }
}

void LinkAndDestroyEffect::Append(Ref<Match3BoardPiece> piece, Ref<AbstractTile> tile) {
  const Vec3 position = piece->transform->Position();
  Ref<SceneObject> graphic;
  auto direction = ZRGlowEffectDirection::RIGHT;
  if (_chain.empty()) {
    graphic = Instantiate(selectedGraphicPrefab, position, kNoRotation, transform);
  } else {
    // This reference points into `_chain`, so it must not be used after the `push_back` below,
    // which may move the entries.
    const ChainEntry& last = _chain.back();
    const auto link = Instantiate(linkPrefab, linksPool);
    link->Stretch(last.piece->transform->Position(), position);
    graphic = link->sceneObject;
    direction = GlowDirection(piece->BoardPosition - last.piece->BoardPosition);
    // Turns the previous tile's glow to the newest step, replacing the first cell's default of
    // `RIGHT`.
    if (tile) SetGlow(last.tile, direction);
  }
  SetGlow(tile, direction);
  ScaleTile(tile, selectScaleModifier);
  _chain.push_back({piece, tile, graphic, {}});
  forcedTile = nullptr;
}

// Undoes links from the newest to the oldest; a length of 0 clears the chain.
void LinkAndDestroyEffect::Truncate(std::size_t length) {
  for (; _chain.size() > length; _chain.pop_back()) {
    const ChainEntry& entry = _chain.back();
    EffectVisuals::Calm(entry.vibration);
    SetGlow(entry.tile, std::nullopt);
    ScaleTile(entry.tile, 1);
    Destroy(entry.graphic);
  }
}

void LinkAndDestroyEffect::ScaleTile(Ref<AbstractTile> tile, float factor) {
  if (!tile) return;
  const auto model = tile->tileModelTransform;
  // The scale is recorded only the first time a tile is seen. A tile linked again while still
  // shrinking from 1.25 thus grows from its true size, not from the size it had reached.
  auto& scaling = tilesTweensAndScales.try_emplace(tile, TileTweenAndScale{{}, model->LocalScale()})
                      .first->second;
  scaling.tweener.Kill();
  scaling.tweener = tween::Scale(model, scaling.originalScale * factor, selectScaleDuration)
                        .SetEase(selectScaleAnimationCurve);
}

// Fades the graphics but keeps the entries, which the destruction still needs.
void LinkAndDestroyEffect::DeselectAll() {
  for (const ChainEntry& entry : _chain) {
    SetGlow(entry.tile, std::nullopt);
    for (const auto& sprite : entry.graphic->GetComponentsInChildren<SpriteRenderer>()) {
      if (isTutorial) sprite->sortingLayer = "Foreground";
      tween::Fade(sprite, 0, linkFadeOutDuration).SetEase(Ease::Linear);
    }
  }
}

Routine LinkAndDestroyEffect::DestroyChain() {
  DeselectAll();
  for (ChainEntry& entry : _chain) {
    _closedCells.Close(entry.piece);
    if (!entry.tile) continue;
    entry.vibration = EffectVisuals::Vibrate(entry.tile, vibrateTime, shakeAmmount);
    TriggerOnTileScalePunchDisable(entry.tile);
    _heldTiles.Hold(entry.tile);
  }
  LaunchDestructor();
  // The loops below walk a copy, so they do not depend on `_chain` staying unchanged while tiles
  // are broken and struck.
  const std::vector<ChainEntry> chain = _chain;
  for (const ChainEntry& entry : chain) {
    if (entry.tile) entry.tile->BreakGem();
    // Bare cells take their turn too, which keeps the breaking in step with the destructor.
    co_await Seconds(delayBetweenDestructions);
  }
  co_await NextFrame();
  // From here on `Cancel` is ignored; otherwise a linked tile leaving its cell as it is struck
  // could cancel the effect halfway.
  _isTakingTiles = true;
  for (const ChainEntry& entry : chain) DestroyEntry(entry);
  PlayDestroySound();
}

// The path leaves out the first cell, where the destructor starts. Four cells at 0.25 seconds give
// three points and a run of one second.
void LinkAndDestroyEffect::LaunchDestructor() {
  const auto destructor = Instantiate(
      destructorGraphicPrefab, _chain.front().piece->transform->Position(), kNoRotation, transform);
  std::vector<Vec3> path;
  for (std::size_t i = 1; i < _chain.size(); ++i)
    path.push_back(_chain[i].piece->transform->Position());
  if (!path.empty())
    tween::MovePath(destructor, path, delayBetweenDestructions * float(_chain.size()))
        .SetEase(Ease::Linear);
  OnLaunchedDestructionAnimation(this);
}

void LinkAndDestroyEffect::DestroyEntry(const ChainEntry& entry) {
  if (const auto tile = entry.tile) {
    OnBeforeDestroyTile(tile);
    EffectTargets::Strike(tile, GetDestroyEffectType());
    // A cell linked without a tile is hit only if it still has none and still has layers.
    OnAfterDestroyTile(tile);
  } else if (!entry.piece->Tile() && entry.piece->HasLayers()) {
    OnBeforeHitTile(nullptr);
    entry.piece->HitPiece();
    OnAfterHitTile(nullptr);
  }
}

void LinkAndDestroyEffect::HandleOnBoardPieceWillChange(Ref<AbstractTile> tile) {
  if (!_isTakingTiles && !tile.Is<BlockerTile>() &&
      std::ranges::count(_chain, tile, &ChainEntry::tile) > 0)
    Cancel();
}

// Stops the routines first, so that `LogicChain` cannot go on with a chain that is being undone.
void LinkAndDestroyEffect::Cancel() {
  if (isFinished || _isTakingTiles) return;
  StopAllRoutines();
  CancelDestroyEffect();
  Finish(false);
  Destroy(sceneObject);
}

void LinkAndDestroyEffect::Finish(bool wasDestroyed) {
  // The flag is set before any other work, so a call made again from the events below returns at
  // once.
  if (std::exchange(isFinished, true)) return;
  for (const ChainEntry& entry : _chain) {
    // Tiles already broken when the effect is cancelled are restored. This must come before
    // `Truncate`, which empties the chain.
    if (wasDestroyed || !entry.tile || !entry.tile->isBroken()) continue;
    entry.tile->tileGraphicController->DestroyAndRestoreTriggerRenderer();
    EffectTargets::Restore(entry.tile);
  }
  Truncate(0);
  _closedCells.OpenAll();
  _heldTiles.ReleaseAll();
  OnFinishLinkAndDestroy(wasDestroyed);
  // `OnDestroy` also leads here, when the manager may already be gone.
  if (!Match3Manager::IsInstanceValid()) return;
  if (const auto input = Match3Manager::Instance()->tileSwitchInput) input->EnableInput(this);
}

}  // namespace quillmoor
