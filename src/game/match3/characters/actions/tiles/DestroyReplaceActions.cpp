/*
 * Destroys or replaces the tiles under a character's area on behalf of its script. OnEnter turns
 * the character's position and size into an ActionArea and finishes at once when there is no
 * position or no wave. Otherwise a Waves routine works through the cells, with a delay ahead of
 * each wave. The destroying routine looks its cells up anew for each wave, while the replacing one
 * keeps the cells gathered on entry together with their falling flags. After a wave both ask the
 * match logic for a stable-board check and then raise the finish, in that order.
 */
#include "game/match3/characters/actions/tiles/DestroyReplaceActions.h"

#include "engine/reflect/Describe.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/actions/ScriptBoard.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/obstacles/ice/IceBlockerTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/utils/KelvaneUtils.h"

namespace quillmoor {
namespace {

// Does nothing when there is no manager or no logic. With unsettle the board is marked unstable
// before the check is asked for; without it the current mark is left as it is.
void AskForStableBoard(bool unsettle) {
  if (!Match3Manager::IsInstanceValid()) return;
  const auto logic = Match3Manager::Instance()->logic;
  if (!logic) return;
  if (unsettle) logic->SetIsBoardStable(false);
  logic->TryCheckStableBoard();
}

}  // namespace

ENGINE_DESCRIBE(DestroyTilesActionData) {
  ENGINE_FIELDS(tileType, specificType, waves, layersToDestroy, delayBetweenRows, forceFullDestroy,
                updateRender, destroyBoardPiece, destroyWithPoints, forceSizeOne, offsetPosition,
                offsetSize);
}
ENGINE_DESCRIBE(DestroyTilesAction) {
  type.FullName("Pelvar.Quillmoor.MatchGame.DestroyTilesAction");
}
ENGINE_DESCRIBE(ReplaceTilesActionData) {
  ENGINE_FIELDS(tileType, waves, layersToDestroy, delayBetweenRows, replaceWithPoints, forceSizeOne,
                useReplacedColor, numLayersIfTypeCan);
}
ENGINE_DESCRIBE(ReplaceTilesAction) {
  type.FullName("Pelvar.Quillmoor.MatchGame.ReplaceTilesAction");
}

// The position can be the "none" value, so callers test it with ScriptBoard::IsNone before they
// use the area. With forceSizeOne the character's own size is not asked for at all.
ActionArea ActionArea::Of(AbstractAction& action, bool forceSizeOne) {
  return {ScriptBoard::ActionPosition(action),
          forceSizeOne ? Vec2(1, 1) : ScriptBoard::AreaSize(action)};
}

// Destroying.

const StoredSettings<DestroyTilesActionData> DestroyTilesActionData::kSettings{
    {"tileType", &Self::tileType, 0},
    {"specificType", &Self::specificType, false},
    {"waves", &Self::waves, 0},
    {"layersToDestroy", &Self::layersToDestroy, 0},
    {"delayBetweenRows", &Self::delayBetweenRows, 0},
    {"forceFullDestroy", &Self::forceFullDestroy, false},
    {"updateRender", &Self::updateRender, true},
    {"destroyBoardPiece", &Self::destroyBoardPiece, true},
    {"destroyWithPoints", &Self::destroyWithPoints, true},
    {"forceSizeOne", &Self::forceSizeOne, false}};

Json DestroyTilesActionData::Serialize() const {
  Json json = Base::Serialize();
  // The offsets are stored as four whole numbers under keys of their own, so the vector keys are
  // taken out. The casts cut off the fraction: an offset of 1.7 is written as 1 and reads back as
  // 1.
  json.Remove("offsetPosition");
  json.Remove("offsetSize");
  return json.Set("offsetPositionX", static_cast<int>(offsetPosition.x))
      .Set("offsetPositionY", static_cast<int>(offsetPosition.y))
      .Set("offsetSizeX", static_cast<int>(offsetSize.x))
      .Set("offsetSizeY", static_cast<int>(offsetSize.y));
}

void DestroyTilesActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  // A missing key gives an offset of 0, which leaves the character's area as it is.
  offsetPosition = {TypedReads::TryGetValue(jsonData, "offsetPositionX", 0.f),
                    TypedReads::TryGetValue(jsonData, "offsetPositionY", 0.f)};
  offsetSize = {TypedReads::TryGetValue(jsonData, "offsetSizeX", 0.f),
                TypedReads::TryGetValue(jsonData, "offsetSizeY", 0.f)};
}

