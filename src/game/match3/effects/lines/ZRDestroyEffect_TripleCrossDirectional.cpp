/*
 * Fires lines through the owner's cell and its four neighbours, which covers up to three rows and
 * three columns. InitAndLaunchEffect hides the swapped tiles, makes one identity and calls
 * LaunchDirectionals, which starts the lines and then EndWithTheLines. _directionalEffectsCreated
 * counts the lines still running; when it is back to zero the object is destroyed, and OnDestroy
 * releases the tiles that the lines left claimed.
 */
#include "game/match3/effects/lines/ZRDestroyEffect_TripleCrossDirectional.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/BoardCoord.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/DestroyEffect.h"
#include "game/match3/effects/bomb/ZRDestroyEffect_Bomb.h"
#include "game/match3/effects/common/EffectCharacter.h"
#include "game/match3/effects/common/EffectTargets.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/lines/NivoraDirectionalDestroyEffect.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/specials/TilesTriggerListener.h"
#include "game/match3/specials/pieces/DirectionalDestroyTile.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {
namespace {

constexpr std::array<BoardCoord, 4> kEffectOffsetsToSpawn{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

ENGINE_DESCRIBE(ZRDestroyEffect_TripleCrossDirectional) {
  ENGINE_FIELDS(bombEffectExplosionSpreadTime, bombEffect, directionalEffect);
}

void ZRDestroyEffect_TripleCrossDirectional::Awake() {
  Base::Awake();
  destroyEffectType = "Directional";
}

void ZRDestroyEffect_TripleCrossDirectional::OnDestroy() {
  Shake();
  Base::OnDestroy();
  // Released here and not line by line, so that a tile where two of the lines cross is hit just by
  // the first to reach it. The list may name a tile twice; erasing it again does nothing.
  for (const auto& tile : _tilesHitByDirectionals) _alreadyHitByEffectTile.erase(tile);
}

void ZRDestroyEffect_TripleCrossDirectional::InitAndLaunchEffect(Ref<AbstractTile> owner,
                                                                 const ValueList&) {
  SetOwnerTile(owner);
  // Either tile of the swap may be the line piece; the points are pooled from its side.
  const auto linePiece = owner.Is<DirectionalDestroyTile>() ? owner : owner->theOtherTileSwitched;
  if (linePiece) EffectTargets::PoolPoints(linePiece, linePiece->theOtherTileSwitched);
  destroyColor = owner->tileColor;
  EffectVisuals::Place(this, owner->transform->Position());
  EffectVisuals::HideTile(owner);
  if (owner->theOtherTileSwitched.Is<TriggerTile>())
    EffectVisuals::HideTile(owner->theOtherTileSwitched);
  _uniqueIdentification =
      NivoraDirectionalDestroyEffect::MakeIdentityMessage("TripleCrossDirectional");
  LaunchDirectionals(nullptr);
  EffectCharacter::CheerGreatMove();
  PlayDestroySound();
}

void ZRDestroyEffect_TripleCrossDirectional::LaunchDirectionals(Ref<DestroyEffect> sender) {
  if (sender) Destroy(sender->sceneObject);
  SpawnInitAndLaunchDirectionalEffect(ownerBoardPiece(), Direction::Horizontal);
  SpawnInitAndLaunchDirectionalEffect(ownerBoardPiece(), Direction::Vertical);
  Shake();
  const auto board = Match3Manager::Instance()->gameBoard();
  // A neighbour in the next row gets a horizontal line and one in the next column a vertical one,
  // parallel to the owner's. From row 4, column 4 this gives rows and columns 3 to 5; in a corner
  // two neighbours are missing and four lines remain.
  for (const BoardCoord offset : kEffectOffsetsToSpawn) {
    const auto piece = board->FindPiece(ownerBoardPiece()->BoardPosition + offset);
    if (!piece) continue;
    SpawnInitAndLaunchDirectionalEffect(
        piece, offset.row == 0 ? Direction::Vertical : Direction::Horizontal);
  }
  // Started after the lines have been counted, so that it can't find zero too early.
  StartRoutine(EndWithTheLines());
}

void ZRDestroyEffect_TripleCrossDirectional::SpawnInitAndLaunchDirectionalEffect(
    Ref<Match3BoardPiece> piece, Direction direction) {
  ++_directionalEffectsCreated;
  const auto line = Instantiate(directionalEffect);
  line->DisableShake();
  line->FakeInitAndLaunch(piece->BoardPosition, direction, {_uniqueIdentification});
  // These handlers note what the volumes touch, hit or not, for OnDestroy.
  for (const auto& volume : {line->triggerListenerA, line->triggerListenerB}) {
    volume->OnTileEntered.Add(
        this, [this](Ref<AbstractTile> tile) { _tilesHitByDirectionals.push_back(tile); });
  }
  line->OnEffectFinished.Add(this, [this] { --_directionalEffectsCreated; });
  OnFakeDirectionalSpawned(ownerBoardPiece(), piece);
}

Routine ZRDestroyEffect_TripleCrossDirectional::EndWithTheLines() {
  co_await While([this] { return _directionalEffectsCreated > 0; });
  Destroy(sceneObject);
}

void ZRDestroyEffect_TripleCrossDirectional::LaunchBombEffect() {
  const auto bomb = Instantiate(bombEffect, EffectVisuals::Pool());
  bomb->explosionSpreadTime = bombEffectExplosionSpreadTime;
  bomb->OnEffectFinished.Clear();
  bomb->OnEffectFinished.Add(this, &Self::LaunchDirectionals);
  bomb->FakeInitAndLaunch(ownerBoardPiece()->BoardPosition);
}

}  // namespace quillmoor
