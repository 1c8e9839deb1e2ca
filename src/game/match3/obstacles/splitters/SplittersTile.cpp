/*
 * Runs a splitter from its setup through its split to its removal. InitRenderer finds the
 * controller and settles the size, and a hit then either sends the splitter to the goal or starts
 * Split, which looks for targets over several frames. Pieces travel as separate effects, and a
 * tile made by one is given its size by DynamicallyInstantiateSplitterTile. Two flags hold this
 * together: _isCounted pairs each addition to the controller's counters with one removal, and
 * _splitterTileIsDestroying lets a splitter split only once.
 */
#include "game/match3/obstacles/splitters/SplittersTile.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/effects/common/EffectVisuals.h"
#include "game/match3/effects/replace/SplitterReplaceTileDestroyEffect.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/obstacles/splitters/SplittersController.h"
#include "game/match3/obstacles/splitters/SplittersTileRenderer.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/specials/targeting/AISearchController.h"

namespace quillmoor {

namespace {

// Takes a layer index, one less than the number of layers: 2 is a large splitter worth 4. Anything
// outside 0 to 2 is worth 0, which SendNonLastLayerSplitterToObjective takes as nothing to send.
int WorthOf(int layer) {
  switch (layer) {
    case 0:
      return SplittersTile::SMALL_LAYER_WORTH;
    case 1:
      return SplittersTile::MEDIUM_LAYER_WORTH;
    case 2:
      return SplittersTile::LARGE_LAYER_WORTH;
    default:
      return 0;
  }
}

/// Whether anything on the board still moves, switches, breaks or goes.
bool AnyTileUnstable() {
  const auto renderer = Match3Manager::Instance()->BoardRenderer();
  if (!renderer) return false;
  for (const auto& piece : renderer->pieces) {
    const auto tile = piece ? piece->Tile() : nullptr;
    if (tile && (tile->IsMoving() || tile->isDestroying || tile->isBroken())) return true;
  }
  return false;
}

}  // namespace

ENGINE_DESCRIBE(SplittersTile) {
  ENGINE_FIELDS(_splitterReplaceTileDestroyEffect, _splitterSpawnAmount,
                _dynamicSplitterIgniteDelay, _targetSearchTime);
}

void SplittersTile::InitComponent() {
  hasSpawnData = false;
  Base::InitComponent();
  OnWasBlockerHit.Add(this, [this](Ref<BlockerTile>) { _wasHit = false; });
}

void SplittersTile::InitRenderer() {
  _splittersTileRenderer = BlockerRenderer().As<SplittersTileRenderer>();
  if (!_splittersTileRenderer) return;
  const auto renderer = boardRenderer();
  _splittersController =
      renderer ? renderer->GetComponentInChildren<SplittersController>(Inactive::Include) : nullptr;
  // One made during play, by the spawner, comes a size larger.
  if (_splittersController && _splittersController->splitterControllerHasLoaded()) ++NumLayers;
  // The cap follows the extra layer, so a splitter made during play goes from 1 layer to 2, but
  // one of 3 stays at 3.
  NumLayers = std::min(NumLayers, SPLITTER_DEFAULT_LAYER_AMOUNT);
  if (_splittersController) _splittersController->ReCountCurrentSplitterStandings();
  _splittersTileRenderer->Init({NumLayers, this});
  // The delay leaves time for DynamicallyInstantiateSplitterTile to claim the tile. That call sets
  // the size, the count and the glow itself, so this one then does nothing.
  CallAfter(this, RealSeconds(0.1), [this] {
    if (_splitterTileIsDynamic) return;
    if (_splittersTileRenderer) _splittersTileRenderer->SetSplitterParticleSystem();
    if (_splittersController && !std::exchange(_isCounted, true))
      _splittersController->IncreaseTotalSplitterAmount(NumLayers);
  });
}

void SplittersTile::ForceToggleHit(bool hit) {
  if (!hit) return;
  // HittingTile reads NumLayers as the layer index of the splitter that was hit, so the layer has
  // to come off first: a large one goes from 3 to 2.
  --NumLayers;
  HittingTile();
}

void SplittersTile::HittingTile() {
  // Further hits may still lower NumLayers, but the layer stored below stays fixed for the worth,
  // the pieces and the final count.
  if (_splitterTileIsDestroying) return;
  _splitterTileIsDestroying = true;
  _currentSplitterLayer = std::max(NumLayers, 0);
  if (_splittersTileRenderer) _splittersTileRenderer->SplitterHitExplosion(_currentSplitterLayer);
  if (tileGraphicController) tileGraphicController->DestroyHitByTriggerRenderer();
  // A one-layer splitter has nothing smaller to split into, so it goes straight to the goal for 1
  // point.
  if (_currentSplitterLayer == 0) return SendSplitterToObjective(0, SMALL_LAYER_WORTH);
  StartRoutine(Split());
}

// Sends the pieces one at a time, each a layer smaller, and waits for a target when there is none.
// If the wait is in vain, the part not yet sent goes to the goal instead.
Routine SplittersTile::Split() {
  const int layer = _currentSplitterLayer;
  if (_splitterSpawnAmount <= 0) co_return DestroySplitter();
  const auto search = Match3Manager::Instance()->aiSearchController;
  for (int sent = 0;;) {
    float searchTime = _targetSearchTime;
    Ref<AbstractTile> target = search ? search->GetSplittersTarget() : nullptr;
    while (!target && searchTime > 0) {
      searchTime -= Time::DeltaTime();
      // Once the board has settled, waiting longer is pointless. The search still gets one more
      // try on the next frame before the loop ends.
      if (Match3Manager::Instance()->logic->IsBoardStable() || !AnyTileUnstable()) searchTime = 0;
      co_await NextFrame();
      target = search ? search->GetSplittersTarget() : nullptr;
    }
    if (!target) {
      // With two pieces the points add up. A large splitter that found no target sends layer 2,
      // worth 4; if one middle piece has already left, it sends layer 1, worth the other 2.
      SendNonLastLayerSplitterToObjective(layer - sent);
      co_return;
    }
    // The first piece of a pair travels delayed and the second does not.
    SendSplitterToTarget(layer - 1, target, transform->Position(), sent % 2 == 0);
    if (++sent >= _splitterSpawnAmount) co_return DestroySplitter();
  }
}

Ref<SplitterReplaceTileDestroyEffect> SplittersTile::MakeEffect() const {
  if (!_splitterReplaceTileDestroyEffect) return nullptr;
  return EffectVisuals::Spawn(_splitterReplaceTileDestroyEffect, transform->Position())
      ->GetComponent<SplitterReplaceTileDestroyEffect>();
}

void SplittersTile::SendSplitterToTarget(int nextLayer, Ref<AbstractTile> target, Vec3 start,
                                         bool isDelayedTravel) {
  if (const auto effect = MakeEffect())
    effect->SetSplitterLayerAndInit(nextLayer, target, start, isDelayedTravel,
                                    _splittersController);
}

void SplittersTile::SendNonLastLayerSplitterToObjective(int layer) {
  const int worth = WorthOf(layer);
  if (worth > 0) return SendSplitterToObjective(layer, worth);
  DestroySplitter();
}

void SplittersTile::SendSplitterToObjective(int layerBeingDestroyed, int worth) {
  // A finished goal needs no more flights, so the splitter just breaks.
  if (_splittersController && _splittersController->splittersObjectiveComplete())
    return DestroySplitter();
  const auto effect = MakeEffect();
  if (!effect) return DestroySplitter();
  // The flight removes the splitter's object as it starts; its cell must not wait for it.
  if (IsOnItsPiece()) BoardPiece()->RemoveTile();
  // The effect hosts the routine, because this tile's object is removed as the flight starts.
  effect->StartRoutine(effect->SendSplitterToObjective(layerBeingDestroyed, worth, this));
}

void SplittersTile::DestroySplitter() {
  // OnDestroy can't read the size from NumLayers after this, which is why it uses the stored layer
  // for a splitter that has split.
  NumLayers = 0;
  Base::TileDestroy(true, true, true, true);
}

// The controller and renderer used here are found by InitRenderer, so that has to run first or the
// splitter is neither counted nor drawn anew. The size set here replaces the one InitRenderer
// chose: a start layer of 1 gives 2 layers.
void SplittersTile::DynamicallyInstantiateSplitterTile(int splitterLayerAtStart) {
  NumLayers = splitterLayerAtStart + 1;
  _splitterTileIsDynamic = true;
  if (_splittersController && !std::exchange(_isCounted, true))
    _splittersController->IncreaseTotalSplitterAmount(NumLayers);
  if (_splittersController) {
    _splittersController->SetProperSplitterAudioLoop();
    _splittersController->ReCountCurrentSplitterStandings();
  }
  if (_splittersTileRenderer) {
    // Init switches all the glows off, so the new one is lit afterwards, once the ignite delay is
    // over.
    _splittersTileRenderer->Init({NumLayers, this});
    _splittersTileRenderer->SplitterHitExplosion(splitterLayerAtStart);
    CallAfter(this, Seconds(_dynamicSplitterIgniteDelay), [this, splitterLayerAtStart] {
      if (_splittersTileRenderer)
        _splittersTileRenderer->DynamicallyChangeParticleSystem(splitterLayerAtStart);
    });
  }
  if (const auto piece = BoardPiece()) piece->allowTileFalling = true;
}

void SplittersTile::OnDestroy() {
  // Counted by the layer that it had when it split, or by its size if it never did.
  if (_splittersController && _isCounted) {
    _splittersController->DecreaseTotalSplitterAmount(
        _splitterTileIsDestroying ? _currentSplitterLayer : std::max(NumLayers - 1, 0));
    _splittersController->SetProperSplitterAudioLoop();
  }
  Base::OnDestroy();
}

}  // namespace quillmoor