bool DestroyTilesAction::IsTileType(Ref<AbstractTile> tile) const {
  const auto& record = Data();
  // Without specificType the record's tileType is ignored and every tile matches.
  return !record.specificType || tile->tileType == record.tileType;
}

void DestroyTilesAction::OnEnter() {
  AbstractAction::OnEnter();
  const auto record = data.As<DestroyTilesActionData>();
  const ActionArea area = ActionArea::Of(*this, record->forceSizeOne);
  // Without a position or a wave there is nothing to do: the script goes straight on.
  if (ScriptBoard::IsNone(area.position) || record->waves <= 0) {
    RaiseOnFinishAction();
    return;
  }
  // The offsets come on top of the area found above, even with forceSizeOne: a size of 1 by 1 with
  // an offsetSize of (2, 0) covers 3 by 1. The routine shares ownership of the record, which it
  // still reads after this method has returned.
  StartRoutine(
      Waves(area.position + record->offsetPosition, area.size + record->offsetSize, record));
}

Routine DestroyTilesAction::Waves(Vec2 position, Vec2 size, Shared<DestroyTilesActionData> record) {
  for (int wave = 0; wave < record->waves; ++wave) {
    // The delay comes before the first wave too: 3 waves with a delay of 0.1 run at about 0.1, 0.2
    // and 0.3 seconds after entry.
    co_await Seconds(record->delayBetweenRows);
    const PieceList cells = KelvaneUtils::GetBoardPieces(position, size);
    ScriptBoard::RemoveTrayOver(cells);
    for (const auto& piece : cells) {
      if (piece) DestroyCell(piece, *record);
    }
    if (record->updateRender) Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
    AskForStableBoard(false);
    RaiseOnFinishAction();
  }
}

void DestroyTilesAction::DestroyCell(Ref<Match3BoardPiece> piece,
                                     const DestroyTilesActionData& record) {
  // Stays true unless the tile takes the hit with points, which spares the cell beneath it. An
  // empty cell, a tile of another type, a tile removed without points or a layersToDestroy of 0
  // leaves it true, and a layered cell is then hit in the same wave.
  bool hitPiece = true;
  const auto tile = piece->Tile();
  const auto owner = Character();
  const std::string destroyer = owner ? owner->characterName : "";
  if (tile && IsTileType(tile)) {
    // Removal without points wins over both forceFullDestroy and layersToDestroy, and no destroyer
    // is recorded for it.
    if (!record.destroyWithPoints) {
      tile->DestroyGameObject();
    } else if (record.forceFullDestroy) {
      tile->SetDestroyedBy(destroyer);
      tile->ForceTileDestroy(true, true, true, true);
      hitPiece = false;
    } else if (record.layersToDestroy > 0) {
      const int requests = static_cast<int>(std::ceil(record.layersToDestroy));
      // A layersToDestroy of 1.2 makes 2 requests. The reference is tested before each one,
      // because an earlier request may already have done away with the tile.
      for (int i = 0; i < requests && tile; ++i) {
        tile->SetDestroyedBy(destroyer);
        tile->Destroy(true, true, true, true);
      }
      hitPiece = false;
    }
  }
  const auto layered = piece.As<LayeredBoardPiece>();
  if (!hitPiece || !record.destroyBoardPiece || !layered) return;
  if (record.forceFullDestroy) {
    layered->ForceDestroy();
  } else {
    // A cell loses one layer in a wave whatever layersToDestroy says: 3 layers become 2.
    layered->ManualSetLayers(layered->NumLayers - 1);
  }
}

// Replacing.

const StoredSettings<ReplaceTilesActionData> ReplaceTilesActionData::kSettings{
    {"waves", &Self::waves, 0},
    {"layersToDestroy", &Self::layersToDestroy, 0},
    {"delayBetweenRows", &Self::delayBetweenRows, 0},
    {"replaceWithPoints", &Self::replaceWithPoints, true},
    {"forceSizeOne", &Self::forceSizeOne, false},
    {"useReplacedColor", &Self::useReplacedColor, false},
    {"numLayersIfTypeCan", &Self::numLayersIfTypeCan, 1}};

