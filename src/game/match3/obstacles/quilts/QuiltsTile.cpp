/*
 * Takes a quilt from its first hit to its flight to the goal, and spreads its destruction through
 * its colour group. A hit removes a layer and tells the renderer, which calls
 * StartQuiltDestructionProcess a moment after the last knot. That starts the chain, and each quilt
 * it reaches passes it on after a delay. _isQuiltsDestroying keeps a quilt from going through this
 * twice. _allowQuiltToDestroy turns TileDestroy from a mere hit into real destruction.
 */
#include "game/match3/obstacles/quilts/QuiltsTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/audio/mappers/LevelAudioGate.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/projectiles/ObstacleProjectiles.h"
#include "game/match3/obstacles/blockers/GoalProjectiles.h"
#include "game/match3/obstacles/quilts/QuiltsBlockerRenderer.h"
#include "game/match3/obstacles/quilts/QuiltsController.h"
#include "game/match3/obstacles/quilts/WinCollectQuilts.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

ENGINE_DESCRIBE(QuiltsTile) {
  ENGINE_FIELDS(_quiltsTileType, _quiltsSprite, _quiltsKnotParticleSystems,
                _quiltsAllKnotPartcileSystems, _fakeProjectileQuilts, _forceDestroyQuiltDelay,
                _quiltKnotUntie, _quiltKnotDestroySolo, _quiltKnotDestroySnip);
}

void QuiltsTile::PlaySound(const std::string& key) const {
  if (!LevelAudioGate::IsLevelOver()) AudioManager::Play(key);
}

void QuiltsTile::InitComponent() {
  hasSpawnData = false;
  Base::InitComponent();
  tileColor = -1;
  const auto renderer = boardRenderer();
  _quiltsController =
      renderer ? renderer->GetComponentInChildren<QuiltsController>(Inactive::Include) : nullptr;
  const auto piece = BoardPiece();
  if (!_quiltsController || !piece) return;
  const auto [row, col] = piece->BoardPosition;
  _quiltsColorGroup = _quiltsController->GetQuiltsPermanentColorGroup(row, col);
  if (_quiltsColorGroup == 0) return;
  for (const LinkType side : {LinkType::Top, LinkType::Right, LinkType::Bottom, LinkType::Left}) {
    const auto neighbor = piece->GetNeighbor(side);
    if (!neighbor) continue;
    const auto [nRow, nCol] = neighbor->BoardPosition;
    // Members come from the permanent groups, so the result does not depend on which quilt is set
    // up first.
    if (_quiltsController->GetQuiltsPermanentColorGroup(nRow, nCol) == _quiltsColorGroup)
      _quiltsColorGroupMembers.push_back(neighbor);
    // The slot on the screen, counted clockwise from the top, in steps of two.
    const auto border = static_cast<QuiltTileBorder>(piece->GetLinkIndex(side) / 2);
    // Only a neighbour that has not been set up yet counts here. If A comes before B, A shows the
    // string between them, and B no longer finds A.
    if (_quiltsBlockerRenderer &&
        _quiltsController->GetQuiltsNeighboringQuilts(nRow, nCol) == _quiltsColorGroup)
      _quiltsBlockerRenderer->TurnOnQuiltsNeighborStrings(static_cast<int>(border));
  }
  _quiltsController->RemoveQuiltsColorGroup(row, col);
}

void QuiltsTile::InitRenderer() {
  _quiltsBlockerRenderer = BlockerRenderer().As<QuiltsBlockerRenderer>();
  if (!_quiltsBlockerRenderer) return;
  _quiltsBlockerRenderer->Init({NumLayers, this});
  _quiltsBlockerRenderer->SetQuiltsPattern(this);
  _quiltsBlockerRenderer->SetQuiltsInitialKnotSprites(NumLayers);
}

void QuiltsTile::HitTile() {
  // The quilt stays on the board while the renderer waits after the last knot, and hits in that
  // time must not count.
  if (_isQuiltsDestroying) return;
  _wasHit = true;
  NumLayers = std::max(NumLayers - 1, 0);
  SetCantBeTarget(false);
  HittingTile();
  OnWasBlockerHit(this);
}

void QuiltsTile::HittingTile() {
  ShowTheHit();
  // Set before the renderer is told, so the quilt is already closed to further hits when its wait
  // begins.
  if (NumLayers < 1) _isQuiltsDestroying = true;
  PlaySound(_quiltKnotUntie);
  if (_quiltsBlockerRenderer) {
    _quiltsBlockerRenderer->RemoveQuiltKnotSprite(NumLayers);
  } else if (NumLayers < 1) {
    // Without a renderer nothing would call back later, so the destruction starts at once.
    StartQuiltDestructionProcess();
  }
}

