/*
 * Adds two things to the layered blocker: a match can hit it only once, and it can hold a tile
 * that comes free when it breaks. InitComponent settles what is held before the base sets up the
 * renderer. SpawnInnerTile makes the held tile, either early so that it can be shown shielded
 * inside the blocker, or at the latest in TileDestroy once the layers are gone. From there it is
 * either placed on the blocker's cell or destroyed at once, depending on whether
 * ForceSpawnedTileToDestory was called.
 */
#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/matching/spawning/TileSpawnRule.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(MatchAwareBlockerTile) { ENGINE_FIELDS(spawnData, hasSpawnData, NestedTileConfig); }

void MatchAwareBlockerTile::InitComponent() {
  _matchesByColorHitHistory.clear();
  // A special kind or a colour of 0 or more means the content was given explicitly. A random tile
  // is drawn only when content is wanted but the data is still a plain tile with a negative
  // colour.
  if (spawnData.toSpawnType != TileTypeAsset::NORMAL || spawnData.toSpawnColor >= 0) {
    hasSpawnData = true;
  } else if (hasSpawnData && boardRenderer()) {
    HoldRandomTile();
  }
  if (hasSpawnData) tileColor = spawnData.toSpawnColor;
  Hold(spawnData);
  ValidateSpawnData();
  // The base calls InitRenderer, which passes `hasSpawnData` on, so the content must be settled
  // before this.
  Base::InitComponent();
}

void MatchAwareBlockerTile::Hold(TileSpawnData tile) {
  spawnData = tile;
  _toSpawnTileType = tile.toSpawnType;
  _toSpawnTileColor = tile.toSpawnColor;
}

void MatchAwareBlockerTile::HoldPlainTile() {
  Hold({TileTypeAsset::NORMAL, GetValidSpawnedTileRandomColor()});
}

void MatchAwareBlockerTile::HoldRandomTile() {
  const auto rule = boardRenderer()->GetSpawnRule(BoardSpawnRuleType::Default);
  const auto entry = rule ? rule->GetRandomWeightedSpawnRule() : nullptr;
  // A plain entry from the rule is not used as it is: its colour is chosen again so that it does
  // not line up with the neighbours.
  if (!entry || entry->RuleTileType() == TileTypeAsset::NORMAL) return HoldPlainTile();
  Hold({entry->RuleTileType(), entry->RuleTileColor()});
}

bool MatchAwareBlockerTile::HoldsOneOf(std::initializer_list<std::string_view> kindNames) const {
  const auto kinds = TileTypeAsset::Current();
  return std::ranges::any_of(kindNames, [&](std::string_view name) {
    return kinds->GetTileByName(name) == spawnData.toSpawnType;
  });
}

void MatchAwareBlockerTile::HandleOnNeighborTileMatched(Listener, Ref<Match3BoardPiece>,
                                                        Ref<AbstractTile> neighbor) {
  if (!IsHitByMatchOf(neighbor) || !BoardPiece() || IsCovered()) return;
  const auto match = neighbor->GetMyMatch();
  // Several tiles of one match may touch the blocker and each reports it. The insert succeeds only
  // for the first report of a match under that colour, so the match costs one layer.
  if (match && _matchesByColorHitHistory[neighbor->tileColor].insert(match->GetUID()).second)
    HitTile();
}

void MatchAwareBlockerTile::TileDestroy(bool useEffect, bool usePoints, bool useSound,
                                        bool useBulkFxSound) {
  if (NumLayers < 1 && !_isInFinalDestroyStage) {
    // The held tile is released before the base runs, while the blocker still has its cell to hand
    // over. If it was already made, this call changes nothing.
    SpawnInnerTile(true);
    if (_spawnedTile) MakeSpawnedTileNonImmuneAndAttachToBoard(_willAutoCollectSpawnedTile);
  }
  Base::TileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
}

void MatchAwareBlockerTile::ForceTileDestroy(bool useEffect, bool usePoints, bool useSound,
                                             bool useBulkFxSound) {
  Base::ForceTileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
  if (_spawnedTile && _willAutoCollectSpawnedTile && _useEffect) {
    _spawnedTile->ForceTileDestroy(useEffect, usePoints, useSound, useBulkFxSound);
  }
}

void MatchAwareBlockerTile::ForceSpawnedTileToDestory() {
  _willAutoCollectSpawnedTile = true;
  // A held trigger tile is destroyed without its effect, and ForceTileDestroy then does not pass
  // the destruction on to it either.
  _useEffect = !_spawnedTile.Is<TriggerTile>();
}

void MatchAwareBlockerTile::SpawnInnerTile(bool atCell) {
  if (!hasSpawnData || _spawnedTile) return;
  const auto configure = [this](Ref<AbstractTile> tile) { ApplyNestedTileConfig(tile); };
  const int kind = spawnData.toSpawnType;
  // A negative colour means none was set, and is raised to 0 for the spawn; -1 becomes 0, while 3
  // stays 3.
  const int color = std::max(spawnData.toSpawnColor, 0);
  _spawnedTile = atCell && BoardPiece()
                     ? boardRenderer()->SpawnSpecificTileAt(BoardPiece()->BoardPosition, kind,
                                                            color, false, false, configure)
                     : boardRenderer()->SpawnSpecificTile(kind, color, false, configure);
}

void MatchAwareBlockerTile::ApplyNestedTileConfig(Ref<AbstractTile> tile) const {
  // The nested properties are meant for colourless tiles, so a tile that can have a colour keeps
  // its own settings.
  if (tile->canHaveColor) return;
  const auto level = BlackBoard::Instance()->levelInfo();
  Utils::ApplyProperties(tile, NestedTileConfig.Properties,
                         level ? level->ValidPrefabs : TemplateMap());
}

void MatchAwareBlockerTile::MakeSpawnedTileImmune() {
  const auto tile = _spawnedTile;
  if (!tile) return;
  if (tile->cachedCollider) tile->cachedCollider->SetEnabled(false);
  tile->SetIsDestructible(false);
  tile->SetCanBeMatched(false);
  tile->SetCantBeTarget(true);
  // Remembers whether gravity acted on the tile, so that the release gives it back only to a tile
  // that had it.
  _spawnedTileOriginalAffectsGravity = tile->gravity && tile->gravity->AffectedByGravity();
  if (_spawnedTileOriginalAffectsGravity) tile->gravity->SetAffectedByGravity(false);
}

void MatchAwareBlockerTile::MakeSpawnedTileNonImmuneAndAttachToBoard(bool destroyAtEnd) {
  const auto tile = _spawnedTile;
  if (tileModelTransform) tileModelTransform->SetLocalScale(_spawnedTileOriginalSpawnedTileScale);
  tile->transform->SetParent(boardRenderer()->transform);
  // A tile about to be destroyed is not put on the cell; one that stays takes the cell over from
  // the blocker.
  if (const auto piece = BoardPiece(); piece && !destroyAtEnd) {
    piece->SetTile(tile);
    piece->ResetTilePosition();
  }
  tile->matchCount = matchCount;
  tile->ActivateCollider();
  tile->ResetTileToCachedSettings();
  if (destroyAtEnd) return tile->ForceTileDestroy(_useEffect);
  tile->MakeTemporallyImmune();
  if (_spawnedTileOriginalAffectsGravity) tile->ReactivateGravityWhenPieceAllowesTilesFalling();
}

}  // namespace quillmoor