Json ReplaceTilesActionData::Serialize() const {
  // The tile description is a structure outside kSettings, so it is stored by hand; the key must
  // stay the same as the one read in Deserialize.
  return Base::Serialize().Set("tileType", tileType.Serialize());
}

void ReplaceTilesActionData::Deserialize(const Json& jsonData) {
  Base::Deserialize(jsonData);
  tileType = TileSpawnInfo::Required(jsonData, "tileType", "A tile replacement");
}

void ReplaceTilesAction::OnEnter() {
  AbstractAction::OnEnter();
  const auto record = data.As<ReplaceTilesActionData>();
  const ActionArea area = ActionArea::Of(*this, record->forceSizeOne);
  if (ScriptBoard::IsNone(area.position)) {
    RaiseOnFinishAction();
    return;
  }
  // The cells are closed to falling tiles here, before the first delay. The earlier flag is kept
  // with each cell, so that one which was closed already is not opened by the restoring.
  std::vector<HeldCell> cells;
  for (const auto& piece : KelvaneUtils::GetBoardPieces(area.position, area.size)) {
    if (!piece) continue;
    cells.push_back({piece, piece->allowTileFalling});
    piece->allowTileFalling = false;
  }
  if (record->waves <= 0) {
    // Nothing to replace: open the area again and go on.
    for (const HeldCell& cell : cells) cell.piece->allowTileFalling = cell.allowTileFalling;
    RaiseOnFinishAction();
    return;
  }
  StartRoutine(Waves(std::move(cells), record));
}

Routine ReplaceTilesAction::Waves(std::vector<HeldCell> cells,
                                  Shared<ReplaceTilesActionData> record) {
  for (int wave = 0; wave < record->waves; ++wave) {
    co_await Seconds(record->delayBetweenRows);
    PieceList pieces;
    for (const HeldCell& cell : cells) pieces.push_back(cell.piece);
    ScriptBoard::RemoveTrayOver(pieces);
    for (const HeldCell& cell : cells) {
      if (cell.piece) ReplaceCell(cell, *record);
    }
    // Tiles have just been exchanged, so the board is marked unstable before the check.
    AskForStableBoard(true);
    RaiseOnFinishAction();
  }
}

void ReplaceTilesAction::ReplaceCell(const HeldCell& cell, const ReplaceTilesActionData& record) {
  // Restored ahead of the early returns below, so that a cell without a tile does not stay closed.
  // Later waves write the same value again.
  cell.piece->allowTileFalling = cell.allowTileFalling;
  const auto old = cell.piece->Tile();
  if (!old || !Match3Manager::IsInstanceValid()) return;
  // Taken while the old tile still exists. With useReplacedColor a tile of colour 3 gives way to
  // one of colour 3, whatever colour the record names.
  const int color = record.useReplacedColor ? old->tileColor : record.tileType.tileColor;
  const auto manager = Match3Manager::Instance();
  // Hints stop before the swap, since the tile about to go may be one of those hinted at.
  if (manager->hintsController) manager->hintsController->StopHintTiles();
  const auto renderer = manager->BoardRenderer();
  if (!renderer) return;
  // The new tile is attached first; the old one then goes without clearing the cell.
  const auto fresh =
      renderer->SpawnSpecificTileAt(cell.piece->BoardPosition, record.tileType.tileType, color);
  // The comparison keeps the tile alive if the spawn hands back the one that was already there.
  if (old != fresh) Destroy(old->sceneObject);
  // The layer count matters only for blocker and ice tiles; other kinds ignore it. The two casts
  // are tested separately, so a tile that passes both gets both treatments.
  if (const auto blocker = fresh.As<BlockerTile>()) blocker->NumLayers = record.numLayersIfTypeCan;
  if (const auto ice = fresh.As<IceBlockerTile>()) {
    ice->tileColor = color;
    ice->ForceChangeLayer(record.numLayersIfTypeCan);
  }
}

}  // namespace quillmoor
