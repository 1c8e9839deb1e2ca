/*
 * Builds one cell of a board: the piece, the tile that starts on it and, when the record has one,
 * its spawner. CellInfo::ToGameObject first checks the templates, then copies and places the
 * piece, applies its properties, and passes it to PlaceTile and SpawnerInfo::ToGameObject. Tiles
 * are either created at once or left to a spawn rule stored on the piece. The descriptions list
 * the fields that are exchanged with the level document.
 */
#include "game/match3/levels/document/CellInfo.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

// Four outcomes: an empty tile gets a rule flagged isEmptyTile, a named tile is created now, a
// random tile with its own rule gets that rule, and a random tile without one leaves the piece
// untouched.
void PlaceTile(const TileInfo& tile, Match3BoardPiece& piece, BoardCoord coord,
               const TemplateMap& tileTemplates) {
  if (tile.IsEmpty()) {
    piece.initialTileSpawnRule = MakeShared<TileSpawnRule>();
    piece.initialTileSpawnRule->isEmptyTile = true;
  } else if (!tile.IsRandom()) {
    // The tile becomes a sibling of the piece, not its child. Its template has to exist, because
    // the result is used unchecked; CellInfo::ToGameObject makes sure of that.
    const Ref<SceneObject> object =
        tile.ToGameObject(coord.row, coord.col, piece.transform->Parent(), tileTemplates);
    piece.SetTile(object->GetComponent<AbstractTile>());
  } else if (tile.InitialTileSpawnRule) {
    piece.initialTileSpawnRule = tile.InitialTileSpawnRule->ToGameObject(tileTemplates);
  }
}

SpawnRuleList RulesFor(TileSpawnerBehavior& spawner, const std::vector<SpawnerRuleInfo>& infos,
                       const TemplateMap& tileTemplates) {
  SpawnRuleList rules;
  for (const SpawnerRuleInfo& info : infos) {
    rules.push_back(info.ToGameObject(tileTemplates));
    // Each rule points back to its spawner, so rules made for one spawner cannot be shared with
    // another.
    rules.back()->owner = &spawner;
  }
  return rules;
}

}  // namespace

ENGINE_DESCRIBE(TileInfo) { ENGINE_FIELDS(Id, Properties, InitialTileSpawnRule); }

Ref<SceneObject> TileInfo::ToGameObject(int row, int col, Ref<Transform> parent,
                                        const TemplateMap& tileTemplates) const {
  const Ref<SceneObject> tile = Utils::GetInstanceForPrefabAsChildOf(
      tileTemplates.GetOr(Id), Utils::GetInstanceName(row, col, Id), parent);
  Utils::ApplyProperties<AbstractTile>(tile, Properties, tileTemplates);
  return tile;
}

ENGINE_DESCRIBE(SpawnerInfo) {
  ENGINE_FIELDS(Id, CanSpawnMissionTiles, FirstTimeSpawnRules);
  // Described ahead of TileSpawnRules because setting it can clear that list; rules read before it
  // would be lost.
  type.Property("EnableTileSpawnRule", &Self::EnableTileSpawnRule, &Self::SetEnableTileSpawnRule);
  ENGINE_FIELDS(TileSpawnRules);
}

void SpawnerInfo::SetEnableTileSpawnRule(bool enable) {
  // Setting the current value again keeps the rules. Starting from false, a document's false
  // changes nothing.
  if (std::exchange(_enableTileSpawnRule, enable) == enable) return;
  TileSpawnRules.clear();
  // Going from true to false leaves a single rule with numberOfExecutions 0; going from false to
  // true leaves the list empty, to be filled afterwards.
  if (!enable) TileSpawnRules.emplace_back().numberOfExecutions = 0;
}

void SpawnerInfo::ToGameObject(TileSpawnerBehavior& spawner,
                               const TemplateMap& tileTemplates) const {
  spawner.canSpawnMissionTiles = CanSpawnMissionTiles;
  spawner.firstTimeSpawnRules = RulesFor(spawner, FirstTimeSpawnRules, tileTemplates);
  spawner.tileSpawnRules = RulesFor(spawner, TileSpawnRules, tileTemplates);
}

ENGINE_DESCRIBE(BoardSeamInfo) {
  ENGINE_FIELDS(hasWallPieces, wallPieceDistanceFromCenter, boardSeamPieces, leftWallLayer,
                topWallLayer, rightWallLayer, bottomWallLayer);
}

ENGINE_DESCRIBE(BoardPieceInfo) { ENGINE_FIELDS(Id, Properties); }

// A piece without a gravity property pulls its tiles towards the bottom.
TileGravityDirection BoardPieceInfo::Gravity() const {
  const PropertyInfo* gravity = Properties.GetByName(PropertyInfo::GRAVITY_TOKEN);
  return gravity ? gravity->GravityValue() : TileGravityDirection::Bottom;
}

Vec3 BoardPieceInfo::ComputeTransform(const Match3BoardRenderer& boardRenderer, int row, int col) {
  return boardRenderer.CellPosition({row, col});
}

ENGINE_DESCRIBE(CellInfo) { ENGINE_FIELDS(BoardPiece, Tile, Spawner, boardSeam); }

Ref<SceneObject> CellInfo::ToGameObject(int row, int col, const Match3BoardRenderer& boardRenderer,
                                        const TemplateMap& boardPieceTemplates,
                                        const TemplateMap& tileTemplates) const {
  // Both templates are checked before anything is created, so a failure leaves no half-built cell
  // in the scene. Empty and random tiles are exempt, as PlaceTile copies no template for them.
  if (!boardPieceTemplates.contains(BoardPiece.Id)) return nullptr;
  if (!Tile.IsEmpty() && !Tile.IsRandom() && !tileTemplates.contains(Tile.Id)) return nullptr;

  // Parented to the renderer's object, so the local position set next is relative to the board.
  const Ref<SceneObject> object = Utils::GetInstanceForPrefabAsChildOf(
      boardPieceTemplates.at(BoardPiece.Id), Utils::GetInstanceName(row, col, BoardPiece.Id),
      boardRenderer.transform);
  object->transform->SetLocalPosition(BoardPieceInfo::ComputeTransform(boardRenderer, row, col));
  const auto piece = object->GetComponent<Match3BoardPiece>();
  Utils::ApplyProperties(piece, BoardPiece.Properties, tileTemplates);
  PlaceTile(Tile, *piece, {row, col}, tileTemplates);
  // The spawner component is added only for a non-empty Id; the Id's text has no other use here.
  if (!Spawner.Id.empty())
    Spawner.ToGameObject(*object->AddComponent<TileSpawnerBehavior>(), tileTemplates);
  return object;
}

}  // namespace quillmoor