void QuiltsTile::StartQuiltDestructionProcess() {
  // A quilt caught in a chain passes it on from UnravelAfterDelay, and doing so here as well would
  // play the sound twice.
  if (!_isQuiltInChainReaction) StartChainFrom();
  const bool collects =
      _quiltsController &&
      (_quiltsController->collectAllQuiltTileTypes() ||
       _quiltsController->IsQuiltTileTypeCollectable(static_cast<int>(_quiltsTileType)));
  if (collects) return SendQuiltsToObjective();
  DestroyInPlace();
}

void QuiltsTile::StartChainFrom() {
  if (_quiltsColorGroup == 0) return PlaySound(_quiltKnotDestroySolo);
  PlaySound(_quiltKnotDestroySnip);
  for (const auto& member : _quiltsColorGroupMembers) {
    // The cell may be empty or hold another kind of tile by now, and the cast then gives null.
    const auto quilt = member ? member->Tile().As<QuiltsTile>() : nullptr;
    // Quilts already on their way out are passed over, so the chain cannot run back: A sets off B,
    // and B skips A and goes on to C.
    if (quilt && !quilt->_isQuiltsDestroying && quilt->_quiltsColorGroup == _quiltsColorGroup)
      quilt->ForceDestroyQuilt();
  }
}

void QuiltsTile::ForceDestroyQuilt() {
  if (_isQuiltsDestroying) return;
  // The flag is set before the wait, so a second neighbour reaching this quilt during the delay
  // does not start another routine.
  _isQuiltsDestroying = true;
  _wasHit = true;
  SetCantBeTarget(true);
  _isQuiltInChainReaction = true;
  StartRoutine(UnravelAfterDelay());
}

Routine QuiltsTile::UnravelAfterDelay() {
  co_await Seconds(_forceDestroyQuiltDelay);
  if (const auto renderer = BlockerRenderer()) renderer->HitBlocker();
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
  if (NumLayers > 0) --NumLayers;
  if (_quiltsBlockerRenderer) {
    // The renderer needs the count lowered by one, not zero, to know which knots are still
    // showing. A quilt with 3 layers passes 2, which hides knots 0 to 2, and only afterwards does
    // the count drop to 0.
    _quiltsBlockerRenderer->RemoveAllQuiltKnotSprites(NumLayers);
  } else {
    StartQuiltDestructionProcess();
  }
  // The neighbours start their own delay only now, so a row of quilts goes one after another: the
  // next after one delay, the one beyond it after two.
  StartChainFrom();
  NumLayers = 0;
  OnWasBlockerHit(this);
}

void QuiltsTile::SendQuiltsToObjective() {
  const auto icon = GoalProjectiles::FindGoalIcon([](const ObjectiveInfoView& view) {
    return view.objectiveWinCondition.Is<WinCollectQuilts>();
  });
  if (icon && _fakeProjectileQuilts) {
    const auto flying = GoalProjectiles::Launch(_fakeProjectileQuilts, transform->Position(), *icon)
                            .As<FakeProjectileQuilts>();
    if (flying) {
      flying->SetQuiltsController(_quiltsController);
      flying->SetQuiltDestination(*icon);
      flying->SetFakeQuiltsSpriteRenderer(_quiltsSprite);
      flying->PlayFakeQuiltsObjectiveLaunch(_startedChainReaction);
      flying->StartFakeQuiltSpriteRenderer();
    }
  }
  // The quilt leaves the board whether or not a projectile could be launched.
  DestroyInPlace();
}

void QuiltsTile::DestroyInPlace() {
  // Both values must be set before Destroy, since TileDestroy treats the call as a hit unless the
  // layers are gone and this flag is up.
  _allowQuiltToDestroy = true;
  NumLayers = 0;
  Destroy();
}

void QuiltsTile::TileDestroy(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound) {
  if (NumLayers < 1 && _allowQuiltToDestroy) {
    // The effect is switched off whatever the caller asked for; the other choices are passed on.
    return Base::TileDestroy(false, usePoints, useSound, useBulkFxSound);
  }
  HitTile();
}

void QuiltsTile::ForceTileDestroy(bool, bool, bool, bool) {
  // A forced destruction takes all layers however many are left, but still goes through the delay
  // and the chain.
  if (!_isQuiltsDestroying) ForceDestroyQuilt();
}

}  // namespace quillmoor
