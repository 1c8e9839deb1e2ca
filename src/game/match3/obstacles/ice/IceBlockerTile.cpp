/*
 * Turns a tile between a solid ice sheet and a cage according to NumLayers, with the border at
 * kCageLayers. Awake saves what the tile could do, ValidateSpawnData narrows that for contents
 * that cannot be matched, and SetAbilities writes either the sheet's set or the saved one. The
 * held tile is spawned in InitRenderer if the ice starts as a cage, or else in HittingTile once
 * the sheet has worn down to one. SetupSpawnedTile then fits it under the ice.
 */
#include "game/match3/obstacles/ice/IceBlockerTile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/AbstractBlockerRenderer.h"
#include "game/match3/render/tiles/TileGraphicController.h"
#include "game/match3/tiles/ColorsAsset.h"
#include "game/match3/tiles/TileTypeAsset.h"

namespace quillmoor {

namespace {

constexpr int kNoColor = -1;
constexpr int kHeldSortingOrder = 5;

}  // namespace

ENGINE_DESCRIBE(IceBlockerTile) {}

void IceBlockerTile::Awake() {
  Base::Awake();
  _originalCanBeTileMatched = canBeTileMatched;
  _originalCanBeSquareMatched = canBeSquareMatched;
  _originalCanSpawnTriggers = canSpawnTriggers;
  _originalAffectsGravity = gravity && gravity->AffectedByGravity();
}

void IceBlockerTile::InitComponent() {
  hasSpawnData = true;
  Base::InitComponent();
  if (IsSheet()) EnableIceSheetProperties();
}

void IceBlockerTile::ValidateSpawnData() {
  // The colour limit itself is already too high: with limitBasicColors at 6, colour 5 is kept and
  // colour 6 leads to a plain tile.
  if (HoldsOneOf({"Pinecone", "CollectibleSpawner", "BlockerIce", "HotCoals", "Splitters"}) ||
      spawnData.toSpawnColor >= ColorsAsset::Current()->limitBasicColors) {
    HoldPlainTile();
  }
  // Nothing without a colour can be matched, such as a wood carving or a power piece.
  if (HoldsOneOf({"WoodCarvingTile"}) || spawnData.toSpawnColor < 1) {
    // The saved flags are cleared, not the live ones, because RestoreOriginalProperties copies the
    // saved ones back at each hit on a cage.
    _originalCanBeTileMatched = _originalCanBeSquareMatched = false;
  }
}

void IceBlockerTile::InitRenderer() {
  InitRendererWith({NumLayers, this});
  if (IsSheet()) return;
  RestoreOriginalProperties();
  SpawnInnerTile(false);
  SetupSpawnedTile();
}

void IceBlockerTile::SetAbilities(bool falls, bool matches, bool matchesSquares,
                                  bool isHitByNeighbors) {
  SetAffectedByGravity(falls);
  // The live flags and tileSettingsCache are written together so that the two agree.
  tileSettingsCache.affectsGravity = falls;
  tileSettingsCache.canBeTileMatched = canBeTileMatched = matches;
  tileSettingsCache.canBeSquareMatched = canBeSquareMatched = matchesSquares;
  tileSettingsCache.hasCollateralHits = hasColateralHits = isHitByNeighbors;
}

void IceBlockerTile::EnableIceSheetProperties() {
  // Of these four abilities a sheet keeps only being hit by its neighbours; a cage gets the other
  // three back and loses this one.
  SetAbilities(false, false, false, true);
  canSpawnTriggers = false;
  tileColor = kNoColor;
}

void IceBlockerTile::RestoreOriginalProperties() {
  SetAbilities(_originalAffectsGravity, _originalCanBeTileMatched, _originalCanBeSquareMatched,
               false);
  canSpawnTriggers = _originalCanSpawnTriggers;
  canHaveColor = true;
  tileColor = spawnData.toSpawnColor;
}

void IceBlockerTile::SetupSpawnedTile() {
  if (!_spawnedTile) return;
  _spawnedTile->transform->SetParent(tileModelTransform);
  _spawnedTile->transform->SetPosition(transform->Position());
  _spawnedTileOriginalSpawnedTileScale = tileModelTransform->LocalScale();
  UpdateTilesUnderCage();
  SortHeldSprites();
  MakeSpawnedTileImmune();
}

void IceBlockerTile::SortHeldSprites() {
  const int kind = _spawnedTile->tileType;
  if (TileTypeAsset::IsDirectional(kind)) {
    for (const auto& mask : _spawnedTile->GetComponentsInChildren<SpriteMask>())
      mask->SetEnabled(false);
  }
  const bool isBomb = kind == TileTypeAsset::BOMB || kind == TileTypeAsset::TIMEBOMB ||
                      kind == TileTypeAsset::COLORBOMB;
  if (isBomb) return;
  for (const auto& sprite : _spawnedTile->GetComponentsInChildren<SpriteRenderer>()) {
    // Raising by one keeps the order among the bomb's own sprites, which a fixed value would
    // flatten.
    if (kind == TileTypeAsset::CRYSTALBOMB) {
      ++sprite->sortingOrder;
    } else if (kind == TileTypeAsset::SUPER_CHARGER) {
      sprite->sortingOrder = kHeldSortingOrder + (sprite->Name() == "Glow" ? 1 : 0);
    } else if (sprite->sortingOrder >= 0) {
      sprite->sortingOrder = kHeldSortingOrder;
    }
  }
}

void IceBlockerTile::UpdateTilesUnderCage() {
  if (!_spawnedTile || !_spawnedTile->tileGraphicController) return;
  const bool always = tileGraphicController->shouldRenderGraphicsWhenCovered;
  // Unless graphics are rendered when covered, 3 layers pass false and false, 2 layers true and
  // false, and 1 layer true and true.
  _spawnedTile->tileGraphicController->ToggleTileRenderGraphics(always || !IsSheet(),
                                                                always || NumLayers < kCageLayers);
}

void IceBlockerTile::HittingTile() {
  if (IsSheet()) {
    EnableIceSheetProperties();
  } else {
    RestoreOriginalProperties();
    if (_spawnedTile) {
      UpdateTilesUnderCage();
    } else {
      // No tile is held yet when a sheet has just become a cage, so it is made here; later hits
      // only update it.
      SpawnInnerTile(false);
      SetupSpawnedTile();
    }
  }
  // Listeners are told after the abilities match the new layer count, but before the base class
  // handles the hit.
  OnIceBlockerTileHit(this);
  Base::HittingTile();
}

void IceBlockerTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                 bool useBulkFxSound) {
  // With the last layer gone the colour is cleared first, so the base class removes a tile without
  // one.
  if (NumLayers < 1) tileColor = kNoColor;
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void IceBlockerTile::RegenTile() {
  Base::RegenTile();
  ShowRegrowth();
}

void IceBlockerTile::ForceChangeLayer(int layers) {
  NumLayers = layers;
  if (const auto renderer = BlockerRenderer()) renderer->SilentChangeOfLayers(layers);
}

void IceBlockerTile::ForceInnerTileToCage(Ref<AbstractTile> tile) {
  // Ice holds one tile at most, so a second one is refused and the first stays.
  if (_spawnedTile) return Log::Warning("ForceInnerTileToCage was called in the wrong moment");
  _spawnedTile = tile;
  // The piece is cleared while the tile still knows it; after SetBoardPiece(nullptr) it could no
  // longer be reached through the tile.
  if (tile->IsOnItsPiece()) tile->BoardPiece()->RemoveTile();
  tile->SetBoardPiece(nullptr);
}

}  // namespace quillmoor
